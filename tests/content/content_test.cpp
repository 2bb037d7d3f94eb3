// Everything that the levels, the game data and the perks name is there.
#include "battle/field/path_graph.hpp"
#include "kingdom/labels.hpp"
#include "kit/windows.hpp"
#include "services/game.hpp"
#include "support/player.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace dunmarrow {
namespace {

// Each test starts a game of its own and reads the shipped data through it. The helpers use
// EXPECT, so one run reports all missing pieces and not just the first.
class ShippedContent : public testing::Test {
protected:
    ShippedContent() {
        player.waitFor("screenMenu");
        // Art links are looked up in the tests, so loading has to be complete before the first
        // lookup.
        game.game_art.finishLoading();
    }

    void expectPicture(const std::string& path) { EXPECT_TRUE(game.stage.pictures.exists(path)) << path; }
    void expectText(const std::string& key) { EXPECT_TRUE(game.language.langObjEn().contains(key)) << key; }
    // An empty id stands for no animation and passes.
    void expectAnimation(const std::string& id) { EXPECT_TRUE(id.empty() || game.game_art.findLink(id)) << id; }

    void expectMessage(const LevelMessage& message) {
        expectPicture(fmt::format("image/face_{}.png", message.avatar));
        expectText(message.txt);
    }

    // A spell needs an item entry that can be cast and a text. Its own sound is optional as long
    // as the default one exists.
    void expectSpell(const std::string& id) {
        const ItemEntry* spell = data.get_xml_item(id);
        EXPECT_TRUE(spell && spell->cast) << id;
        expectText(id);
        EXPECT_TRUE(game.korviSoundsIns.sound_check("spell_" + id) || game.korviSoundsIns.sound_check("spell_default"));
    }

    // Has to stay above the two references, which are initialised from it in the order of
    // declaration.
    Player player;
    Game& game = player.game();
    const GameData& data = game.content.data_xml;
};

TEST_F(ShippedContent, LevelsFindTheirTextsAndPictures) {
    for (const CampaignLevel& level : game.content.maps) {
        SCOPED_TRACE(level.tag);
        expectText(level.tag);
        expectPicture("image/gui_map/" + level.ico);
        for (const LevelDecor& decor : level.decors)
            expectAnimation(decor.type);
        for (const LevelElement& element : level.elements) {
            // An element holds one of several kinds; those that are neither a message nor a
            // building are passed over.
            if (const auto* message = std::get_if<LevelMessage>(&element)) expectMessage(*message);
            const auto* building = std::get_if<LevelBuilding>(&element);
            if (!building) continue;
            if (building->ondeadmsg) expectMessage(*building->ondeadmsg);
            // Only a named state is looked up, so the building's entry is needed just for elements
            // that start in a special state.
            EXPECT_TRUE(building->state.empty() || data.findBuilding(building->type)->findState(building->state));
        }
    }
    EXPECT_TRUE(player.missing().empty()); // every sound is loaded at the start
}

TEST_F(ShippedContent, EveryEnemyPathHasARoute) {
    for (const CampaignLevel& level : game.content.maps) {
        SCOPED_TRACE(level.tag);
        // Built anew for each level from its own nodes, as paths refer to those.
        CPathFindGraf graph(level.nodes);
        // The first path is required, the second optional. An empty route means that the enemy
        // could not get from start to stop.
        EXPECT_TRUE(level.enemypath);
        for (const std::optional<EnemyPath>& path : {level.enemypath, level.enemypath2})
            EXPECT_TRUE(!path || !graph.findPath(path->start, path->stop).empty());
    }
}

TEST_F(ShippedContent, BattleBuildingsAndDecorsFindTheirArt) {
    for (const BuildingEntry& building : data.buildings) {
        for (const BuildingState& state : building.states)
            expectAnimation(state.val);
        // The castle has a picture for each level from 1 up. Other buildings need a still picture
        // only if they have no idle state, because the animation of that state was checked with
        // the rest above.
        if (building.type == "castle")
            for (int level = 1; level <= kMaxBuildingLevel; ++level)
                expectPicture(fmt::format("image/buildings/castle_{}.png", level));
        else if (!building.findState("idle"))
            expectPicture(fmt::format("image/buildings/{}.png", building.type));
        // Only towers have cast effects, and either may be empty.
        if (!building.tower) continue;
        expectAnimation(building.tower->castself);
        expectAnimation(building.tower->casttar);
    }
    for (const DecorEntry& decor : data.decors)
        expectAnimation(decor.type);
}

TEST_F(ShippedContent, TheCityFindsItsWares) {
    for (const CityEntry& building : data.city) {
        expectText(building.type);
        expectPicture(fmt::format("image/buildings/{}.png", building.type));
        expectPicture(buildingIconPath(game, building.type));
        // What a finished building gives may be nothing, a unit or an item; a name that is neither
        // is a mistake in the data.
        EXPECT_TRUE(building.onBuild.empty() || findUnit(building.onBuild) || data.get_xml_item(building.onBuild));
        for (const std::string& id : building.items) {
            const ItemEntry* item = data.get_xml_item(id);
            // Stops the test here, since the item is dereferenced below.
            ASSERT_TRUE(item) << id;
            expectText(id);
            expectText(id + "_desc");
            // Starts at 0, the icon of a ware not yet owned, so a ware with a maximum of 3 needs
            // four level icons to exist.
            for (int level = 0; level <= item->max; ++level)
                expectPicture(itemIconPath(id, level));
            if (item->cast) expectPicture(fmt::format("image/spellsIco/{}_1.png", id));
        }
    }
}

// The overview has six places around a building and roads between seven named ones; the building window raises a
// ware to twice the building's level, which stops at 3.
TEST_F(ShippedContent, TheCityFitsItsOverviewAndItsBuildingWindows) {
    constexpr std::size_t kItemPlaces = 6;
    // The roads of the overview need these seven by name, so renaming one in the data breaks it
    // even if the count stays the same.
    for (const char* type :
         {"castle", "warrior_guild", "ranger_guild", "wizard_guild", "blacksmith", "market", "library"})
        EXPECT_TRUE(data.findCityBuilding(type)) << type;
    for (const CityEntry& building : data.city) {
        SCOPED_TRACE(building.type);
        // The limits below count on this: with a top level of 3, a ware may go up to 6 and no
        // further, or its last levels could never be bought.
        EXPECT_EQ(building.lvlmax, kMaxBuildingLevel);
        EXPECT_LE(building.items.size(), kItemPlaces);
        for (const std::string& id : building.items) {
            const ItemEntry* item = data.get_xml_item(id);
            EXPECT_TRUE(item && item->max <= 2 * kMaxBuildingLevel) << id;
        }
    }
}

TEST_F(ShippedContent, UnitsAndPerksFindTheirTextsPicturesAndSpells) {
    for (const UnitData& unit : unitList()) {
        // The entry with uid 0 is no real unit and has no texts or pictures of its own.
        if (unit.uid == 0) continue;
        expectText(unit.id);
        expectText(unit.id + "_hint");
        expectPicture(unitIconPath(unit.id));
        // Only units that shoot name a bullet picture.
        if (!unit.bullet_art.empty()) expectPicture(unit.bullet_art);
        for (const std::string& effect : {unit.dmg_cast_self, unit.dmg_cast_self_ex, unit.dmg_cast_tar})
            expectAnimation(effect);
        for (const std::string& spell : unit.spells)
            expectSpell(spell);
    }
    for (const Perk& perk : game.content.perks) {
        expectText(perk.id);
        expectPicture(perkIconPath(perk.id));
        // Perk effects of other kinds name no spell, so only this kind is followed to its item,
        // text and sound.
        for (const PerkEffect& effect : perk.arr)
            if (effect.kind == PerkEffect::Kind::spell) expectSpell(effect.spell);
    }
}

} // namespace
} // namespace dunmarrow
