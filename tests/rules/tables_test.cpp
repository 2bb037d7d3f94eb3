/*
 * Feeds small pieces of XML and text to the readers of the game's tables and checks what they make
 * of defaults, odd input and mistakes. gameData() and oneLevel() wrap a fragment in the least
 * document that its reader accepts, so each test shows just the part that matters. Mistakes must
 * raise a DataError that names the file and the entry, since that message is what leads to the
 * faulty line. The build switches and the unit catalogue, which need no input file, are checked
 * here too.
 */
#include "engine/error.hpp"
#include "engine/xml.hpp"
#include "rules/build_switches.hpp"
#include "rules/content.hpp"
#include "rules/unit_catalogue.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The name "test" is for the parser alone; errors in the entries themselves name data/data.xml.
GameData gameData(const std::string& items, const std::string& buildings = "") {
    return readGameData(
        parseXml("<data><items>" + items + "</items><city/><buildings>" + buildings + "</buildings></data>", "test"));
}

// The attributes are there because a level needs them, and the tag "ford" is what error messages
// are expected to name.
Levels oneLevel(const std::string& elements) {
    return readLevels(
        parseXml("<maps><level tag='ford' x='1' y='2' lvl='3' w='900'>" + elements + "</level></maps>", ""));
}

TEST(BuildSwitches, FlagsFollowBuildAndPublisher) {
    using enum Build;
    using enum Publisher;
    // The words must stand in the order of the flags in the loop below, because they are joined in
    // that order and compared as one string.
    const std::tuple<Build, Publisher, std::string> cases[] = {
        {android, morrow, "network shop analytics"},
        {ios, pinehollow, "more network shop social analytics ads"},
        {amazon, rezudazere, "more shop social analytics"},
        {ouya, morrow, "shop console"},
        {gamestick, rezudazere, "more console analytics"},
        {android, zestwood, "analytics"},
        {win32, lantry, "desktop"},
    };
    for (const auto& [build, publisher, expected] : cases) {
        const BuildSwitches s({build, publisher});
        std::string on;
        for (const auto& [flag, name] : {std::pair{s.options_moregames, " more"},
                                         {s.options_gamecenter, " network"},
                                         {s.options_shop_enabled, " shop"},
                                         {s.options_twitter, " social"},
                                         {s.options_console, " console"},
                                         {s.options_desctop, " desktop"},
                                         {s.options_analytic, " analytics"},
                                         {s.options_ads, " ads"}})
            if (flag) on += name;
        EXPECT_EQ(on, " " + expected) << buildName(build) << ", " << publisherName(publisher);
    }
}

TEST(UnitCatalogue, UidsThatProfilesStoreNeverMove) {
    // Profiles refer to units by these numbers, so a new unit must not shift the existing ones.
    // Numbers outside the catalogue give null and no error, as a stored file may hold anything.
    EXPECT_EQ(get_unit_data_by_uid(7)->id, "garpy");
    EXPECT_EQ(get_unit_data_by_uid(42)->id, "skeletmage");
    EXPECT_EQ(unitData(UnitType::succubus).id, "succubus");
    EXPECT_EQ(findUnit("magic_camouflage")->type, UnitType::magic_camouflage);
    EXPECT_EQ(get_unit_data_by_uid(43), nullptr);
    EXPECT_EQ(get_unit_data_by_uid(0), nullptr);
}

TEST(GameData, SpellsGrowWithTheirLevel) {
    // The action gives range, targets and power, and actionlvl is added for each level above the
    // first: at level 3 that is 3 + 2 * 1 = 5 targets and 40 + 2 * 20 = 80 power. Level 0 counts
    // as level 1. The second entry of the same name must not hide the first.
    const GameData data = gameData("<i type='zap' cast='9' action='180,3,40,0' actionlvl='0,1,20,0'/><i type='zap'/>");
    const ItemEntry& zap = *data.get_xml_item("zap");
    EXPECT_EQ(zap.range, 180);
    EXPECT_EQ(zap.valuesAt(3).targets, 5);
    EXPECT_EQ(zap.valuesAt(3).power, 80);
    EXPECT_EQ(zap.valuesAt(0).power, 40);
}

TEST(GameData, BuildingDefaultsDependOnEachOther) {
    // The tower doesn't mention passive and gets it, and its taxreg of 2 is read as 0. The keep
    // has 666 hit points, which makes it scenery, and its explicit passive of 0 is respected all
    // the same.
    const GameData data = gameData("", R"(<b type="tower" hp="1" colr="1" dmg="5" range="9" reload="9" taxreg="2"/>
        <b type="keep" hp="666" colr="1" dmg="5" range="9" reload="9" passive="0"><s type="idle" val="glow"/></b>)");
    EXPECT_TRUE(data.findBuilding("tower")->passive);
    EXPECT_EQ(data.findBuilding("tower")->taxreg, 0);
    EXPECT_FALSE(data.findBuilding("keep")->passive);
    EXPECT_TRUE(data.findBuilding("keep")->scenery);
    EXPECT_EQ(data.findBuilding("keep")->findState("idle")->val, "glow");
}

TEST(GameData, ABadEntryIsNamed) {
    // In turn: a word for a number, a fraction for a whole number, a cast without its action, and
    // a bad part within a list.
    for (const std::string attributes : {"cost='cheap'", "max='1.5'", "cast='1'", "cast='1' action='1,2,x,4'"})
        EXPECT_THAT([&] { gameData("<item type='zap' " + attributes + "/>"); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("data/data.xml"), HasSubstr("\"zap\""))));
}

TEST(Levels, NowhereCutsThePathAndPerhapsTheSuccession) {
    const Levels levels = readLevels(parseXml(R"(<maps>
        <l tag="a" x="0" y="0" lvl="0" w="1" nowhere="0" undeads="no" animals="no"/>
        <l tag="b" x="0" y="0" lvl="0" w="1" nowhere="1"/>
        <l tag="c" x="0" y="0" lvl="0" w="1" parent="a"/></maps>)",
                                              ""));
    // The mere presence of nowhere cuts the path, even with 0, but the level still leads on to b.
    // With 1, as on b, the succession ends as well, although c follows in the file.
    EXPECT_FALSE(levels[0].pathToNext);
    EXPECT_EQ(levels[0].next_map, "b");
    EXPECT_EQ(levels[1].next_map, "");
    // A level with a parent gets this type without stating one.
    EXPECT_EQ(levels[2].type, 3);
    EXPECT_TRUE(levels[0].undeads);
    EXPECT_FALSE(levels[0].animals);
}

TEST(Levels, ElementsKeepTheirOrderAndUnknownOnesAreIgnored) {
    const CampaignLevel level = oneLevel(R"(
        <node id="a" x="0" y="0" neighbors="b,,a,"/><node id="b" x="1" y="1" neighbors=""/><weather/>
        <building type="den" gid="1" x="5" y="6" ondead="summonmass,orc" onrepairing="summon,zombe"/>
        <command type="dance"/><command type="destroy_all_houses"/><hero type="trol" gid="1" lvl="4" x="0" y="0"/>)")
        [0];
    // Empty parts between commas are dropped, and a node may name one that comes later in the
    // file.
    EXPECT_THAT(level.nodes[0].neighbors, ElementsAre("b", "a"));
    // Nodes are kept apart, and the unknown element and the unknown command leave no gap:
    // building, command and hero remain, in that order. A hero is stored as a LevelUnit.
    ASSERT_EQ(level.elements.size(), 3u);
    EXPECT_EQ(onDeadText(*std::get<LevelBuilding>(level.elements[0]).ondead), "summonmass,orc");
    EXPECT_EQ(std::get<LevelBuilding>(level.elements[0]).onrepairing, UnitType::zombe);
    EXPECT_EQ(std::get<LevelCommand>(level.elements[1]).type, LevelCommand::Type::destroy_all_houses);
    EXPECT_EQ(std::get<LevelUnit>(level.elements[2]).lvl, 4);
}

TEST(Levels, ABadElementIsRefusedByName) {
    // These two buildings exist so that a fragment fails for its own mistake and not for want of
    // them.
    const GameData data = gameData("", "<b type='castle' hp='1' colr='1'/><b type='house' hp='1' colr='1'/>");
    const std::pair<std::string, std::string> cases[] = {
        {"<unit type='unicorn' gid='1' x='0' y='0'/>", "unknown unit type \"unicorn\""},
        {"<unit type='orc' gid='1' x='0'/>", "<unit> \"orc\": \"y\" is missing"},
        {"<hero type='sheep' gid='1' lvl='1' x='0' y='0'/>", "<hero> \"sheep\""},
        {"<node id='a' x='0' y='0' neighbors='z'/>", "<node> \"a\": unknown node \"z\""},
        {"<enemypath start='a' stop='b'/>", "<enemypath>: unknown node \"a\""},
        {"<building type='house' gid='1' x='0' y='0' ondead='explode,orc'/>", "explode,orc"},
        {"<building type='palace' gid='1' x='0' y='0'/>", "<building> \"palace\""},
    };
    // Reading and checking are both inside the call. An unknown building can only be found by the
    // second, since readLevels() doesn't see the building table.
    for (const auto& [element, problem] : cases)
        EXPECT_THAT([&] { checkLevelBuildings(oneLevel(element), data); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("data/maps.xml: level \"ford\""), HasSubstr(problem))));
}

TEST(Perks, LinesBecomeTypedEffects) {
    using Kind = PerkEffect::Kind;
    // Two perks come out of this. A line with two columns is skipped, and so is one with a double
    // dash anywhere in it, even when its columns are complete. The carriage return must not spoil
    // the last column.
    const PerkTable perks = load_perks("-- heading\nShort\tdmg:1\nOdd\tdmg:1--\t2\t0\n"
                                       "King's Guard\ts:10,armor:5,any:dodge;15,spell:slow,luck:3,bare\t2/4\t1\r\n"
                                       "Classless\tdmg:1\t3\n");
    ASSERT_EQ(perks.size(), 2u);
    // The id is made from the name: lower case, with the apostrophe dropped and the space turned
    // into an underscore.
    EXPECT_EQ(perks[0].id, "kings_guard");
    EXPECT_THAT(perks[0].lvls_arr, ElementsAre(2, 4));
    std::vector<Kind> kinds;
    for (const PerkEffect& effect : perks[0].arr)
        kinds.push_back(effect.kind);
    // Five effects from six parts: the unknown "luck" is kept as such, while "bare", which has no
    // colon, is dropped.
    EXPECT_THAT(kinds, ElementsAre(Kind::multiply, Kind::add, Kind::aura, Kind::spell, Kind::unknown));
    EXPECT_EQ(perks[0].arr[2].stat, Stat::dodge);
    EXPECT_EQ(perks[0].arr[2].value, 15);
    EXPECT_TRUE(perks[0].suits(CLASS_WARRIOR));
    EXPECT_FALSE(perks[0].suits(CLASS_RANGER));
    // Uids count the perks that were kept, not the lines.
    EXPECT_EQ(perks[1].uid, 2);
    // A perk without a class column suits nobody, not even a hero without a class.
    EXPECT_FALSE(perks[1].suits(CLASS_NONE));

    // An unknown stat is tolerated, but a value that is no number is an error, reported under the
    // perk's id.
    EXPECT_THAT([] { load_perks("Bad\tdmg:much\t2\t0"); }, ThrowsMessage<DataError>(HasSubstr("\"bad\"")));
}

} // namespace
} // namespace dunmarrow
