#include "drive/autoplay.hpp"

#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "battle/hud/hud.hpp"
#include "battle/screen_game.hpp"
#include "drive/driver.hpp"
#include "drive/tactics.hpp"
#include "services/game.hpp"

#include <algorithm>

namespace dunmarrow {

namespace {

constexpr Millis kGestureTime = 800;
constexpr double kHeroStandOff = 150;
constexpr int kHeroEscort = 3;
constexpr Millis kHeroPatience = 20'000;
constexpr double kCloseRanks = 100;
// The band of the screen in which neither a bar nor a panel takes a touch, as shares of its height.
constexpr double kClearTop = 0.2;
constexpr double kClearBottom = 0.72;

// The hands of autoplay. It lives for one gesture, so the battle cannot end under it.
class Commander {
public:
    Commander(Driver& driver, screenGame& battle)
        : driver_(driver), game_(driver.game()), field_(battle.field), hud_(battle.hud()) {}

    void act() {
        if (followTutorial() || sendHero()) return;
        std::optional<Move> move = chooseSpell(field_, hud_.spells.icons());
        if (!move && hud_.units.isVisible && field_.castleStands()) move = chooseRecruit(field_, hud_.units.icons());
        if (move) driver_.drag(move->icon->localToContent(), bringIntoView(move->at));
    }

private:
    // Taps each step away that waits for a tap. Of the others, only closing ranks is not part of ordinary play.
    bool followTutorial() {
        for (const auto& child : hud_.face_mc.children()) {
            const auto* panel = dynamic_cast<const windowTutorial*>(child.get());
            if (!panel) continue;
            driver_.tap(panel->contentBounds().centre());
            return field_.enemyHeld && panel->step() == 3 && closeRanks();
        }
        return false;
    }

    bool closeRanks() {
        Units army = field_.units.alliesOf(_player_gid);
        std::erase_if(army, [](const objUnit* unit) { return unit->_dead || unit->unit_data._taxman; });
        if (army.empty()) return false;
        const auto [last, first] = std::ranges::minmax(army, {}, &objUnit::x);
        if (get_dd(*last, *first) < squared(kCloseRanks)) return false;
        carry(*last, first->position() - Point{kCloseRanks / 2, 0});
        return true;
    }

    // A hero waits at the castle until he is moved, and would rather not go alone.
    bool sendHero() {
        const Units& army = field_.units.alliesOf(_player_gid);
        const auto waits = [](const objUnit* unit) { return unit->_act == Act::none; };
        const auto hero = std::ranges::find_if(army, waits);
        const bool escorted = std::ssize(army) - std::ranges::count_if(army, waits) >= kHeroEscort;
        if (hero == army.end() || (!escorted && field_.level_obj.time < kHeroPatience)) return false;
        carry(**hero, rallyPoint(field_, kHeroStandOff));
        return true;
    }

    // As far as the screen reaches.
    void carry(const objUnit& unit, Point to) {
        const Point from = bringIntoView(unit.position());
        driver_.drag(from, withinReach(field_.game_mc.localToContent(to)));
    }

    // Scrolls until the point of the field is near the middle, and gives its place on the screen.
    Point bringIntoView(Point onField) {
        const double offCentre = field_.game_mc.localToContent(onField).x - game_.W / 2;
        const int swipes = static_cast<int>(std::abs(offCentre) / (game_.W / 4));
        const Point sky{game_.W / 2, 1}; // no unit stands there to be picked up
        for (int i = 0; i < swipes; ++i)
            driver_.drag(sky, sky - Point{offCentre / swipes, 0});
        return withinReach(field_.game_mc.localToContent(onField));
    }

    Point withinReach(Point onScreen) const {
        return {std::clamp(onScreen.x, 0.0, game_.W),
                std::clamp(onScreen.y, kClearTop * game_.H, kClearBottom * game_.H)};
    }

    Driver& driver_;
    Game& game_;
    Field& field_;
    Hud& hud_;
};

screenGame* runningBattle(Driver& driver) {
    return driver.exited() ? nullptr : dynamic_cast<screenGame*>(driver.game().director.getCurrHandler());
}

} // namespace

LevelObj autoplay(Driver& driver, Millis limit) {
    if (!driver.waitUntil([&] { return runningBattle(driver) != nullptr; }))
        throw std::invalid_argument("no battle is running");
    LevelObj record;
    for (Millis played = 0; screenGame* battle = runningBattle(driver); played += kGestureTime) {
        record = battle->field.level_obj;
        if (played >= limit) return record;
        if (battle->isLoaded() && !battle->field.hasEnded()) Commander(driver, *battle).act();
        driver.wait(kGestureTime);
    }
    return driver.game().progress.get_login_obj_last().value_or(record);
}

} // namespace dunmarrow
