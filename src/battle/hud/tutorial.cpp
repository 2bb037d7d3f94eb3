/*
 * Picks the lesson that is due, opens its panel and leads it from step to step. Steps move on in
 * three ways: confirm for a tap, turn for what it sees on the field each frame, and castFailed for
 * a spell that did not work. The panel holds the step number, while lesson_ says which rules apply
 * to it. When the task is done the battle is set free through setRunning, except in the spell
 * lesson, which runs until its closing tap; that tap records the lesson in the profile.
 */
#include "battle/hud/tutorial.hpp"

#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "battle/hud/bars.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"

namespace dunmarrow {

namespace {

constexpr double kTaxLessonSilver = 300;
constexpr int kTaxLessonGoal = 400;
constexpr int kSquadSize = 4;
constexpr double kSquadRadius = 120;
constexpr Millis kBarFadeIn = 1000;
constexpr Millis kEndFade = 200;
constexpr Color kNear{0, 1, 0, 0.4};
constexpr Color kFar{1, 0, 0, 0.4};

// Up to twenty of the player's units, nearest first, without the tax collectors.
Units soldiersAround(const Field& field, Point around) {
    // The limit of twenty applies before the collectors are dropped: with three of them among the
    // nearest twenty, 17 units are returned.
    Units units = getNearestUnits(field, {around, _player_gid, true, std::numeric_limits<double>::infinity(), 20});
    std::erase_if(units, [](const objUnit* unit) { return unit->unit_data._taxman; });
    return units;
}

} // namespace

Tutorial::Tutorial(Game& game, Field& field, Group& face_mc, screenGameFaceUnits& unitBar)
    : game_(game), field_(field), face_mc_(face_mc), unitBar_(unitBar) {}

std::string_view Tutorial::profileItemOf(Lesson lesson) {
    // The order must match the enum, which starts at 1: firstFight reads entry 0 and dragging
    // entry 3.
    constexpr std::array items{"tutorial1", "tutorial2", "tutorial_magic", "tutorial_drag"};
    return items[static_cast<std::size_t>(lesson) - 1];
}

bool Tutorial::isDone(Lesson lesson) const {
    return game_.progress.login_obj_get_item_lvl(profileItemOf(lesson)) > 0;
}

// The branches are in order of precedence. A player with one win, the tax lesson done and a level
// in heal falls through to the spell lesson; without a level in either spell, it would be
// dragging.
void Tutorial::start() {
    Progression& progress = game_.progress;
    const int wins = progress.login_obj_get_wins();
    const int skills = progress.login_obj_get_item_lvl("heal") + progress.login_obj_get_item_lvl("lightning");

    if (wins == 0 && !isDone(Lesson::firstFight)) {
        openTutorial(Lesson::firstFight);
        unitBar_.isVisible = false;
    } else if (wins == 1 && !isDone(Lesson::taxes)) {
        prepareTaxCollector();
        openTutorial(Lesson::taxes);
        unitBar_.isVisible = false;
        field_.player_obj.points_on = false;
        field_.player_obj.setPoints(kTaxLessonSilver);
    } else if (skills > 0 && !isDone(Lesson::spells)) {
        openTutorial(Lesson::spells);
    } else if (!isDone(Lesson::dragging) && !game_.options.options_console) {
        openTutorial(Lesson::dragging);
    }
}

// He goes into the first of two roster slots that is free, or else into this battle's bar alone.
void Tutorial::prepareTaxCollector() {
    constexpr UnitType collector = UnitType::tax_collector;
    Progression& progress = game_.progress;
    const std::string& id = unitData(collector).id;
    // The collector is needed for the lesson, so a player who does not own him yet is given his
    // first level.
    if (progress.login_obj_get_item_lvl(id) < 1) progress.login_obj_add_item_lvl(id);

    const auto first = progress.login_obj_slots_get(1);
    const auto second = progress.login_obj_slots_get(2);
    if (first == collector || second == collector) return;
    if (first && second)
        unitBar_.add_unit_to_list(collector);
    else
        progress.login_obj_slots_add(first ? 2 : 1, collector);
}

void Tutorial::openTutorial(Lesson lesson) {
    // Set before setRunning, which reads it.
    lesson_ = lesson;
    panel_ = face_mc_.add<windowTutorial>(game_, static_cast<int>(lesson), unitBar_, [this] { confirm(); });
    setRunning(true);
}

void Tutorial::setRunning(bool running) {
    field_.tutorialRunning = running;
    // The spell lesson leaves the enemy free to act; the other three hold him while they run.
    field_.enemyHeld = running && lesson_ != Lesson::spells;
}

// Taps count only on the first step and the last. Those between wait for turn, and the spell
// lesson does not pass even its first step by a tap, since that takes an attempt at a spell.
void Tutorial::confirm() {
    if (!panel_) return;
    const int lastStep = lesson_ == Lesson::taxes || lesson_ == Lesson::dragging ? 4 : 3;
    if (panel_->step() == lastStep) return finish();
    if (panel_->step() > 1 || lesson_ == Lesson::spells) return;

    panel_->setStepNext();
    // Fades the bar in only if the lesson had hidden it, so a bar already in view does not
    // flicker.
    if (!std::exchange(unitBar_.isVisible, true)) fadeIn(unitBar_, kBarFadeIn);
    if (lesson_ == Lesson::firstFight) sendRat();
}

void Tutorial::sendRat() {
    const auto lairs = getBuildingsList(field_, _enemy_gid);
    // The target is null when the enemy has no buildings.
    field_.ai.send(UnitType::giant_rat, field_.level.enemypath, lairs.empty() ? nullptr : lairs.front());
}

void Tutorial::castFailed() {
    if (panel_ && lesson_ == Lesson::spells && panel_->step() == 1) panel_->setStepNext();
}

void Tutorial::turn() {
    // Once the task is done the lesson no longer runs, though its panel may still be waiting for
    // the last tap.
    if (!panel_ || !field_.tutorialRunning) return;
    switch (lesson_) {
    case Lesson::firstFight: return turnFirstFight();
    case Lesson::taxes: return turnTaxes();
    case Lesson::spells: return turnSpells();
    case Lesson::dragging: return turnDragging();
    }
}

void Tutorial::turnFirstFight() {
    // An empty field is not a victory: the player needs at least one unit out, and no enemy may be
    // left. The rat was sent when step 2 began.
    if (panel_->step() != 2 || getUnitsCount(field_, _player_gid) == 0 || getUnitsCount(field_, _enemy_gid) > 0) return;
    panel_->setStepNext();
    setRunning(false);
}

void Tutorial::turnTaxes() {
    if (panel_->step() == 2 && getUnitsTypeCount(field_, _player_gid, UnitType::tax_collector) > 0)
        panel_->setStepNext();
    // Read again after the test above, so the counter appears in the same frame in which the
    // collector is found.
    if (panel_->step() != 3) return;
    const double silver = field_.player_obj.points();
    panel_->setCounter(static_cast<int>(std::floor(silver)), kTaxLessonGoal);
    // Silver has fractions, so 399 still waits and anything above it passes.
    if (silver <= kTaxLessonGoal - 1) return;
    panel_->setStepNext();
    setRunning(false);
}

void Tutorial::turnSpells() {
    // A spell cast at the first try takes the panel from step 1 to 3 in one go, past the step
    // meant for a failed cast.
    while (field_.level_obj.casted > 0 && panel_->step() < 3)
        panel_->setStepNext();
}

void Tutorial::turnDragging() {
    if (panel_->step() == 2) {
        const auto soldiers = static_cast<int>(soldiersAround(field_, {}).size());
        panel_->setCounter(soldiers, kSquadSize);
        if (soldiers < kSquadSize) return;
        panel_->setStepNext();
        // Made at the origin, but countGathered moves it under the leader within this same call.
        _sel_mc = addAnimation(game_, field_.back_gfx_mc, {}, "magic_control_undead_target_effect");
    }
    if (panel_->step() != 3) return;
    const int gathered = countGathered();
    panel_->setCounter(gathered, kSquadSize);
    // The leader is not counted, so three others close to it make up the squad of four.
    if (gathered < kSquadSize - 1) return;
    panel_->setStepNext();
    if (_sel_mc) std::exchange(_sel_mc, nullptr)->fadeOutAndRemove(400);
    setRunning(false);
}

// Marks the foremost unit, draws a line from it to each of the others, and counts those that are close.
int Tutorial::countGathered() {
    // The unit nearest to a point far off to the right is the one furthest to the right: x 900 is
    // 9099 away, x 700 is 9299.
    constexpr Point farAhead{9999, 0};
    const Units foremost =
        getNearestUnits(field_, {farAhead, _player_gid, true, std::numeric_limits<double>::infinity(), 1});
    if (foremost.empty()) return 0;
    const objUnit& leader = *foremost.front();
    if (_sel_mc) _sel_mc->setPosition(leader.position());

    int gathered = 0;
    for (const objUnit* unit : soldiersAround(field_, leader.position())) {
        if (unit == &leader) continue;
        // Both sides are squares, so the limit is 14400: a unit 119 away counts, one at 120 does
        // not.
        const bool near = get_dd(*unit, leader) < squared(kSquadRadius);
        field_.effects.addTimedLine(leader.position(), unit->position(), 2, 2, near ? kNear : kFar);
        gathered += near;
    }
    return gathered;
}

void Tutorial::finish() {
    // Silver goes back to what the battle itself prescribes, and is not simply turned on.
    if (lesson_ == Lesson::taxes || lesson_ == Lesson::spells) field_.player_obj.points_on = !field_.silver_freeze;
    game_.progress.login_obj_add_item_lvl(profileItemOf(lesson_));
    close(300);
}

void Tutorial::endBattle(bool won) {
    if (won && panel_) {
        game_.progress.login_obj_add_item_lvl(profileItemOf(lesson_));
        close(kEndFade); // with the panel gone, a last tap on it records nothing more
    } else if (field_.tutorialRunning) {
        close(kEndFade);
    }
}

// May be called with the panel or the marker already gone. The panel's reference is cleared at
// once, so isOpen is false, and the info panel free again, while the old one is still fading.
void Tutorial::close(Millis fade) {
    setRunning(false);
    if (_sel_mc) std::exchange(_sel_mc, nullptr)->fadeOutAndRemove(100);
    if (panel_) std::exchange(panel_, nullptr)->fadeOutAndRemove(fade);
}

void Tutorial::rebuild() {
    if (panel_) panel_->rebuild();
}

void Tutorial::place() {
    if (panel_) panel_->place();
}

} // namespace dunmarrow
