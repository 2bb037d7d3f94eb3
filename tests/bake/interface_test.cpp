/*
 * Gathers the icon paths that follow from the game's tables and checks that each picture exists
 * and differs from the others. Paths are built from item types, levels, perk ids and achievement
 * numbers, then the files are compared byte for byte.
 */
#include "bake/asset.hpp"
#include "engine/xml.hpp"
#include "rules/game_data.hpp"
#include "rules/perks.hpp"

#include <gtest/gtest.h>

#include <map>

namespace dunmarrow {
namespace {

std::vector<std::string> iconsNamedByTheTables() {
    std::vector<std::string> paths;
    const GameData data = readGameData(parseXml(asset("data/data.xml"), "data.xml"));
    for (const ItemEntry& item : data.items) {
        // The range includes both ends: a max of 3 needs four pictures, from _0 to _3.
        for (int level = 0; level <= item.max; ++level)
            paths.push_back("image/items/" + item.type + "_" + std::to_string(level) + ".png");
        if (item.cast) paths.push_back("image/spellsIco/" + item.type + "_1.png");
    }
    for (const Perk& perk : load_perks(asset(kPerksFile)))
        paths.push_back("image/perks/" + perk.id + ".png");
    for (int achievement = 1; achievement <= 24; ++achievement)
        paths.push_back("image/mini/" + std::to_string(achievement) + ".png");
    return paths;
}

// The bake does not read the tables, so a new item, level or perk needs its picture added by hand.
TEST(InterfacePictures, EveryItemLevelSpellPerkAndAchievementHasAnIconOfItsOwn) {
    // The bytes are the key, so a repeated picture finds the path that had it first, for the
    // message.
    std::map<std::string, std::string> pathByBytes;
    for (const std::string& path : iconsNamedByTheTables()) {
        const std::string bytes = asset(path);
        EXPECT_FALSE(bytes.empty()) << path << " is not baked";
        const auto [known, isNew] = pathByBytes.emplace(bytes, path);
        // Missing files all read as empty and would look alike. They are excused here because the
        // check above has already reported them.
        EXPECT_TRUE(isNew || bytes.empty()) << path << " looks just like " << known->second;
    }
}

} // namespace
} // namespace dunmarrow
