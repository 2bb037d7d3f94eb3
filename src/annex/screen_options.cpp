/*
 * Builds a settings scene with a row of words for sound, one for music and a menu button, all
 * sized by one unit that is fixed before anything is added. Each row is tied to a flag in the
 * game's sideScenes, and a tap writes that flag, passes the choice to the sound service and
 * recolours the words. The rows are drawn from those flags and do not ask the sound service for
 * its state.
 */
#include "annex/screen_options.hpp"

#include "engine/image_button.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr double kDoubledWidth = 1024; // the one screen on which everything is twice the size
constexpr double kTitleTop = 30;
constexpr double kTitleSize = 22;
constexpr double kRowStep = 44;
constexpr double kWordSize = 18;
constexpr double kWordGap = 4;
constexpr Color kChosen{0, 0.75, 1};

} // namespace

screenOptions::screenOptions(Game& game)
    : CoveredScene(game), unit_((game.W == kDoubledWidth ? 2 : 1) * korviScale::scaleDevice) {
    addLaunchBackdrop();
    const double offset = game.options.options_txt_offset;
    addText(game.get_txt("options"), {game.W / 2, kTitleTop * unit_ + offset}, fontMain, kTitleSize * unit_);

    // Sets the two rows evenly about the middle: with H 320, a unit of 1 and no offset they stand
    // at 138 and 182, each 22 from 160.
    const double soundY = (game.H - kRowStep * unit_) / 2 + offset;
    addSwitchRow("sound", soundY, game.sideScenes.options_sound, [this](bool on) { setSound(on); });
    addSwitchRow("music", soundY + kRowStep * unit_, game.sideScenes.options_music, [this](bool on) { setMusic(on); });

    addHintedButton("image/buttonNorm/btnMenu", {game.W, game.H}, unit_ / 2, "menu", [this] {
        leaveFor(prevScreen);
    }).setAnchor(1, 1);
    uncover();
}

// The row keeps the flag by reference and writes to it at each tap, so the flag must outlive the
// scene.
void screenOptions::addSwitchRow(std::string_view labelKey, double y, bool& flag,
                                 const std::function<void(bool)>& apply) {
    Group& row = addGroup();
    // The pen position: each word is anchored by its left edge here, then moves the pen on by its
    // own width and a gap.
    double right = 0;
    const auto addWord = [&](std::string text) -> Text& {
        Text& word = row.addText(std::move(text), {right, 0}, fontMain, kWordSize * unit_);
        word.anchorX = 0;
        right += word.width() + kWordGap * unit_;
        return word;
    };
    addWord(game_.get_txt(labelKey) + ": ");
    Text& on = addWord(game_.get_txt("on"));
    addWord("/");
    Text& off = addWord(game_.get_txt("off"));
    // Centring uses the measured width, so it has to follow the last word.
    row.setPosition({(game_.W - row.width()) / 2, y});

    const auto redraw = [&on, &off, &flag] {
        on.fill = flag ? kChosen : kWhite;
        off.fill = flag ? kWhite : kChosen;
    };
    redraw();
    for (Text* word : {&on, &off})
        word->onTouch([&flag, apply, redraw, choice = word == &on](const TouchEvent& event) {
            if (event.phase != TouchPhase::ended) return false;
            // The flag is written first because redraw reads it to pick the colours.
            flag = choice;
            apply(choice);
            redraw();
            return true;
        });
}

void screenOptions::setSound(bool on) {
    game_.korviSoundsIns.setSoundBol(on);
}

void screenOptions::setMusic(bool on) {
    game_.korviSoundsIns.setMusicBol(on);
    if (on) game_.playMenuMusic();
}

} // namespace dunmarrow
