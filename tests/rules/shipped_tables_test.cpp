/*
 * Reads the tables that the game ships with and checks conditions that hold between them, which no
 * single entry shows: mana against spell costs, unit types against the ways to get them, and perks
 * against hero levels. A failure here usually means that the data, not the code, has to change,
 * and the message names the entry.
 */
#include "engine/files.hpp"
#include "engine/xml.hpp"
#include "rules/content.hpp"
#include "rules/unit_catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace dunmarrow {
namespace {

class ShippedTables : public testing::Test {
protected:
    // This has to stay first: members are initialised in order of declaration, and the two below
    // read from it.
    Resources resources{DUNMARROW_ASSETS};
    GameData data = readGameData(parseXml(resources.require(kGameDataFile), kGameDataFile));
    PerkTable perks = load_perks(resources.require(kPerksFile));
};

// A caster stops at the first spell that costs more mana than it has.
TEST_F(ShippedTables, EveryCasterCanAffordEverySpellItMayKnow) {
    for (const UnitData& unit : unitList()) {
        // A copy, since the spells that suitable perks can add are appended to it.
        std::vector<std::string> spells = unit.spells;
        for (const Perk& perk : perks)
            for (const PerkEffect& effect : perk.arr)
                if (unit.align == ALIGN_GOOD && perk.suits(unit.class_) && effect.kind == PerkEffect::Kind::spell)
                    spells.push_back(effect.spell);
        for (const std::string& id : spells) {
            const ItemEntry* spell = data.get_xml_item(id);
            // Stops the test here, because the next line would read through a null pointer or an
            // empty cost.
            ASSERT_TRUE(spell && spell->cast) << id;
            EXPECT_LE(*spell->cast, unit.mana) << unit.id << " casting " << id;
        }
    }
}

TEST_F(ShippedTables, EveryTypeOfThePlayerCanBeObtained) {
    for (const UnitData& unit : unitList()) {
        const auto trainsIt = [&](const CityEntry& building) { return std::ranges::count(building.units, unit.type); };
        const bool onOffer = std::ranges::any_of(data.city, trainsIt) || unit.gold || !unit.iap.empty();
        // Compared both ways: a type of the player's side must be on offer, and any other must not
        // be.
        EXPECT_EQ(onOffer, unit.align == ALIGN_GOOD) << unit.id;
    }
}

// A hero's nth perk is offered for level n + 1, and he owns n - 1 of those that came before.
TEST_F(ShippedTables, EveryHeroHasAChoiceForHisFirstTenPerks) {
    for (const UnitClass heroClass : {CLASS_NONE, CLASS_WARRIOR, CLASS_RANGER, CLASS_WIZARD, CLASS_HEALER}) {
        for (int n = 1; n <= 10; ++n) {
            const auto offered = [&](const Perk& perk) { return perk.suits(heroClass) && perk.min_lvl <= n + 1; };
            // For the third perk, n = 3: of the perks open by level 4, two are already owned, and
            // at least two more must remain to choose from.
            EXPECT_GE(std::ranges::count_if(perks, offered) - (n - 1), 2) << "class " << heroClass << ", perk " << n;
        }
    }
}

} // namespace
} // namespace dunmarrow
