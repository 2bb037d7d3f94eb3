/*
 * Plays the real game on one file of a given kind. Each play function stores the file under the
 * name by which the game reads it, starts a `Visitor` with it, and leads that player through the
 * screens concerned. `Visitor` derives every choice from a hash of the file: the build, whether to
 * draw, how a battle ends. A play function returns normally when the game copes, and lets
 * exceptions through when it does not. The table at the end gives each function the name by which
 * it is chosen.
 */
#include "fuzz/targets.hpp"

#include "battle/field/field.hpp"
#include "drive/autoplay.hpp"
#include "engine/error.hpp"
#include "engine/xml_json.hpp"
#include "host/host.hpp"
#include "services/game.hpp"
#include "support/tour.hpp"

namespace dunmarrow {
namespace {

using Files = std::map<std::string, std::string>;

constexpr int kDrawEvery = 8; // drawing costs more than all the rest
const std::string kOwnId = "100000000001";
const std::string kFriendId = "100000000002"; // the best friend of the profile "middle"
const std::string kToday = R"({"year": 2027, "yday": 64})";

// A game that has reached its menu. The files decide all chance, so that a failure can be repeated from them alone.
class Visitor : public Player {
public:
    // The hash becomes the seed of the whole scenario, and the constructor returns only once the
    // menu is there.
    Visitor(const std::string& file, Files files, std::initializer_list<BuildTarget> builds)
        : Player(scenarioFor(std::hash<std::string>{}(file), std::move(files), builds)) {
        waitFor("screenMenu");
    }

    void look() {
        wait(300);
        // Each choice uses other digits of the seed, so that they vary apart from each other. Seed
        // 1634 gives 16 % 8 = 0 and draws; 1234 gives 12 % 8 = 4 and does not. A file is therefore
        // drawn at every look or at none.
        if (setup.seed / 100 % kDrawEvery == 0) draw();
    }

    void visit(std::string_view moduleName, long events) {
        // The random events of an earlier visit may have left the game.
        if (exited()) restart();
        while (host().services().store.isAsking()) // the game stands still for that long
            press(Key::back);
        scene(moduleName);
        look();
        monkey(events);
    }

    void visitWindow(std::string_view name) {
        openCityWindow(*this, name);
        look();
        monkey(4);
    }

    // The battle that is running, with silver for whatever autoplay would like, and its results.
    void fight(Millis time) {
        // Without a battle the next line would follow a null pointer, so a failure to load one is
        // reported here.
        if (!waitUntil([&] { return runningField(*this) != nullptr; })) throw std::runtime_error("no battle loads");
        runningField(*this)->player_obj.setPoints(5000);
        autoplay(*this, time);
        look();
        // The game is sent to the background and back in mid-battle, and must come out of it with
        // everything it had.
        suspend();
        resume();
        checkNothingIsLost(*this);
        // True for three seeds in four: 5321 gives 5 % 4 = 1, while 4321 gives 0.
        endBattle(*this, setup.seed / 1000 % 4 != 0);
        look();
        monkey(10);
    }

private:
    static Scenario scenarioFor(std::uint64_t seed, Files files, std::initializer_list<BuildTarget> builds) {
        // `try_emplace` leaves a name alone that is already there, so the file under test is never
        // replaced by these defaults.
        files.try_emplace("user03", sampleProfile("middle"));
        files.try_emplace("player.id", kOwnId);
        Scenario scenario{.documents = std::move(files)};
        scenario.setup.seed = seed;
        scenario.setup.size = {854, 480};
        // The list of builds must not be empty. With two builds, an even seed takes the first and
        // an odd one the second.
        scenario.setup.target = builds.begin()[seed % builds.size()];
        return scenario;
    }
};

void playProfile(const std::string& file) {
    Visitor player(file, {{"user03", file}}, {{Build::ios}, {Build::ouya}});
    player.visit("screenMap", 15);
    for (const std::string_view window : kCityWindows)
        player.visitWindow(window);
    player.visit("screenAbility", 4);
    player.visit("screenShop", 4);
    // No random events here, since `fight` needs the battle that this screen loads.
    player.visit("screenGame", 0);
    player.fight(8000);
    checkNothingIsLost(player);
}

void playBattleSave(const std::string& file) {
    Visitor player(file, {{"tempsave", file}}, {{Build::ios}});
    // The game's own check foretells what the play button must do: an accepted save has to lead to
    // a battle, a refused one to the city.
    const bool resumable = player.game().hooks.checkBattleSave(file).has_value();
    player.tapImage("btn_play");
    if (resumable)
        player.fight(10'000);
    else
        player.waitFor("screenCity");
}

void playSettings(const std::string& file) {
    Visitor player(file, {{"settings", file}, {"lang.settings", file}}, {{Build::ios}, {Build::ouya}});
    player.visit("screenOptions", 10);
    player.visit("screenMenu", 10);
}

void visitMoreGames(const std::string& file, Files files) {
    // Today's date is only a default; `playMoreGamesCache` also puts the file under test in its
    // place.
    files.try_emplace("moredate", kToday);
    Visitor player(file, std::move(files),
                   {{Build::android, Publisher::rezudazere}, {Build::ouya, Publisher::rezudazere}});
    player.game().moreGames.getBanner(*player.game().director.getCurrHandler());
    player.look();
    player.visit("ScreenMore", 10);
}

void playMoreGamesCache(const std::string& file) {
    visitMoreGames(file, {{"morexml", file}});
    visitMoreGames(file, {{"moredate", file}});
}

// The list reaches the game as the cache that a download of it would have left.
void playMoreGamesList(const std::string& file) {
    std::string cache;
    try {
        cache = xmlToJson(parseXml(file, "list"));
    } catch (const DataError&) {
        // A list that is refused as bad data would leave no cache, so there is no game to start.
        return;
    }
    visitMoreGames(file, {{"morexml", cache}});
}

void playMoreGamesPicture(const std::string& file) {
    const xml_node list = parseXml(
        R"(<list><games><game name="A" img="a.png" banner="a.png" android="market://a" ouya="ouya://a"/></games></list>)",
        "list");
    // The list is sound and names one picture for both image and banner; the bytes of that picture
    // are what is tested.
    visitMoreGames(file, {{"morexml", xmlToJson(list)}, {"a.png", file}});
}

void playNetwork(const std::string& file) {
    Visitor player(file, {{"network/" + kOwnId + ".json", file}, {"network/" + kFriendId + ".json", file}},
                   {{Build::ios}, {Build::android}});
    player.wait(2000);
    player.game().network.showLeaderboards();
    player.game().network.showAchievements();
    // One round for each of the two dialogs asked for above: look at it, then close it.
    for (int dialog = 0; dialog < 2; ++dialog) {
        player.look();
        player.press(Key::back);
    }
    player.visitWindow(kHeroesGuild);
    player.visit("screenGame", 0);
    player.fight(3000);
}

constexpr FuzzTarget kTargets[] = {
    {"profile", playProfile},
    {"battle_save", playBattleSave},
    {"settings", playSettings},
    {"more_games_list", playMoreGamesList},
    {"more_games_cache", playMoreGamesCache},
    {"more_games_picture", playMoreGamesPicture},
    {"network", playNetwork},
};

} // namespace

// The table lasts as long as the program, so callers may keep pointers to its entries.
std::span<const FuzzTarget> fuzzTargets() {
    return kTargets;
}

} // namespace dunmarrow
