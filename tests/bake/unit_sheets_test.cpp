// Holds the baked unit art against what the catalogue and the battle ask of it.

#include "rules/unit_catalogue.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>

namespace dunmarrow {
namespace {

const std::filesystem::path kAssets = DUNMARROW_ASSETS;

using Animations = std::map<std::string, std::vector<nlohmann::json>>;

// A type's frames by animation name, such as "go_se".
Animations animationsOf(const UnitData& unit) {
    // A sheet that is missing or malformed makes parse throw, so the test stops there with an
    // exception.
    const auto sheet = nlohmann::json::parse(std::ifstream(kAssets / "image/units" / (unit.sprite_id + ".json")));
    Animations animations;
    std::string previous;
    for (const auto& frame : sheet.at("frames")) {
        const std::string path = frame.at("name");
        const std::size_t start = unit.id.size() + 1;
        // For the id "gnom", a frame named "gnom_go_se/3" starts at 5 and gives "go_se". Without a
        // slash, the name runs to the end of the path.
        const std::string name = path.substr(start, path.find('/') - start);
        EXPECT_TRUE(path.starts_with(unit.id + "_")) << path;
        // Frames of one animation must be neighbours in the sheet: the order a, a, b, a fails at
        // the fourth frame.
        EXPECT_TRUE(name == previous || !animations.contains(name)) << path << " lies apart from its animation";
        animations[previous = name].push_back(frame);
    }
    return animations;
}

// The fewest frames that the act has on any drawn side.
int fewestFrames(Animations& animations, const std::string& act) {
    std::size_t fewest = SIZE_MAX;
    // Indexing adds an empty entry for a side that is not there, so a missing side counts as 0
    // frames. That is why the map comes in as non-const.
    for (const char* side : {"_se", "_s", "_sw", "_w", "_nw"})
        fewest = std::min(fewest, animations[act + side].size());
    return int(fewest);
}

TEST(UnitSheets, HoldEveryActThatTheirTypePerforms) {
    int ambushers = 0;
    for (const UnitData& unit : unitList()) {
        SCOPED_TRACE(unit.id);
        Animations animations = animationsOf(unit);
        EXPECT_GT(fewestFrames(animations, "go"), 1);
        EXPECT_GT(fewestFrames(animations, "idle"), 1);
        EXPECT_FALSE(animations["death"].empty());
        // Zero means that at least one drawn side has no frames for the act.
        EXPECT_EQ(fewestFrames(animations, "repairs") > 0, unit.repair > 0);
        EXPECT_EQ(animations.contains("fly"), unit.type == UnitType::witch);
        EXPECT_EQ(animations.contains("mutationin"), animations.contains("mutationout"));
        ambushers += animations.contains("mutationin");
        if (unit.align == ALIGN_NEIT) continue;

        // An attack's length sets the rate of damage, and one that ends before its damage frame strikes late.
        const int attack = fewestFrames(animations, "attack");
        // With no damage frame, or one up to 7, the attack must have 8 or 9 frames. A damage frame
        // of 11 asks for 12 or 13.
        EXPECT_GE(attack, std::max(8, unit.damage_frame.value_or(0) + 1));
        EXPECT_LE(attack, unit.damage_frame == 11 ? 13 : 9);
        EXPECT_EQ(fewestFrames(animations, "super_attack"), unit.dmg_crit_c > 0 || unit.mana > 0 ? attack : 0);
    }
    EXPECT_GE(ambushers, 4);
}

TEST(UnitSheets, StandOnTheFootPointAsTallAsTheCatalogueSays) {
    for (const UnitData& unit : unitList()) {
        SCOPED_TRACE(unit.id);
        // Copied, because the map that holds the frame is gone at the end of this statement.
        const nlohmann::json frame = animationsOf(unit).at("idle_s").front();
        // The foot point is the middle of the cell, and two sheet pixels make one unit of height.
        // With cellH 200, top 20 and h 90, the art rises 40 above the foot and hangs 5 below it.
        const double top = (frame.at("cellH").get<int>() / 2 - frame.at("top").get<int>()) / 2.0;
        const double belowFoot = frame.at("h").get<int>() / 2.0 - top;
        EXPECT_GE(top, 0.8 * unit.h);
        EXPECT_LE(top, unit.h + 20) << "hats and horns may pass the health bar, but only just";
        EXPECT_GE(belowFoot, -8);
        EXPECT_LE(belowFoot, unit.col_r + 2);
    }
}

TEST(UnitSheets, KeepWithinTheirShareOfTextureMemory) {
    constexpr int kBytesPerPixel = 4, kUsualShare = 10'000'000;
    for (const UnitData& unit : unitList()) {
        if (unit._giant) continue;
        int width = 0, height = 0;
        for (const auto& [name, frames] : animationsOf(unit))
            for (const nlohmann::json& frame : frames) {
                // Measures how far right and down the frames reach, not the picture file itself.
                width = std::max(width, frame.at("x").get<int>() + frame.at("w").get<int>());
                height = std::max(height, frame.at("y").get<int>() + frame.at("h").get<int>());
            }
        // The limit allows 2.5 million pixels: 1600 by 1500 passes at 9.6 million bytes, 1600 by
        // 1600 does not.
        EXPECT_LE(width * height * kBytesPerPixel, kUsualShare) << unit.id;
    }
}

TEST(UnitSheets, ComeWithEveryPictureThatTheCatalogueNames) {
    for (const UnitData& unit : unitList()) {
        std::vector<std::string> paths{"image/units/" + unit.sprite_id + ".png", "image/unitsIco/" + unit.id + ".png"};
        // A shadow is a bare name within the units folder, while bullet_art is already a path
        // below the assets.
        if (!unit.shadow.empty()) paths.push_back("image/units/" + unit.shadow + ".png");
        if (!unit.bullet_art.empty()) paths.push_back(unit.bullet_art);
        for (const std::string& path : paths)
            EXPECT_TRUE(std::filesystem::exists(kAssets / path)) << path;
    }
}

} // namespace
} // namespace dunmarrow
