/*
 * Runs the title menu from keys. Each entry has a label, an icon and an action, is drawn as a row,
 * and index_ says which one the pointer marks. A button press runs the marked action, which may
 * add or remove the option rows, after which refresh gives new entries a row and slides all of
 * them to their places. Changing the language ends in the same refresh, because rows hold finished
 * text.
 */
#include "campaign/controller_menu.hpp"

#include "campaign/common_words.hpp"
#include "engine/ports/system.hpp"
#include "kit/legend.hpp"
#include "kit/pointer.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

// Options go in straight after the play and options entries. The entry that toggles them is thus
// never moved, and index_ still points to it after they open or close.
constexpr long kFirstOptionRow = 2;
constexpr double kRowStep = 34; // points

// Gives a function rather than a path, because the sound and music icons have to be looked up anew
// at each drawing. The name is copied into it, so it may outlive the argument.
auto picture(const std::string& name) {
    return [name] { return "image/gui/" + name + ".png"; };
}

Legend& addLanguageLegend(Game& game, Group& parent, Legend::TextSide side) {
    const double sg = game.scaleGraphics;
    const double border = game.options.options_save_border_w * sg;
    const double y = game.H - (game.options.options_save_border_h + 30) * sg;
    if (side == Legend::TextSide::right) return addBtnDesc(game, parent, {border, y}, "l1", "", side);
    return addBtnDesc(game, parent, {game.W - border - 22 * sg, y}, "r1", "", side);
}

} // namespace

// rowPlace reads game_, which is declared before pointer_ and so is ready in time. The pointer is
// 4 points wider and higher than a row's backing, leaving a rim of 2 on each side.
ControllerMenu::ControllerMenu(Game& game, screenMenu& menu)
    : Layout(game.stage), game_(game),
      pointer_(addRoundedRect(rowPlace(0), {144 * game.scaleGraphics, 34 * game.scaleGraphics}, 10 * game.scaleGraphics,
                              kWhite.withAlpha(0.65))),
      previousLanguage_(addLanguageLegend(game, *this, Legend::TextSide::right)),
      nextLanguage_(addLanguageLegend(game, *this, Legend::TextSide::left)) {
    game.hintGroup.y = -20 * game.scaleGraphics;

    entries_.push_back({"play", picture("btn_play_ouya"), [&menu] { menu.play(); }});
    entries_.push_back({"options", picture("btn_gear"), [this] { toggleOptions(); }});
    if (game.options.options_moregames)
        entries_.push_back({"more_games", picture("btn_dice"), [&game] { game.show_more(); }});
    entries_.push_back({"exit", picture("ico_exit_ouya"), [&game] { game.platform.system.requestExit(); }});
    refresh();

    keys_ = onKey([this](const KeyEvent& event) {
        if (event.isDown()) keyPressed(event.key);
    });
}

void ControllerMenu::stop() {
    keys_.cancel();
    game_.removeHint(); // or a language's name would stay over the map and the battle
}

void ControllerMenu::keyPressed(Key key) {
    if (key == Key::up || key == Key::down) {
        movePointer(key == Key::up ? -1 : 1);
    } else if (isButtonA(key)) {
        game_.sound_play("pack_click");
        const auto action = entries_[index_].action; // it may change the list
        action();
        if (alive()) refresh(); // play may have gone straight into a saved battle
    } else if (key == Key::leftShoulderButton1 || key == Key::leftShoulderButton2 || key == Key::q) {
        stepLanguage(game_.language.getPrevLangId());
    } else if (key == Key::rightShoulderButton1 || key == Key::rightShoulderButton2 || key == Key::e) {
        stepLanguage(game_.language.getNextLangId());
    }
}

void ControllerMenu::movePointer(int rows) {
    game_.sound_play("pack_click");
    // Adding the size first keeps the unsigned index from falling below zero: with 4 entries, one
    // step up from 0 gives (0 + 4 - 1) % 4 = 3.
    index_ = (index_ + entries_.size() + rows) % entries_.size();
    pointer_.setPosition(rowPlace(index_));
}

void ControllerMenu::toggleOptions() {
    // The rows must start to fade before the entries are erased, as the entries hold the
    // references to them.
    for (const Entry& entry : entries_)
        if (entry.isOption) entry.row->fadeOutAndRemove(100, Easing::inQuad);
    // Something was erased, so the options were open and this press has closed them.
    if (std::erase_if(entries_, [](const Entry& entry) { return entry.isOption; }) > 0) return;

    korviSounds& sounds = game_.korviSoundsIns;
    // Reads the setting when drawn, so the refresh after a press shows its new state.
    const auto soundIcon = [&sounds] { return picture(sounds.getSoundBol() ? "btn_sound" : "btn_sound_off")(); };
    const auto musicIcon = [&sounds] { return picture(sounds.getMusicBol() ? "btn_music" : "btn_music_off")(); };
    std::vector<Entry> options{{"sound", soundIcon, [&sounds] { sounds.switchSound(); }, true},
                               {"music", musicIcon, [&sounds] { sounds.switchMusic(); }, true}};
    if (game_.options.options_twitter)
        options.push_back({game_.options.settings.socialHandle, picture("btn_twitter"),
                           [this] { game_.moreGames.openLink(game_.options.settings.socialUrl); }, true});
    entries_.insert(entries_.begin() + kFirstOptionRow, options.begin(), options.end());
}

void ControllerMenu::stepLanguage(const std::string& id) {
    game_.language.setLanguage(id);
    // Has to come after the change of language, which drops the words added earlier, and before
    // refresh, which looks up the texts.
    loadCommonWords(game_);
    refresh();
    game_.addHint(korviLang::lang_names(id));
}

// New rows appear at their places and the others slide to theirs.
void ControllerMenu::refresh() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        // Only an entry without a row gets one, already at its place, so its tween below moves it
        // nowhere.
        if (!entry.row) entry.row = addGroup(rowPlace(i));
        drawRow(entry, i == 0);
        // Keys can come faster than the slide takes, so an unfinished one gives way to the new
        // target.
        entry.row->cancelTweens();
        entry.row->tween({.time = 210 + 10 * static_cast<double>(i), .easing = Easing::inQuad, .y = rowPlace(i).y});
    }
    previousLanguage_.setText(korviLang::lang_names(game_.language.getPrevLangId()));
    nextLanguage_.setText(korviLang::lang_names(game_.language.getNextLangId()));
}

void ControllerMenu::drawRow(const Entry& entry, bool first) {
    const double sg = game_.scaleGraphics;
    Group& row = *entry.row;
    // Only the contents are rebuilt; the group stays, and with it the row's current position.
    row.removeChildren();
    row.addRoundedRect({}, {140 * sg, 30 * sg}, 10 * sg, kBlack.withAlpha(0.7));
    const Image& icon = row.addImage(entry.icon(), {-60 * sg, 0}, sg / 4);

    // The caption starts 10 points after the icon's right edge and must end at 66, 4 short of the
    // backing's edge. At sg 1 an icon 40 wide puts the start at -30 and leaves 96 for the text.
    const double left = -50 * sg + icon.contentWidth() / 2;
    Text& caption = row.addText(game_.get_txt(entry.label), {left, 0}, fontMain, (first ? 24 : 22) * sg);
    caption.anchorX = 0;
    caption.shrinkToFit(66 * sg - left);
}

// On a low screen the list starts higher, so that at its longest it still clears the language legends.
Point ControllerMenu::rowPlace(std::size_t index) const {
    const BuildSwitches& options = game_.options;
    // Five rows are play, options, sound, music and exit; each of the two switches adds one.
    const int mostRows = 5 + (options.options_twitter ? 1 : 0) + (options.options_moregames ? 1 : 0);
    const double lowestRow = game_.H / game_.scaleGraphics - options.options_save_border_h - 60;
    // With 7 rows and no border, a screen 300 points high has its lowest row at 240, so the list
    // starts at 240 - 204 = 36. A tall screen stops at 120, and half a row is the least, which
    // keeps the first row whole.
    const double top = std::clamp(lowestRow - kRowStep * (mostRows - 1), kRowStep / 2, 120.0);
    return Point{110, top + kRowStep * static_cast<double>(index)} * game_.scaleGraphics;
}

} // namespace dunmarrow
