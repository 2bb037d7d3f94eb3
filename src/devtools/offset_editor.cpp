/*
 * Shows one unit type in a grid of panels, one per animation, and lets its drawing offsets be
 * dragged into place. Keys held down choose between playing and editing; the touch that began on a
 * panel is then followed across the stage until it lifts. Edits go straight into the shared offset
 * table of the game art, and each release of an edit writes the unit's whole offset file again.
 * Directions drawn by mirroring share the entry of their unmirrored side.
 */
#include "devtools/offset_editor.hpp"

#include "battle/field/obj_unit.hpp"
#include "engine/log.hpp"
#include "engine/strings.hpp"
#include "kit/shell.hpp"

#include <cmath>
#include <fmt/format.h>

namespace dunmarrow {

namespace {

constexpr double kPanelSize = 200;
constexpr double kPanelPitch = 210;
constexpr int kPanelsInRow = 4;
constexpr Color kSquareColor = kBlack.withAlpha(0.35);
constexpr Color kLineColor = kWhite.withAlpha(0.7);
constexpr double kGroundY = 10;
// Where the ticks stand along the ground line, measured from the unit's middle.
constexpr double kMarks[]{0, -20, 20, -30, 30};
constexpr double kMarkReach = 5;
constexpr double kFontSize = 18;
constexpr double kOffsetTextY = 64;
constexpr double kPoseTextY = 86;

constexpr Act kPanelActs[]{Act::attack,       Act::go,         Act::death,       Act::idle,
                           Act::super_attack, Act::mutationin, Act::mutationout, Act::muz};

// The order of an offset file.
constexpr std::string_view kSavedActs[]{"go",          "attack", "super_attack", "death", "idle", "mutationin",
                                        "mutationout", "pause",  "muz",          "start", "stop", "going"};
constexpr std::array kSavedSides{Side::nw, Side::w, Side::sw, Side::s, Side::se};

// Adding zero turns the "-0" of a mirrored offset into "0".
std::string pairText(double x, double y) {
    return numberText(x + 0.0) + "," + numberText(y + 0.0);
}

} // namespace

objUnitTest::objUnitTest(Shell& shell, UnitType type, Act act, Act idleAct)
    : Group(shell.stage), shell_(shell), unit_(add<objUnit>(shell, type, _player_gid, 1)),
      offsetText_(addText("", {0, kOffsetTextY}, fontMain, kFontSize)),
      poseText_(addText("", {0, kPoseTextY}, fontMain, kFontSize)), act_(act), idleAct_(idleAct) {
    addGuides();
    unit_.setAct(idleAct);
    refreshTexts();

    onKey([this](const KeyEvent& event) { noteKey(event); });
    onTouch([this](const TouchEvent& event) {
        // Only the finger is noted here. follow() ignores other fingers, so it handles the start
        // of a touch only if this has run first, and it goes on receiving moves that leave the
        // panel.
        if (event.phase == TouchPhase::began) finger_ = event.id;
        return false;
    });
    stage().touchDelivered.connect(*this, [this](const TouchEvent& event) { follow(event); });
}

void objUnitTest::addGuides() {
    for (const double side : {kPanelSize / 2, kPanelSize})
        addRect({}, {side, side}, kSquareColor).toBack();
    addLine({-kPanelSize / 2, kGroundY}, {kPanelSize / 2, kGroundY}, 1, kLineColor);
    for (const double mark : kMarks)
        addLine({mark, kGroundY - kMarkReach}, {mark, kGroundY + kMarkReach}, 1, kLineColor);
}

void objUnitTest::noteKey(const KeyEvent& event) {
    // Shift edits the height and control the sideways offset; with both held, control wins.
    if (event.key == Key::leftShift) draging = event.isDown();
    if (event.key == Key::leftControl) dragingX = event.isDown();
}

void objUnitTest::follow(const TouchEvent& event) {
    if (finger_ != event.id) return;
    if (!event.isDown()) finger_.reset();
    draging || dragingX ? edit(event) : play(event);
    // Stored after edit(), which needs the previous position to work out how far the finger moved.
    lastTouch_ = event.position();
    refreshTexts();
}

void objUnitTest::play(const TouchEvent& event) {
    // Moves are passed over, so the animation is not set again while the finger slides.
    if (event.phase == TouchPhase::moved) return;
    unit_.setAct(event.isDown() ? act_ : idleAct_);
    face(event.position());
}

void objUnitTest::edit(const TouchEvent& event) {
    // Turning the unit may change which animation is shown, and so which offset is edited. It must
    // come before shownOffset().
    if (event.phase == TouchPhase::began) face(event.position());
    Point& offset = shownOffset();
    if (!event.isDown()) return saveOffsets();
    if (event.phase == TouchPhase::began) return;

    const Point moved = event.position() - lastTouch_;
    if (dragingX)
        offset.x = std::floor(offset.x + moved.x);
    else
        offset.y = std::floor(offset.y + moved.y);
    Sprite& body = unit_.getBody();
    // On a mirrored side xScale is negative, so an offset of 12 at a scale of -1 puts the body at
    // -12. shownOffset() turns that back into 12.
    body.setPosition({offset.x * body.xScale, offset.y * body.yScale});
}

void objUnitTest::face(Point onScreen) {
    unit_.setDir(contentToLocal(onScreen));
}

// An animation without an offset is given the one that it is drawn with. Offsets are those of the unmirrored side.
Point& objUnitTest::shownOffset() {
    const Sprite& body = unit_.getBody();
    const std::string key = unit_.unit_data.sprite_id + "_" + unit_.saved_ani_set();
    // An entry already in the table is kept as it is. The reference leads into the table itself,
    // so edit() changes the stored offset.
    return shell_.game_art.deltas.try_emplace(key, Point{body.x * body.xScale, body.y}).first->second;
}

void objUnitTest::saveOffsets() const {
    const UnitData& type = unit_.unit_data;
    const auto& deltas = shell_.game_art.deltas;
    std::vector<std::string> entries;
    for (const std::string_view act : kSavedActs) {
        const std::size_t before = entries.size();
        for (const Side side : kSavedSides) {
            const auto found = deltas.find(fmt::format("{}_{}_{}", type.sprite_id, act, nameOf(side)));
            // Animations without an offset are left out of the file.
            if (found == deltas.end()) continue;
            const auto& [key, offset] = *found;
            // The file holds the height with its sign turned and doubled: an offset of 12, -5 is
            // written as 12,10.
            entries.push_back(fmt::format("{}/{}:{}", type.id, key, pairText(offset.x, -2 * offset.y)));
        }
        // An act is logged as ready once all five sides have an offset.
        if (entries.size() - before == kSavedSides.size()) logLine("ready: {}", act);
    }
    shell_.saveFile("deltas_" + type.id + ".txt", fmt::format("{};", fmt::join(entries, ";")));
}

void objUnitTest::refreshTexts() {
    // This is the position as drawn, so on a mirrored side its x has the opposite sign to the
    // saved offset.
    offsetText_.setText(pairText(unit_.getBody().x, unit_.getBody().y));
    poseText_.setText(fmt::format("{},{}", nameOf(unit_._act), nameOf(unit_._dir)));
}

void addOffsetEditors(Shell& shell, Group& parent) {
    const UnitType type = shell.editor_selected_unit.value_or(UnitType::pirate);
    // The first panel's centre. Four columns and two rows 210 apart put it 315 left of the
    // screen's centre and 105 above, which centres the whole grid.
    const Point first = shell.centre() - Point{kPanelsInRow - 1, 1} * (kPanelPitch / 2);
    for (int i = 0; const Act act : kPanelActs) {
        const auto [row, column] = std::div(i++, kPanelsInRow);
        parent.add<objUnitTest>(shell, type, act, act)
            .setPosition(first + Point{column * kPanelPitch, row * kPanelPitch});
    }
}

} // namespace dunmarrow
