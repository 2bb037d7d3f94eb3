#pragma once

#include "rules/constants.hpp"
#include "rules/unit_type.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarrow {

// What sets a unit type apart from a plain swordsman. An empty text means "none".
struct UnitTraits {
    // Attack.
    DamageType dmg_type = DAMAGE_TYPE_PHYSIC;
    std::optional<int> damage_frame{}; // the attack animation's frame on which the blow lands
    std::string bullet_art{};          // the missile's picture, as a whole path
    double bullet_speed = 0;           // 0: the hit lands without a missile
    double dmg_crit_c = 0;             // the chance of a critical hit, 0 to 1
    int dmg_crit_v = 150;              // its damage, in percent
    int aoe = 0;                       // the cone that one blow strikes, in degrees
    int dr = 0;                        // splash radius
    int chain = 1;                     // enemies that one missile strikes in turn
    int vamp = 0;                      // percent of the damage dealt that heals the attacker

    // Casting.
    int mana = 0;
    std::vector<std::string> spells{};
    std::string dmg_cast_self{};    // an effect played at the attacker,
    std::string dmg_cast_tar{};     // at the target,
    std::string dmg_cast_self_ex{}; // or flying from one to the other

    int poison_power = 0; // seconds for which a hit poisons
    int regen = 0;        // hit points regained in 200 ms
    int destroyer = 100;  // damage to buildings, in percent
    int repair = 0;       // hit points that one repair step restores
    int giant_slayer = 1;
    int finisher = 0;  // damage bonus, in percent
    int healing = 100; // the strength of its healing, in percent

    // Prices.
    std::optional<int> reload{}; // see hireReload
    std::optional<int> unlock{}; // see unlockPrice
    std::optional<int> gold{};   // see heroPrice
    std::string iap{};           // the store item that grants the type as a hero

    // Races.
    bool _animal = false;
    bool _goblin = false;
    bool _undead = false;
    bool _monster = false;
    bool _elf = false;

    // Roles.
    bool _boss = false;  // never in the random enemy pool
    bool _giant = false; // eats animals to heal
    bool _holy = false;  // deals double, true damage to the undead
    bool _rush = false;  // speeds up when hit
    bool _taxman = false;
    bool _passive = false; // never attacks
    bool _hunter = false;
    bool _food = false; // an animal that giants eat
};

// One unit type. The catalogue never changes and lives as long as the program, so pointers to its entries
// may be kept anywhere.
struct UnitData : UnitTraits {
    UnitType type{};
    std::string id; // also the key of its name, and of its level in the profile
    std::string sprite_id;
    int uid = 0; // 0 for animals
    Alignment align = ALIGN_NEIT;
    int lvl = 0; // the type's tier
    int dmg = 0;
    int r = 16; // reach
    int s = 10; // speed, in field units per 300 ms
    int hp = 100;
    int col_r = 16;                            // body radius
    std::string weapon_type = "monster_stuff"; // the item whose level raises its damage
    std::string armor_type = "monster_def";    // the item whose level raises its armour
    int cost = 10;                             // battle silver
    int armor = 0;
    int dodge = 0;
    int resist = 0;
    UnitClass class_ = CLASS_NONE;
    std::string house; // the city building whose level raises its limit
    int limit = 0;
    int limit_per_house = 5;
    int h = 50;         // body height
    std::string shadow; // a picture's name under image/units/

    // Milliseconds before another unit of the type can be hired.
    int hireReload() const { return reload.value_or(500 + 700 * lvl); }
    // Gold to unlock the type in the city.
    int unlockPrice() const { return unlock.value_or(500 + 500 * lvl); }
    // Gold to take the type as a hero before it has earned that.
    int heroPrice() const { return gold.value_or(500 * lvl); }
};

// Every type in catalogue order: the fighting types by uid, then the animals.
const std::vector<UnitData>& unitList();

// The type on which a debug build tries out animations. It is in no list, and no id or uid finds it.
const UnitData& testType();

const UnitData& unitData(UnitType type);

// These give null for what the catalogue lacks.
const UnitData* findUnit(std::string_view id);
const UnitData* get_unit_data_by_uid(int uid);

} // namespace dunmarrow
