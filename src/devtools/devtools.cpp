/*
 * Attaches the developer tools according to the build switches: some once to the stage's root,
 * others to each battle passed in.
 */
#include "devtools/devtools.hpp"

#include "battle/field/field.hpp"
#include "battle/screen_game.hpp"
#include "devtools/decor_editor.hpp"
#include "devtools/exports.hpp"
#include "devtools/offset_editor.hpp"
#include "devtools/profiler.hpp"
#include "devtools/touch_markers.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

void startDevtools(Shell& shell) {
    if (!shell.options.options_debug) return;
    Group& root = shell.stage.root();
    root.add<korviProfiling>(shell);
    exportUntranslated(shell);
    // The list is written again for each language switched to, besides the one at the start.
    shell.language.changed.connect(root, [&shell] { exportUntranslated(shell); });
    shell.hooks.addOffsetEditors = [&shell](Group& city) { addOffsetEditors(shell, city); };
}

void addDevtools(screenGame& battle) {
    const BuildSwitches& options = battle.field.game.options;
    // The two switches are independent, so a build may have either tool without the other.
    if (options.options_debug) battle.field.game_mc.add<TouchMarkers>();
    if (options.options_editor) battle.face_mc.add<DecorEditor>(battle);
}

} // namespace dunmarrow
