/*
 * Builds a line of language flags that work as touch items: each gets a picture, an additive glow
 * of the same size, its language's name as hint and an action that switches to it. One touch
 * handler runs the action of the flag that follow gives back.
 */
#include "kit/flag_strip.hpp"

#include "kit/face_item.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr double kFlagReach = 26; // screen units, whatever the scale
constexpr Highlight kFlagGlow{180, 280, 0.3};

} // namespace

Group& showList(Shell& shell, Group& parent, Point step, double scale) {
    Group& list_mc = parent.addGroup();
    TouchList flags(withinRadius(kFlagReach), kFlagGlow);
    Point place;
    for (const std::string& id : shell.language.getList()) {
        FaceItem& flag = list_mc.add<FaceItem>(std::exchange(place, place + step));
        const Image& picture = flag.addImage("gfx/langs/lang_" + id + ".png", {}, scale / 2);
        Rect& glow = flag.addRect({}, {picture.width() * scale / 2, picture.height() * scale / 2});
        glow.blend = Blend::add;
        glow.alpha = 0;
        flag._over = glow;
        flag.hint_txt = korviLang::lang_names(id);
        flag.act = [&shell, id] { shell.language.setLanguage(id); };
        flags.add(flag);
    }
    // The handler keeps its own copy of the list, as `flags` ends with this function; it is
    // mutable because follow is not const.
    shell.stage.onTouch(list_mc, [flags, &shell](const TouchEvent& event) mutable {
        if (const FaceItem* flag = flags.follow(shell, event)) flag->run();
        return false;
    });
    return list_mc;
}

} // namespace dunmarrow
