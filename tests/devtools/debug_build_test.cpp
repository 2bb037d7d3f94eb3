/*
 * Covers the tools that a debug build adds: the profiler, the border for televisions, the exports
 * of data, units and untranslated texts, the finger marks and the instant win. Each test sets up a
 * scenario, starts a player with it and then reads what the screen shows or which documents were
 * written. The last test runs the shipped build through similar steps and expects no trace of
 * them.
 */
#include "engine/files.hpp"
#include "engine/strings.hpp"
#include "engine/xml_json.hpp"
#include "services/game.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

using namespace testing;

// Tests add their documents and resources to the result before they build the player, since the
// start already reads them.
Scenario debugBuild(Build build = Build::android) {
    return {.setup = {.target = {.build = build, .debug = true}}, .documents = {}, .resources = {}};
}

std::vector<std::string> labels(const Player& player) {
    std::vector<std::string> all;
    for (const Seen& text : player.texts())
        all.push_back(text.name);
    return all;
}

// Where the circles of this radius show on the screen.
std::vector<Point> circles(Player& player, double radius) {
    std::vector<Point> places;
    player.game().stage.forEachVisible([&](const Drawable& node, const Transform& toScreen, double) {
        // Circles are told apart by size alone: a radius of 8 matches a width of exactly 16. The
        // place is the node's own origin carried to the screen.
        if (node.kind() == NodeKind::circle && node.width() == 2 * radius) places.push_back(toScreen.apply(Point{}));
    });
    return places;
}

constexpr double kMarkerRadius = 8;

void startFirstBattle(Player& player) {
    player.scene("screenGame");
    player.wait(1000);
}

TEST(DebugBuild, ProfilerMeasuresOnceASecondAndKeepsTheHighestFigures) {
    Player player(debugBuild());
    player.wait(900);
    // The first measurement comes after a full second, so at 900 ms the labels still hold their
    // placeholders.
    EXPECT_THAT(labels(player), AllOf(Contains("---").Times(2), Not(Contains(StartsWith("fps")))));

    startFirstBattle(player);
    player.wait(1000);
    // Leaves the battle for the menu so that the current node count falls below the highest one;
    // otherwise the two figures could be equal.
    player.scene("screenMenu");
    player.wait(2000);
    const std::vector<std::string> shown = labels(player);
    EXPECT_THAT(shown, IsSupersetOf({MatchesRegex("fps: 60"), MatchesRegex("core: [0-9]+/[0-9]+"),
                                     MatchesRegex("tex: [0-9]+/[0-9]+"), MatchesRegex("L: [0-9]+/[0-9]+")}));
    const auto nodes = std::ranges::find_if(shown, [](const std::string& text) { return text.starts_with("G: "); });
    ASSERT_NE(nodes, shown.end());
    // Cuts off the three characters of the prefix: "G: 120/340" becomes 120 now and 340 at most.
    const auto figures = string_split(nodes->substr(3), "/");
    EXPECT_LT(std::stoi(figures.at(0)), std::stoi(figures.at(1))) << "a battle has more nodes than the menu";
}

TEST(DebugBuild, BorderCoversWhatATelevisionCutsOffAndStaysOnTop) {
    Player player(debugBuild(Build::gamestick));
    player.scene("screenMenu");
    player.resize({1920, 1080});
    player.wait(1000);
    // A change of scene adds new nodes to the stage, and the border must still be the last child,
    // which is drawn on top.
    player.scene("screenMap");

    Game& game = player.game();
    ASSERT_EQ(game.stage.root().children().back().get(), game.director.border.get());
    double area = 0;
    for (const auto& band : static_cast<Group&>(*game.director.border).children())
        area += band->width() * band->height();
    const double sg = game.scaleGraphics;
    // The bands must add up to the screen less its inner part. At a scale of 1 that is 1920 * 1080
    // - 1860 * 1040 = 139200. Bands that overlapped at the corners would give a larger sum.
    EXPECT_NEAR(area, 1920 * 1080 - (1920 - 60 * sg) * (1080 - 40 * sg), 0.01);
    EXPECT_NEAR(game.director.border->contentWidth(), 1920, 0.01);
    EXPECT_NEAR(game.director.border->contentHeight(), 1080, 0.01);
}

TEST(DebugBuild, ExportsTheGameDataQuotedSoThatItReadsBack) {
    std::string data = Resources(DUNMARROW_ASSETS).require(kGameDataFile);
    // Six characters on from the start of the tag is just before its closing bracket, so the note
    // becomes an attribute of items. It holds both kinds of quote, which the export has to escape.
    data.insert(data.find("<items>") + 6, R"( note="the king's &quot;own&quot;")");
    Scenario scenario = debugBuild();
    scenario.resources = {{std::string(kGameDataFile), data}};
    Player player(scenario);
    player.waitFor("screenMenu");

    const auto lines = string_split(player.documents.read("temp_data.xml"), "\r");
    ASSERT_THAT(lines, ElementsAre("local obj = {};", AllOf(StartsWith("obj.data_str='"), EndsWith("';")),
                                   "obj.maps_str='null';", "obj.perks_str='[]';", "return obj;"));
    std::string json;
    // Undoes the quoting of the string: a backslash is dropped and the character after it taken as
    // it is, so only a bare quote ends the loop.
    for (std::size_t i = lines[1].find('\'') + 1; lines[1][i] != '\''; ++i)
        json += lines[1][i] == '\\' ? lines[1][++i] : lines[1][i];
    const auto tree = xmlFromJson(json);
    ASSERT_TRUE(tree);
    const xml_node& items = *get_xml_by_cname(*tree, "items");
    EXPECT_THAT(items.find("note"), Pointee(Eq("the king's \"own\"")));
    const auto spell = std::ranges::find_if(items.child, [](const xml_node& item) { return item.find("action"); });
    // An item with an action gets its range from the first field of it: an action of "120,5" must
    // export a range of 120.
    EXPECT_THAT(spell->find("range"), Pointee(Eq(string_split(*spell->find("action"), ",").front())));
}

TEST(DebugBuild, DumpsTheCatalogueWithATestTypeThatTheGameCannotFind) {
    Player player(debugBuild());
    player.waitFor("screenMenu");
    const auto lines = string_split(player.documents.read("units_data.xml"), "\r");
    // Two lines come first, then the 42 units at 2 to 43, the test type at 44, four more entries
    // from 45 and three closing lines, 52 in all.
    ASSERT_EQ(lines.size(), 2 + 42 + 1 + 4 + 3);
    EXPECT_THAT(lines[2], StartsWith("<unit uid='1' id='giant_rat' sprite_id='giant_rat' dmg='14' "));
    EXPECT_THAT(lines[44], StartsWith("<unit uid='43' id='pirate' "));
    EXPECT_THAT(lines[45], StartsWith("<unit id='sheep' "));
    // The test type stands in the dump alone; neither its id nor its uid finds it in the game.
    EXPECT_EQ(findUnit("pirate"), nullptr);
    EXPECT_EQ(get_unit_data_by_uid(43), nullptr);
}

TEST(DebugBuild, ListsUntranslatedTextsAtEverySwitchAndAtStartUp) {
    Scenario scenario = debugBuild();
    scenario.resources = {{"data/lang_en.xml", R"(<lang play="Play" a="First" a1="Second" heading="" B="Big"/>)"},
                          {"data/lang_ru.xml", R"(<lang play="Играть"/>)"}};
    // The one translated key is left out, and so is the heading, whose English text is empty.
    const std::string expected = "B=\"Big\"\ra1=\"Second\"\ra=\"First\"";
    Player player(scenario);
    player.waitFor("screenMenu");
    EXPECT_FALSE(player.documents.has("lang_un_en.txt"));

    player.game().language.setLanguage("ru");
    EXPECT_EQ(player.documents.read("lang_un_ru.txt"), expected);
    // Emptied first, so that the check after the restart can pass only if the start writes the
    // list again.
    player.documents.write("lang_un_ru.txt", "");
    player.restart();
    EXPECT_EQ(player.documents.read("lang_un_ru.txt"), expected);
}

TEST(DebugBuild, MarksEachFingerOnTheBattlefieldAndCanWinAtOnce) {
    Scenario scenario = debugBuild();
    // With these lessons done, no tutorial takes the touches meant for the battlefield.
    scenario.documents = {{"user03", R"({"items": {"tutorial1": 1, "tutorial2": 1, "tutorial_drag": 1}})"}};
    Player player(scenario);
    startFirstBattle(player);
    player.down({700, 400}, 1);
    player.down({900, 300}, 2);
    player.move({700, 450}, 1);
    player.up({900, 300}, 2);
    // The first finger's mark has followed it to 450, and lifting the second finger took away only
    // its own.
    EXPECT_THAT(circles(player, kMarkerRadius), ElementsAre(FieldsAre(DoubleNear(700, 0.01), DoubleNear(450, 0.01))));
    player.up({700, 450}, 1);
    EXPECT_THAT(circles(player, kMarkerRadius), IsEmpty());

    player.tapImage("btnMap.png");
    player.waitFor("screenLevelOver");
    EXPECT_EQ(player.game().progress.login_obj_get_wins(), 1);
}

TEST(ShippedBuild, ShowsAndWritesNoneOfTheTools) {
    Player player;
    player.waitFor("screenMenu");
    // In a debug build this switch would write a list of untranslated texts, which the search
    // through the documents at the end would find.
    player.game().language.setLanguage("ru");
    player.scene("screenCity");
    // Longer than the second that the profiler needs for its first figures.
    player.wait(1500);
    EXPECT_THAT(labels(player), Each(Not(ContainsRegex("^(fps: |---|loading |attack,)"))));
    EXPECT_FALSE(player.game().director.border);

    startFirstBattle(player);
    player.down({700, 400});
    EXPECT_THAT(circles(player, kMarkerRadius), IsEmpty());
    EXPECT_FALSE(player.findImage("image/editor/"));
    EXPECT_FALSE(player.findImage("btnMap.png"));
    // Closes the game before the folder is read, so that files written on leaving are seen too.
    player.exit();
    for (const auto& file : std::filesystem::directory_iterator(player.documents.path()))
        EXPECT_THAT(file.path().filename().string(), Not(ContainsRegex("^(temp_data|units_data|lang_un_|de[lc])")));
}

} // namespace
} // namespace dunmarrow
