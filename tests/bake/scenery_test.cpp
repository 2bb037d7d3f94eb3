/*
 * Compares the game data with the baked sheets and pictures, so that a building or decor in the
 * data has what is needed to draw it. The fixture reads the data and indexes the animations of
 * three sheets by name before each test. The tests then look names up in that index or ask for
 * single picture files.
 */
#include "bake/asset.hpp"
#include "engine/xml.hpp"
#include "rules/game_data.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

namespace dunmarrow {
namespace {

// The bake does not read the game data, so only these tests keep the two in step.
class BakedScenery : public testing::Test {
protected:
    // The number of separate runs of frames is kept so that a name used twice can be noticed.
    struct Animation {
        std::string sheet;
        int cellHeight = 0;
        int runs = 0;
    };

    BakedScenery() {
        for (const std::string sheet : {"decor", "decor_2", "gfx_all"}) {
            const auto descriptor = nlohmann::json::parse(asset("image/" + sheet + ".json"));
            // Starting afresh for each sheet makes a name that ends one sheet and begins the next
            // count as two runs.
            std::string previous;
            for (const auto& frame : descriptor.at("frames")) {
                const std::string path = frame.at("name"), name = path.substr(0, path.find('/'));
                // The old count is read before the entry is replaced. A new name starts from 0 and
                // gets 1; a second run makes it 2 and takes over the sheet and height.
                if (name != previous) animations[name] = {sheet, frame.at("cellH"), animations[name].runs + 1};
                previous = name;
            }
        }
    }

    static void expectPicture(const std::string& stem) { EXPECT_NE(asset("image/" + stem + ".png"), "") << stem; }

    const GameData data = readGameData(parseXml(asset("data/data.xml"), "data.xml"));
    // Looking up an unknown name adds an entry with an empty sheet, which the tests take as a sign
    // that the animation is missing. Each test has its own fixture, so such entries do not spread.
    std::map<std::string, Animation> animations;
};

TEST_F(BakedScenery, EveryBattleBuildingHasItsBodyAndEffects) {
    for (const BuildingEntry& building : data.buildings) {
        SCOPED_TRACE(building.type);
        if (building.type == "castle") {
            for (const std::string level : {"1", "2", "3"})
                expectPicture("buildings/castle_" + level);
        } else if (const BuildingState* idle = building.findState("idle")) {
            // A sprite plays the animations of one sheet only.
            EXPECT_NE(animations[idle->val].sheet, "");
            for (const BuildingState& state : building.states)
                EXPECT_EQ(animations[state.val].sheet, animations[idle->val].sheet) << state.val;
        } else {
            // A building without an idle state is drawn from a still picture.
            expectPicture("buildings/" + building.type);
        }
        if (!building.tower) continue;
        for (const std::string& effect : {building.tower->casttar, building.tower->castself})
            EXPECT_TRUE(effect.empty() || animations[effect].sheet == "gfx_all") << effect;
    }
}

TEST_F(BakedScenery, EveryCityBuildingHasItsPictureAndIcons) {
    for (const CityEntry& building : data.city) {
        // Each city building needs three files: its picture, its icon and a second icon whose name
        // ends in an underscore.
        expectPicture("buildings/" + building.type);
        expectPicture("buildingsIco/" + building.type);
        expectPicture("buildingsIco/" + building.type + "_");
    }
}

TEST_F(BakedScenery, NoAnimationHidesAnotherOfTheSameName) {
    for (const auto& [name, animation] : animations)
        EXPECT_EQ(animation.runs, 1) << name;
}

// Levels rely on the lift to chain roads and to overlap patches.
TEST_F(BakedScenery, FlatDecorsLieUnderTheUnitsAndAreLiftedBy150) {
    constexpr double kPixelsPerUnit = 2, kLift = 0.45;
    for (const auto& [name, animation] : animations) {
        const bool isFlat = animation.sheet == "decor_2";
        // This works both ways: a flat decor outside decor_2 fails, and so does any other
        // animation that the data puts under the units.
        EXPECT_EQ(data.decorLiesUnderUnits(name), isFlat) << name;
        // The conversion drops the fraction, so heights from 667 to 671 pass: 667 / 2 * 0.45 is
        // 150.075, while 666 gives 149.85.
        EXPECT_TRUE(!isFlat || int(animation.cellHeight / kPixelsPerUnit * kLift) == 150) << name;
    }
}

} // namespace
} // namespace dunmarrow
