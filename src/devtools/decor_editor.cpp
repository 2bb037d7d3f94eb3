/*
 * Takes over a running battle's HUD: it blocks hiring, holds back the enemy and adds a mode switch
 * and a save button to the pause menu. A touch is offered to claimTouch(), which answers with a
 * gesture, either dragging a placed decor or carrying a new one from the palette. The gesture then
 * receives the moves and the lift, and changes the field's scenery lists. Those two lists are what
 * searching, removing and saving work from.
 */
#include "devtools/decor_editor.hpp"

#include "battle/field/field.hpp"
#include "battle/hud/hud.hpp"
#include "battle/screen_game.hpp"
#include "devtools/decor_palette.hpp"
#include "kit/geometry.hpp"
#include "kit/shell.hpp"

#include <fmt/format.h>

namespace dunmarrow {

namespace {

// Each is also the key of its caption and a part of its picture's name. All but the first work alike.
constexpr std::array kModes{"none", "add", "move", "change", "clone"};

// Put into the AI's reload time, so that it does not run out during a session.
constexpr Millis kNever = 1e40;
// The square of 50 field units, since distances are compared without taking roots.
constexpr double kGrabReachSquared = 2500;
constexpr double kBinSize = 50; // on the screen

} // namespace

// From a cell of the palette: the cursor follows the finger, and a new decor is put where it lifts.
class DecorEditor::Decoring final : public Gesture {
public:
    Decoring(DecorEditor& editor, std::string id, Point at)
        : editor_(editor), cursor_(editor.hud_.cast_cursor), id_(std::move(id)) {
        // The cursor is the HUD's own and is shared by these gestures. A fade left over from the
        // last one must be cancelled, or it would go on hiding the cursor.
        cursor_.toFront();
        cursor_.cancelTweens();
        cursor_.alpha = 1;
        cursor_.setPosition(at);
    }

    void move(Point to) override { cursor_.setPosition(to); }

    void lift(Point at) override {
        // The cursor fades on either outcome, whether the decor is placed or dropped in the bin.
        callOff();
        if (editor_.isOverBin(at)) return editor_.reportRemoval();
        editor_.field_.scenery.add_decor_obj_ext(id_, editor_.field_.camera.toField(at));
    }

    void callOff() override { cursor_.tween({.time = 2 * CONST_RELEASE_TIME, .alpha = 0}); }

private:
    DecorEditor& editor_;
    CastCursor& cursor_;
    std::string id_;
};

// From a placed decor, which goes with the finger.
class DecorEditor::DecoringMoving final : public Gesture {
public:
    DecoringMoving(DecorEditor& editor, Decor& decor) : editor_(editor), decor_(decor) {}

    void move(Point to) override {
        if (decor_) decor_->setPosition(editor_.field_.camera.toField(to));
    }

    void lift(Point at) override {
        // remove_decor() comes last and answers false for a decor already taken off the field, so
        // a removal is reported once even if two fingers hold the same decor.
        if (decor_ && editor_.isOverBin(at) && editor_.remove_decor(*decor_)) editor_.reportRemoval();
    }

private:
    DecorEditor& editor_;
    Ref<Decor> decor_; // another finger may throw it away
};

DecorEditor::DecorEditor(screenGame& battle)
    : Group(battle.stage()), field_(battle.field), hud_(battle.hud()),
      palette_(add<screenGameFaceDecors>(field_.game)) {
    palette_.isVisible = false;
    field_.ai.reload = kNever;
    hud_.units.block();
    hud_.spells.block();
    showBars(false);
    addMenuEntries();

    // The HUD's face items stop answering touches.
    hud_.touch.faceItems.hitTest = [](const FaceItem&, Point) { return false; };
    hud_.touch.firstClaim = [this](Point at) { return claimTouch(at); };
    // Dragging changes where decors stand, so the depth order is renewed when a finger lifts.
    stage().touchDelivered.connect(*this, [this](const TouchEvent& event) {
        if (!event.isDown() && field_.editor_mode > 0) field_.sortByDepth();
    });
    stage().resized.connect(*this, [this] { palette_.update(); });
}

void DecorEditor::addMenuEntries() {
    std::vector<korviOptions::State> states;
    for (const char* mode : kModes)
        states.push_back({mode, fmt::format("image/editor/mode_{}.png", mode), {}});
    korviOptions& menu = hud_.pause.menu;
    // The entries capture this object, so they must not be used after the editor is gone.
    menu.addExtSwitch(
        std::move(states), [this] { editorDecorSwith(); }, [this] { return editorDecorSwithGet(); });
    menu.addExtButton("save_decors", "image/editor/save.png", [this] { saveDecors(); });
}

void DecorEditor::editorDecorSwith() {
    // With five modes, 4 steps on to 0, which hides the palette and brings the bars back.
    field_.editor_mode = (field_.editor_mode + 1) % static_cast<int>(kModes.size());
    palette_.isVisible = field_.editor_mode > 0;
    showBars(!palette_.isVisible);
}

int DecorEditor::editorDecorSwithGet() const {
    return field_.editor_mode;
}

void DecorEditor::showBars(bool shown) {
    hud_.units.isVisible = hud_.spells.isVisible = shown;
}

std::unique_ptr<Gesture> DecorEditor::claimTouch(Point at) {
    // A placed decor within reach wins over a palette cell at the same spot. The mode is not
    // asked, so both can be picked in the first mode too.
    if (Decor* decor = getNearestDecor(field_.camera.toField(at), kGrabReachSquared))
        return std::make_unique<DecoringMoving>(*this, *decor);
    if (const FaceItem* cell = palette_.get_list().nearest(at))
        return std::make_unique<Decoring>(*this, cell->utype, at);
    return nullptr;
}

bool DecorEditor::isOverBin(Point onScreen) const {
    // On a 960 by 640 screen the bin is where x is over 910 and y over 590.
    return onScreen.x > field_.game.W - kBinSize && onScreen.y > field_.game.H - kBinSize;
}

void DecorEditor::reportRemoval() const {
    field_.game.show_msg(field_.game.get_txt("decor_removed"));
}

std::vector<Decor*> DecorEditor::placedDecors() const {
    std::vector<Decor*> decors;
    // This order decides both the order of the saved lines and which of two equally near decors is
    // found.
    for (const auto* list : {&field_.scenery.decor_objs, &field_.scenery.decor_bg_objs})
        for (const Ref<Decor>& decor : *list)
            if (decor) decors.push_back(decor.get());
    return decors;
}

Decor* DecorEditor::getNearestDecor(Point at, double rr) const {
    Decor* nearest = nullptr;
    for (Decor* decor : placedDecors()) {
        const double dd = get_dd(decor->position(), at);
        // The limit shrinks to the best distance so far. With squares of 900, 900 and 400 the
        // first is taken, the second is passed over as no nearer, and the third wins.
        if (dd >= rr) continue;
        rr = dd;
        nearest = decor;
    }
    return nearest;
}

bool DecorEditor::remove_decor(Decor& decor) {
    Scenery& scenery = field_.scenery;
    // Nothing erased from either list means that the decor was not on this field.
    if (std::erase(scenery.decor_objs, &decor) + std::erase(scenery.decor_bg_objs, &decor) == 0) return false;
    decor.removeSelf();
    return true;
}

void DecorEditor::saveDecors() const {
    std::string text = "<decors>";
    for (const Decor* decor : placedDecors())
        if (decor->x > 0)
            text += fmt::format("\r<decor type='{}' x='{:.0f}' y='{:.0f}'/>", decor->_sname, std::floor(decor->x),
                                std::floor(decor->y));
    field_.game.saveFile("decor_" + field_.level.tag + ".xml", text + "\r</decors>");
}

} // namespace dunmarrow
