/*
 * Builds the campaign map and turns touches and controller keys into the choice of a level.
 * Touches go through targets_, whose isInReach() decides what a finger can hit, while a controller
 * moves pointer_ from marker to marker. Both ways set the current level and then start the battle
 * at once or open a window first, depending on the number of slots. An open window_ keeps the
 * markers out of play until closeWindow() gives them back. removeAll() cancels the two input
 * subscriptions, and touched() looks at one of them to tell whether the map has been left.
 */
#include "campaign/screen_map.hpp"

#include "campaign/army_panel.hpp"
#include "campaign/daily_quests.hpp"
#include "campaign/difficulty_window.hpp"
#include "campaign/map_view.hpp"
#include "campaign/roster_bar.hpp"
#include "kit/legend.hpp"
#include "kit/toasts.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

// What the map offers grows with the campaign.
constexpr int kWinsForQuests = 2;
constexpr int kWinsForStoryBook = 3;
constexpr int kSlotsForArmyPanel = 3;
// With fewer slots a touched level starts at difficulty 1 without a window. On a controller this
// many slots also bring up the yellow row when there are no quests.
constexpr int kSlotsForDifficulty = 6;

constexpr PointerStyle kPointerStyle{.fill = kWhite.withAlpha(0.2), .corner = 2, .behind = false};
constexpr double kPointedBelowTop = 220;
constexpr Millis kPointerScroll = 300;

} // namespace

screenMap::screenMap(Game& game)
    : Scene(game.stage), game_(game), slotCount_(game.progress.login_obj_slots_get_max()),
      unit_(60 * game.scaleGraphics), map_(add<MapView>(game)),
      targets_([this](const FaceItem& target, Point touch) { return isInReach(target, touch); }),
      pointer_(game, kPointerStyle) {
    game.toasts().standAsideFor(*this);
    const bool console = game.options.options_console;
    if (!console) addScreenFrame(game, *this);
    gui_ = addGroup();
    if (!console) addTouchControls();
    if (game.progress.login_obj_get_wins() >= kWinsForQuests) quests_ = gui_->add<DailyQuests>(game, targets_);
    // Markers of closed levels get no action here, yet they join the targets and the pointer
    // below. pressA() therefore checks open_map itself.
    for (map_item* marker : map_.markers())
        if (marker->open_map) marker->act = [this, marker] { chooseByTouch(*marker); };
    // The pointer needs its markers before addControllerControls() refreshes it.
    offerMarkers();
    if (console) addControllerControls();

    touches_ = onTouch([this](const TouchEvent& event) {
        touched(event);
        return false;
    });
    // Releases are handled on all builds, presses with a controller alone. keyReleased() and
    // keyPressed() share out the back keys between them.
    keys_ = onKey([this, console](const KeyEvent& event) {
        if (!event.isDown())
            keyReleased(event.key);
        else if (console)
            keyPressed(event.key);
    });

    // The last battle is used before it is reset, so that the next visit to the map does not play
    // the same return again.
    if (const auto& battle = game.progress.get_login_obj_last()) returnSequence_.emplace(game, map_, *battle);
    game.progress.reset_login_obj_last();
    game.game_art.releaseArt();
    const Publisher publisher = game.options.optionsPublisher;
    if (publisher == Publisher::zestwood || publisher == Publisher::pinehollow) game.ads_show(0);
    // Once the map is reached the saved battle is dropped, and the title menu will find nothing to
    // resume.
    game.removeFile(kBattleSave);
}

void screenMap::removeAll() {
    game_.ads_hide();
    game_.network_submit_rooster();
    game_.progress.saveData();
    touches_.cancel();
    keys_.cancel();
    game_.info_global_close_ex();
}

void screenMap::addTouchControls() {
    // Half a button and a small gap above the lower edge. With H 640, unit_ 60 and scaleDevice 1
    // the line is at 640 - 30 - 6 = 604.
    const double centreLine = game_.H - unit_ / 2 - 6 * game_.scaleDevice;
    rosterBar_ = gui_->add<RosterBar>(game_, targets_, slotCount_, centreLine);
    addBackButton(centreLine);
    addStoryBook();
}

void screenMap::addBackButton(double centreLine) {
    FaceItem& button = gui_->add<FaceItem>(Point{unit_ / 2, centreLine});
    // Something drawn 80 wide comes out exactly unit_ wide, the size that addTouchControls()
    // reckons with.
    button.setScale(unit_ / 80);
    button.addImage("image/gui_castle/gui_end_ico_back.png").xScale = -1;
    button.addOver("image/gui_castle/gui_end_ico_back_over.png").xScale = -1;
    button.addImage("image/buildingsIco/house.png");
    button.act = [this] {
        game_.sound_play("pack_click");
        leaveForCity();
    };
    targets_.add(button);
}

void screenMap::addStoryBook() {
    const double sg = game_.scaleGraphics;
    const bool open = game_.progress.login_obj_get_wins() >= kWinsForStoryBook;
    FaceItem& book = gui_->add<FaceItem>(Point{game_.W - 32 * sg, 32 * sg});
    book.setScale(sg / 2);
    book.addImage("image/gui_map/lvl_bg.png");
    book.addImage(open ? "image/gui_map/story_book.png" : "image/gui_map/lock.png");
    book.hint_txt = "story";
    book.act = [this] { showStory(); };
    // A locked book is no target, so a touch on it finds neither hint nor story.
    if (open) targets_.add(book);
}

void screenMap::addControllerControls() {
    int row = 0;
    addLegendRow(game_, *gui_, row++, "red", "back");
    addLegendRow(game_, *gui_, row++, "blue", "story");
    // The yellow key has work if there are quests to show or difficulties to step through. Without
    // this row "select" takes row 2 instead of 3, and keyPressed() ignores the key because yellow_
    // stays null.
    if (quests_ || slotCount_ >= kSlotsForDifficulty)
        yellow_ = addLegendRow(game_, *gui_, row++, "yellow", "daily_rewards");
    addLegendRow(game_, *gui_, row, "green", "select");
    pointer_.pointer_refresh();
}

// The levels can be touched and pointed at while no window is open.
void screenMap::offerMarkers() {
    // Clearing comes first because the army panel shares this pointer. The markers are then added
    // in the order of map_.markers(), and movePointer() and pressA() rely on that when they use
    // pointer_.index as an index into it.
    pointer_.clear();
    for (map_item* marker : map_.markers()) {
        targets_.add(*marker);
        pointer_.add(*marker);
    }
}

bool screenMap::isInReach(const FaceItem& target, Point touch) const {
    if (window_ && target.parent() == &map_) return false;
    // Items directly in the open window get the wider reach, others half a button. With
    // scaleGraphics 2 that is 100 against 60.
    const double reach = window_ == target.parent() ? 50 * game_.scaleGraphics : unit_ / 2;
    return withinReach(reach)(target, touch);
}

void screenMap::touched(const TouchEvent& event) {
    // One finger counts at a time. A new touch takes over, and later events of the earlier finger
    // are dropped because their id differs from lastTouch_.
    if (comix_mc || (event.phase != TouchPhase::began && event.id != lastTouch_.id)) return;
    switch (event.phase) {
    case TouchPhase::began:
        // The mode is fixed when the finger lands and holds until it lifts. A drag that began on a
        // target does not scroll, and a scroll that ends on a marker does not choose it.
        mode_ = targets_.nearest(event.position()) ? TouchMode::menu_bottom : TouchMode::scroll;
        pointAt(event.position());
        break;
    case TouchPhase::moved:
        if (mode_ == TouchMode::menu_bottom) pointAt(event.position());
        // Scrolls by the step since the previous event: from y 300 to y 312 the map moves by 12.
        // This needs lastTouch_ to be updated after each handled event.
        if (mode_ == TouchMode::scroll) map_.scrollBy(event.y - lastTouch_.y);
        break;
    case TouchPhase::ended:
        // The mode is cleared before the action runs, since the action may open a window or leave
        // the map.
        if (std::exchange(mode_, TouchMode::none) == TouchMode::menu_bottom) actAt(event.position());
        // Once the map has been left the panel is the next scene's.
        if (touches_.active()) game_.info_global_close();
        break;
    case TouchPhase::cancelled: break;
    }
    lastTouch_ = event;
}

void screenMap::pointAt(Point touch) {
    if (const FaceItem* target = targets_.pick(touch)) target->showHint(game_);
}

void screenMap::actAt(Point touch) {
    const FaceItem* target = targets_.pick(touch);
    targets_.releaseAll();
    game_.removeHint();
    if (!target) return;
    if (rosterBar_) rosterBar_->tapped(*target);
    // Runs last: the hint and the pressed look are gone by then, and the action may leave the map.
    target->run();
}

void screenMap::keyReleased(Key key) {
    const BuildSwitches& options = game_.options;
    // With a controller, button B already acts in keyPressed(). If its release counted too, one
    // stroke would close the window and then leave the map.
    const bool cancelKey = key == Key::buttonB || (key == Key::deleteBack && options.options_debug);
    if (key == Key::back || (cancelKey && !options.options_console)) goBack();
}

void screenMap::keyPressed(Key key) {
    if (comix_mc) return;
    // An open rewards popup takes whatever key comes, so no other control reacts behind it.
    if (quests_ && quests_->popupOpen())
        quests_->claimOrClose();
    else if (isDirection(key))
        movePointer(key);
    else if (isButtonA(key))
        pressA();
    else if (isButtonB(key))
        goBack();
    else if (isButtonX(key))
        showStory();
    else if (isButtonY(key) && yellow_)
        pressY();
}

void screenMap::movePointer(Key direction) {
    // The army panel has its own way of moving the shared pointer. Under another window the arrows
    // do nothing.
    if (armyPanel_) return armyPanel_->movePointer(direction);
    if (window_ || !pointer_.current()) return;
    if (const map_item* next = map_.markers()[pointer_.index]->neighbourToward(direction)) {
        map_.scrollTo(*next, kPointedBelowTop, kPointerScroll);
        pointer_.moveTo(*next);
    }
}

void screenMap::pressA() {
    if (!pointer_.current() || (window_ && !armyPanel_)) return;
    game_.sound_play("pack_click");
    // In the army panel the pointer is on the panel's items, so pointer_.index must not be looked
    // up among the markers.
    if (armyPanel_) return pointer_.current()->run();
    if (const map_item* marker = map_.markers()[pointer_.index]; marker->open_map) chooseByKey(*marker);
}

void screenMap::pressY() {
    if (armyPanel_) {
        armyPanel_->nextDifficulty();
        yellow_->setText(armyPanel_->difficultyName());
    } else if (quests_ && !window_) {
        quests_->showRewardsPopup();
    }
}

void screenMap::chooseByTouch(const map_item& marker) {
    game_.progress.setCurrentLevel(marker.xml.tag);
    // Runs at once or later from the difficulty window, so the level is already set above and just
    // the difficulty is left to set.
    const auto fight = [this](int difficulty) {
        game_.progress.setCurrentDiff(difficulty);
        if (window_) removeAll();
        game_.show_game();
    };
    if (slotCount_ < kSlotsForDifficulty)
        fight(1);
    else
        window_ = &gui_->add<DifficultyWindow>(game_, targets_, fight, [this] { closeWindow(); });
}

void screenMap::chooseByKey(const map_item& marker) {
    game_.progress.setCurrentLevel(marker.xml.tag);
    if (slotCount_ < kSlotsForArmyPanel) return game_.show_game();
    // Both members hold the same panel: window_ blocks the markers, armyPanel_ gives the keys
    // their meaning in the panel. closeWindow() clears them together.
    window_ = armyPanel_ = gui_->add<ArmyPanel>(game_, pointer_, slotCount_, marker.map_name);
    if (yellow_) yellow_->setText(armyPanel_->difficultyName());
}

void screenMap::closeWindow() {
    if (!window_) return;
    // Needs window_ still set to recognise the items by their parent. Without it the buttons could
    // be tapped while the window slides out.
    targets_.removeIf([this](const FaceItem& target) { return window_ == target.parent(); });
    slideAway(*window_, game_.W + window_->width(), 250);
    window_ = armyPanel_ = nullptr;
    game_.removeHint();
    // By touch nothing more is needed: the markers stayed in targets_, and isInReach() admits them
    // again now that window_ is null. The pointer has to be filled anew.
    if (!game_.options.options_console) return;

    if (yellow_) yellow_->setText(game_.get_txt("daily_rewards"));
    offerMarkers();
    if (!pointer_.current()) pointer_.index = 0;
    map_.scrollTo(*map_.markers()[pointer_.index], kPointedBelowTop, kPointerScroll);
    pointer_.pointer_refresh();
}

void screenMap::goBack() {
    if (window_)
        closeWindow();
    else
        leaveForCity();
}

// Straight to the city, also while no level is won.
void screenMap::leaveForCity() {
    removeAll();
    // Captures the director and not the scene, so the change does not depend on the map when the
    // fade calls back.
    game_.director.show_fade_gfx([&director = game_.director] { director.changeScene(SceneId::screenCity); });
}

void screenMap::showStory() {
    game_.show_comix(1, game_.progress.comix_get_max());
}

} // namespace dunmarrow
