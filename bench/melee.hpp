#pragma once

#include "battle/field/field.hpp"
#include "battle/screen_game.hpp"
#include "services/game.hpp"

namespace dunmarrow {

inline screenGame& currentBattle(Game& game) {
    return static_cast<screenGame&>(*game.director.getCurrHandler());
}

// Brings both sides up to `count` units in all, mixed together on the first screen of the field.
inline void fillMelee(Field& field, std::size_t count) {
    using enum UnitType;
    static constexpr std::array friends{warrior, ranger, paladin, mag_red, mag_blue, barbarian, gnom};
    static constexpr std::array foes{skelet, goblin, goblin_archer, orc, spider, vampire, trol};
    for (const Gid gid : {_player_gid, _enemy_gid})
        while (field.units.alliesOf(gid).size() < count / 2)
            field.addUnitEx(gid, field.game.random.pick(gid == _player_gid ? friends : foes),
                            field.randomPoint({300, 150}, {800, 450}));
    field.castle_mc->_hp = field.castle_mc->_hp_max;
}

} // namespace dunmarrow
