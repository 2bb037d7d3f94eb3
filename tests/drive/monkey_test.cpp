/*
 * Lets a monkey press and tap at random in a dozen builds and profiles, and checks after each
 * round that nothing is lost, no resource is missing and wins do not fall. Between rounds
 * carryElsewhere moves the game on: into a battle, to another screen, through a restart, or out of
 * the current screen by random input alone. Player and monkey share one seeded stream of chance,
 * so a run can be repeated from its seed. The done counter adds up the events of rounds and
 * searches and ends the test.
 */
#include "battle/field/field.hpp"
#include "drive/autoplay.hpp"
#include "drive/monkey.hpp"
#include "host/host.hpp"
#include "services/game.hpp"
#include "support/tour.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

constexpr long kEventsInARound = 100;
constexpr long kEventsToFindAWayOut = 6000;
// No screen opens these, and they follow neither a controller nor a resize.
constexpr auto kSideScenes =
    std::to_array<std::string_view>({"screenOptions", "screenAbility", "screenShop", "screenArena", "screenGameOver"});

// The name serves as test name, as part of the seed and in the file name of a screenshot, so it
// must be unique and fit for a test name.
struct Outing {
    std::string name;
    BuildTarget target;
    std::string profile;
};

void PrintTo(const Outing& outing, std::ostream* out) {
    *out << outing.name;
}

// For a longer or another run: DUNMARROW_MONKEY_EVENTS=50000 DUNMARROW_MONKEY_SEED=2 drive_tests
long setting(const char* name, long otherwise) {
    const char* text = std::getenv(name);
    // Text that is not a number counts as 0, as atol has it.
    return text ? std::atol(text) : otherwise;
}

// The monkey alone would need days to win a battle or to afford a hero, so between its rounds it is carried about.
class MonkeyTest : public testing::TestWithParam<Outing> {
protected:
    // Static because it runs while the player member is being initialised, before the fixture is
    // complete.
    static Scenario scenario() {
        Scenario scenario{.documents = {{"user03", sampleProfile(GetParam().profile)}}};
        scenario.setup.target = GetParam().target;
        // Adding the hash of the name gives each build its own run from the same seed number.
        scenario.setup.seed =
            static_cast<std::uint64_t>(setting("DUNMARROW_MONKEY_SEED", 1)) + std::hash<std::string>{}(GetParam().name);
        return scenario;
    }

    void carryElsewhere() {
        // In a running battle 85 of 100 calls stay with it; the rest fall through to the choices
        // below, which may leave it halfway.
        if (Field* field = runningField(player); field && random.uniform() < 0.85) return helpInBattle(*field);
        // Of twelve equal chances two start a battle and five, 7 to 11, look for a way out.
        switch (random.between(0, 11)) {
        case 0:
        case 1: return startBattle();
        case 2: return player.scene(random.pick(kSideScenes));
        case 3: return openCityWindow(player, random.pick(kCityWindows));
        case 4: return startAgain();
        case 5: return player.game().progress.money_add(random.between(0, 3000));
        case 6: return player.scene(random.uniform() < 0.2 ? "ScreenMore" : "screenMap");
        default: return findAWayOut();
        }
    }

    void helpInBattle(Field& field) {
        // Four of the seven values, 3 to 6, reach the autoplay below.
        switch (random.between(0, 6)) {
        case 0: return endBattle(player, random.uniform() < 0.7);
        case 1: return startAgain();
        case 2: return findAWayOut();
        default: break;
        }
        // The monkey may have left the battle paused, and autoplay needs it running.
        resumeBattle(player);
        field.player_obj.setPoints(random.between(0, 9000));
        autoplay(player, 30'000);
    }

    void startBattle() {
        const Levels& maps = player.game().content.maps;
        // The number of wins is the index of the furthest level to try: with 3 wins it picks among
        // 0 to 3, and the cap keeps a finished profile inside the list.
        const int open = std::min(player.game().progress.login_obj_get_wins(), static_cast<int>(maps.size()) - 1);
        player.battle(maps[static_cast<std::size_t>(random.between(0, open))].tag, random.between(1, kMaxDifficulty));
    }

    // After an exit or a power cut, on another day.
    void startAgain() {
        if (random.uniform() < 0.7) player.exit();
        // Set before the restart; the day is drawn freely, so the clock may also jump back.
        player.setup.date = fmt::format("2027-03-{:02}T12:00:00", random.between(1, 31));
        player.restart();
    }

    // With no more than this device has: a controller or a touch screen.
    void findAWayOut() {
        const std::string start = player.sceneName();
        // These are left by a direct jump, so they are never reported as dead ends.
        if (std::ranges::count(kSideScenes, start) > 0) return player.scene("screenCity");
        Monkey monkey(player, random);
        long events = 0;
        for (; events < kEventsToFindAWayOut && !player.exited() && player.sceneName() == start; ++events)
            monkey.act(player.game().options.options_console ? Monkey::Hands::keys : Monkey::Hands::fingers);
        monkey.letGo();
        // The search counts towards the total, so a long one can use up the default 1500 events by
        // itself.
        done += events;
        // Stopping short of the limit means that the scene changed or the game was exited.
        if (events < kEventsToFindAWayOut) return;
        const std::string shot = testing::TempDir() + "dead_end_" + GetParam().name + ".png";
        player.shot(shot);
        ADD_FAILURE() << "there is no way out of " << start << ": see " << shot;
    }

    Player player{scenario()};
    // Must stay below player, whose seed it takes: members are initialised in the order they are
    // declared.
    Random random{player.setup.seed};
    long done = 0;
};

TEST_P(MonkeyTest, BreaksNothingAndIsNeverStuck) {
    int wins = 0;
    // The first failure ends the run, so the state that caused it is not played over.
    while (done < setting("DUNMARROW_MONKEY_EVENTS", 1500) && !HasFailure()) {
        player.monkey(kEventsInARound);
        done += kEventsInARound;
        if (random.uniform() < 0.05) player.draw();
        checkNothingIsLost(player);
        EXPECT_THAT(player.missing(), testing::IsEmpty());
        // With no scene there is nothing to compare or to leave, so the monkey simply goes on.
        if (player.exited() || player.sceneName().empty()) continue;

        // Stores the new count and hands back the last one. As wins lives outside the loop, the
        // comparison also spans restarts and power cuts.
        const int winsBefore = std::exchange(wins, player.game().progress.login_obj_get_wins());
        if (!GetParam().target.debug) { // cheats may do either
            EXPECT_GE(wins, winsBefore);
            EXPECT_GE(player.game().progress.login_obj_get_money(), 0);
        }
        carryElsewhere();
    }
    RecordProperty("events", static_cast<int>(done));
}

using enum Build;
using enum Publisher;

// A bare pair gives build and publisher; fields that are not named keep their defaults.
INSTANTIATE_TEST_SUITE_P(Builds, MonkeyTest,
                         testing::ValuesIn(std::vector<Outing>{
                             {"android_new", {android, morrow}, "new"},
                             {"android_adverts", {android, pinehollow}, "middle"},
                             {"ios_finished", {ios, rezudazere}, "finished"},
                             {"amazon_simulator", {.build = amazon, .simulator = true}, "middle"},
                             {"ouya_new", {ouya, rezudazere}, "new"},
                             {"xiaomi_middle", {xiaomi, morrow}, "middle"},
                             {"gamestick_finished", {gamestick, zestwood}, "finished"},
                             {"win32_new", {win32, lantry}, "new"},
                             {"ios_debug", {.build = ios, .debug = true}, "middle"},
                             {"ouya_debug", {.build = ouya, .debug = true}, "new"},
                             {"mac_editor", {.build = mac, .editor = true}, "finished"},
                             {"android_debug_editor", {.debug = true, .editor = true}, "middle"},
                         }),
                         [](const auto& outing) { return outing.param.name; });

} // namespace
} // namespace dunmarrow
