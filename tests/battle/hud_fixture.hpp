#pragma once

#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "battle/screen_game.hpp"
#include "services/game.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace dunmarrow {

// A battle on a plain, wide field whose only enemy is a far-off house, for tests of what the player can do.
class HudTest : public testing::Test {
protected:
    static constexpr const char* kLevels = R"(<maps>
      <level tag="first" lvl="0" w="3000" x="100" y="100" ico="lock.png">
        <node id="a" x="2800" y="300" neighbors="b"/> <node id="b" x="200" y="300" neighbors="a"/>
        <enemypath start="a" stop="b"/>
        <building type="house" gid="1" x="2800" y="300" passive="0"/>
      </level>
      <level tag="second" lvl="0" w="3000" x="200" y="200" ico="lock.png">
        <building type="house" gid="1" x="2800" y="300" passive="1"/>
      </level>
    </maps>)";

    // The fields are members of a profile's JSON; the items are added to those of a trained army.
    void begin(const std::string& tag, const std::string& items, const std::string& fields,
               Build build = Build::android) {
        const std::string profile =
            R"({"items": {"warrior": 1, "castle": 1, "weapon_meele": 1)" + items + "}" + fields + "}";
        player_.emplace(Scenario{.setup = {.target = {.build = build}},
                                 .documents = {{"user03", profile}},
                                 .resources = {{"data/maps.xml", kLevels}}});
        player().battle(tag);
        player().wait(1400); // the bars have slid in, and no income has been paid
    }

    // After all four tutorials, on the level where no enemy comes.
    void beginTrained(const std::string& items = "", const std::string& fields = R"(, "slots": ["warrior"])",
                      Build build = Build::android) {
        begin("second", R"(, "tutorial1": 1, "tutorial2": 1, "tutorial_magic": 1, "tutorial_drag": 1)" + items, fields,
              build);
    }

    Player& player() { return *player_; }
    Field& field() { return static_cast<screenGame&>(*player().game().director.getCurrHandler()).field; }
    double silver() { return field().player_obj.points(); }
    int level(const char* item) { return player().game().progress.login_obj_get_item_lvl(item); }
    const Units& army() { return field().units.alliesOf(_player_gid); }
    Point icon(const std::string& type) { return player().imageAt("unitsIco/" + type + ".png"); }
    Point onScreen(Point onField) { return field().game_mc.localToContent(onField); }

    objUnit& addEnemy(Point at) { return field().placeUnit(_enemy_gid, UnitType::zombe, at); }

private:
    std::optional<Player> player_;
};

} // namespace dunmarrow
