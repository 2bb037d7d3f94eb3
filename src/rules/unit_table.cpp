// The game's balance: every value of every unit type, in three tables.

#include "rules/unit_catalogue.hpp"

namespace dunmarrow {
namespace {

using enum UnitType;

// Builds the unit catalogue out of rows of constants the first time unitList is called. makeList
// appends the fighting types in table order, then the animals, and an entry's place in the list
// fixes its type. Only then are the body rows and the traits rows laid over the entries, which
// they find by type. So the base rows and the animal ids must follow the order of the UnitType
// enumerators, or the stats of one unit would meet the traits of another; the other two tables may
// be sorted freely.
struct BaseRow {
    // Must not be null, because iniSet builds strings from it. kBaseValues has a fixed size, so
    // one row too many fails to compile, but a missing row would be filled with zeros and leave a
    // null here.
    const char* id;
    Alignment align;
    // Filled by position, so two swapped numbers still compile. The spider row's 3, 25, 30, 14,
    // 330, 20 land in lvl, dmg, r, s, hp and col_r in that order. A field added in the middle
    // needs a new value at the same place in each row.
    int lvl, dmg, r, s, hp, col_r;
    const char* weapon_type;
    const char* armor_type;
    int cost;
};

// Names its type instead of relying on its place, so a row can move without harm. Every type in
// the list has one row here, animals included. A type left out would keep the UnitData defaults,
// with no compile error to tell of it.
struct BodyRow {
    UnitType type;
    int armor, dodge, resist;
    UnitClass class_;
    const char* house;
    // These three are filled by position as well: the 1, 3, 50 of knightarcher mean a limit of 1,
    // a limit_per_house of 3 and an h of 50.
    int limit, limit_per_house, h;
    const char* shadow;
};

// Only types that differ from the defaults need such a row. warrior and magic_camouflage have none
// and keep the traits that their entries were created with.
struct TraitsRow {
    UnitType type;
    // A complete set of traits and not a list of changes: what a row leaves unnamed holds its
    // default from UnitTraits. minotaur names a destroyer of 400 but no chain, so its chain is 1.
    UnitTraits traits;
};

// clang-format off

// The fighting types, in the order of their uids.
constexpr BaseRow kBaseValues[kFightingTypeCount] = {
  // id                  align       lvl  dmg    r   s    hp  col_r  weapon_type      armor_type      cost
    {"giant_rat",        ALIGN_EVIL,   0,  14,  30, 14,   70,    16, "monster_stuff", "monster_def",   400},
    {"skelet",           ALIGN_EVIL,   1,  20,  30, 12,  110,    20, "monster_stuff", "monster_def",   500},
    {"zombe",            ALIGN_EVIL,   2,  22,  30,  8,  220,    20, "monster_stuff", "monster_def",   600},
    {"spider",           ALIGN_EVIL,   3,  25,  30, 14,  330,    20, "monster_stuff", "monster_def",   700},
    {"vampire",          ALIGN_EVIL,   4,  35,  60, 12,  400,    20, "monster_stuff", "monster_def",   800},
    {"medusa",           ALIGN_EVIL,   6,  32,  33, 14,  440,    20, "monster_stuff", "monster_def",  1400},
    {"garpy",            ALIGN_EVIL,   7,  64,  45, 14,  460,    20, "monster_stuff", "monster_def",  1100},
    {"goblin",           ALIGN_EVIL,   3,  30,  30, 14,  200,    20, "monster_stuff", "monster_def",   500},
    {"goblin_archer",    ALIGN_EVIL,   3,  20, 205, 14,   90,    20, "monster_stuff", "monster_def",   650},
    {"goblin_shaman",    ALIGN_EVIL,   4,  30, 180, 12,  230,    20, "monster_stuff", "monster_def",   750},
    {"goblin_warrior",   ALIGN_EVIL,   5,  40,  30, 12,  320,    20, "monster_stuff", "monster_def",   800},
    {"tax_collector",    ALIGN_GOOD,   0,   0,  30,  8,   60,    20, "weapon_meele",  "armor_mage",    300},
    {"warrior",          ALIGN_GOOD,   1,  20,  30, 12,  110,    20, "weapon_meele",  "armor_meele",   450},
    {"paladin",          ALIGN_GOOD,   3,  33,  30, 14,  195,    20, "weapon_meele",  "armor_meele",  1250},
    {"dwarrior",         ALIGN_GOOD,   4,  30,  40, 12,  170,    20, "weapon_meele",  "armor_meele",  1100},
    {"ranger",           ALIGN_GOOD,   1,  20, 210, 14,   85,    20, "weapon_bow",    "armor_ranger",  350},
    {"mag_blue",         ALIGN_GOOD,   1,   6, 180, 10,   80,    20, "staff_blue",    "armor_mage",    750},
    {"mag_red",          ALIGN_GOOD,   3,  50, 180, 10,   80,    20, "staff_red",     "armor_mage",   1500},
    {"mag_black",        ALIGN_GOOD,   4,  55, 180, 10,   80,    20, "staff_black",   "armor_mage",   1750},
    {"gnom",             ALIGN_GOOD,   2,  25,  25, 10,  120,    16, "weapon_meele",  "armor_meele",   500},
    {"elf",              ALIGN_GOOD,   3,  30, 230, 16,   75,    20, "weapon_bow",    "armor_mage",    600},
    {"mag_evil",         ALIGN_EVIL,   5,  50, 180, 10,  700,    20, "monster_stuff", "monster_def",  1000},
    {"elf_evil",         ALIGN_EVIL,   9,  90, 240, 16,  900,    20, "monster_stuff", "monster_def",  1200},
    {"warrior_defender", ALIGN_GOOD,   5,  30,  30, 12,  210,    20, "weapon_meele",  "armor_meele",   700},
    {"minotaur",         ALIGN_EVIL,  10, 100,  45, 10, 1300,    20, "monster_stuff", "monster_def",  1600},
    {"trol",             ALIGN_EVIL,  12,  90,  45, 10, 1400,    20, "monster_stuff", "monster_def",  1800},
    {"mag_white",        ALIGN_GOOD,   5,  50, 198, 10,  120,    20, "staff_air",     "armor_mage",   1500},
    {"barbarian",        ALIGN_GOOD,   5,  50,  30, 14,  260,    20, "weapon_meele",  "armor_no",     1000},
    {"highelf",          ALIGN_GOOD,   3,  36,  40, 16,   75,    20, "weapon_meele",  "armor_mage",    700},
    {"orc",              ALIGN_EVIL,   6,  50,  30, 12,  350,    20, "monster_stuff", "monster_def",   900},
    {"goblin_sniper",    ALIGN_EVIL,   4,  25, 205, 14,  100,    20, "monster_stuff", "monster_def",   700},
    {"dubolom",          ALIGN_EVIL,  14,  90,  30,  8, 3000,    20, "monster_stuff", "monster_def",  1800},
    {"knightarcher",     ALIGN_GOOD,   2,  26, 220, 12,  100,    20, "weapon_bow",    "armor_meele",   500},
    {"bastard",          ALIGN_GOOD,   5,  60,  30, 14,  280,    20, "weapon_meele",  "armor_no",     1000},
    {"genie",            ALIGN_GOOD,   5,  50, 170, 12,  160,    20, "staff_black",   "armor_no",      900},
    {"dragon",           ALIGN_EVIL,  15, 150,  60,  8, 9000,    30, "monster_stuff", "monster_def",  5000},
    {"witch",            ALIGN_EVIL,  10, 110,  30, 12,  900,    20, "monster_stuff", "monster_def",   900},
    {"skeletarcher",     ALIGN_EVIL,   3,  25, 200, 12,  110,    20, "monster_stuff", "monster_def",   300},
    {"skeletwarrior",    ALIGN_EVIL,   5,  30,  30, 12,  250,    20, "monster_stuff", "monster_def",   400},
    {"succubus",         ALIGN_GOOD,   5,  36, 180, 12,  140,    20, "staff_black",   "armor_no",      900},
    {"ent",              ALIGN_EVIL,   6,  95, 220,  8, 4000,    20, "monster_stuff", "monster_def",  5000},
    {"skeletmage",       ALIGN_EVIL,   5,  30,  30, 12,  250,    20, "monster_stuff", "monster_def",   400},
};

// The ids are all that the animals get from a table of their own; the rest comes from the UnitData
// defaults, a body row and perhaps a traits row. They follow the 42 fighting types, so sheep
// becomes type 43 and magic_camouflage type 46. A new animal goes at the end, with its enumerator
// at the same place in UnitType, or the animals after it would change type.
constexpr const char* kAnimalIds[] = {"sheep", "tornado", "fox", "magic_camouflage"};

// Defence, class, roster and body.
constexpr BodyRow kBodies[] = {
  // type              armor  dodge  resist  class          house            limit  per house    h  shadow
    {giant_rat,            0,    35,      0, CLASS_NONE,    "",                  0,         5,  30, ""},
    {skelet,               0,    75,      0, CLASS_NONE,    "",                  0,         5,  50, "shadow_mid"},
    {zombe,                0,     0,      0, CLASS_NONE,    "",                  0,         5,  50, "shadow_mid"},
    {spider,               0,     0,      0, CLASS_NONE,    "",                  0,         5,  40, "shadow_big"},
    {vampire,              0,     0,     30, CLASS_NONE,    "",                  0,         5,  50, ""},
    {medusa,              15,     0,     40, CLASS_NONE,    "",                  0,         5,  50, "shadow_mid"},
    {garpy,                0,    40,      0, CLASS_NONE,    "",                  0,         5,  50, "shadow_mid"},
    {goblin,               0,    10,      0, CLASS_NONE,    "",                  0,         5,  50, ""},
    {goblin_archer,        0,    20,      0, CLASS_NONE,    "",                  0,         5,  50, ""},
    {goblin_shaman,        0,     5,     35, CLASS_NONE,    "",                  0,         5,  50, ""},
    {goblin_warrior,      20,     5,      0, CLASS_NONE,    "",                  0,         5,  50, ""},
    {tax_collector,        0,     0,      0, CLASS_NONE,    "castle",            1,         1,  50, ""},
    {warrior,             10,     0,      0, CLASS_WARRIOR, "castle",            8,         2,  50, "shadow_mid"},
    {paladin,             15,     0,     10, CLASS_WARRIOR, "warrior_guild",     0,         4,  50, "shadow_mid"},
    {dwarrior,            10,    10,     10, CLASS_WARRIOR, "warrior_guild",     0,         4,  50, "shadow_mid"},
    {ranger,               5,     0,      0, CLASS_RANGER,  "ranger_guild",      0,         3,  50, ""},
    {mag_blue,             0,     0,     20, CLASS_HEALER,  "wizard_guild",      1,         3,  50, ""},
    {mag_red,              0,     0,     20, CLASS_WIZARD,  "wizard_guild",      0,         2,  50, ""},
    {mag_black,            0,     0,     30, CLASS_WIZARD,  "wizard_guild",      3,         0,  50, ""},
    {gnom,                20,     0,     40, CLASS_WARRIOR, "blacksmith",        0,         4,  40, "shadow_mid"},
    {elf,                  0,    15,      0, CLASS_RANGER,  "ranger_guild",      0,         2,  50, "shadow_mid"},
    {mag_evil,            10,     0,     10, CLASS_NONE,    "",                  0,         5,  50, ""},
    {elf_evil,             0,    50,      0, CLASS_NONE,    "",                  0,         5,  50, "shadow_mid"},
    {warrior_defender,    25,     0,     15, CLASS_WARRIOR, "",                  0,         5,  50, "shadow_mid"},
    {minotaur,            70,     0,      0, CLASS_NONE,    "",                  0,         5,  60, "shadow_big"},
    {trol,                10,     0,     30, CLASS_NONE,    "",                  0,         5,  80, "shadow_big"},
    {mag_white,            0,    35,      0, CLASS_WIZARD,  "",                  0,         0,  50, ""},
    {barbarian,            0,    25,      0, CLASS_WARRIOR, "warrior_guild",     0,         4,  50, "shadow_mid"},
    {highelf,              0,    30,      0, CLASS_WARRIOR, "ranger_guild",      0,         4,  50, "shadow_mid"},
    {orc,                 40,     0,      0, CLASS_NONE,    "",                  0,         5,  50, ""},
    {goblin_sniper,        0,    25,      0, CLASS_NONE,    "",                  0,         5,  50, ""},
    {dubolom,             99,     0,      0, CLASS_NONE,    "",                  0,         5,  80, ""},
    {knightarcher,         8,     0,      0, CLASS_RANGER,  "castle",            1,         3,  50, ""},
    {bastard,              0,    25,      0, CLASS_WARRIOR, "",                  0,         0,  50, ""},
    {genie,                0,    10,     50, CLASS_WIZARD,  "",                  0,         0,  50, "shadow_small"},
    {dragon,             100,     0,    100, CLASS_NONE,    "",                  0,         5, 140, ""},
    {witch,                0,     0,    190, CLASS_WIZARD,  "",                  0,         5,  50, "shadow_mid"},
    {skeletarcher,         0,    75,      0, CLASS_RANGER,  "",                  0,         5,  50, "shadow_mid"},
    {skeletwarrior,        0,    75,      0, CLASS_NONE,    "",                  0,         5,  50, "shadow_mid"},
    {succubus,             0,     0,     66, CLASS_WIZARD,  "",                  0,         0,  50, "shadow_mid"},
    {ent,                  0,     0,      0, CLASS_NONE,    "",                  0,         5,  80, "shadow_big"},
    {skeletmage,           0,    75,      0, CLASS_NONE,    "",                  0,         5,  50, "shadow_mid"},
    {sheep,                0,     0,      0, CLASS_NONE,    "",                  0,         5,  20, ""},
    {tornado,              0,     0,      0, CLASS_NONE,    "",                  0,         5,  50, "shadow_mid"},
    {fox,                  0,     0,      0, CLASS_NONE,    "",                  0,         5,  20, ""},
    {magic_camouflage,     0,     0,      0, CLASS_NONE,    "",                  0,         5,  30, ""},
};

// Attack, casting, prices and flags, where they differ from the defaults.
std::vector<TraitsRow> traitsTable() {
    // Built in a function because the strings and spell lists inside the traits may allocate
    // memory, which a constexpr table can't keep. Designated initializers must follow the order of
    // the fields in UnitTraits; a field named too early doesn't compile. The prices here replace
    // formulas based on lvl: mag_blue, at lvl 1, would cost 500 + 500 * 1 = 1000 gold to unlock,
    // but its row says 750. In the same way warrior_defender, at lvl 5, costs 9999 gold as a hero
    // instead of 500 * 5 = 2500.
    return {
        {giant_rat,        {._animal = true, ._rush = true}},
        {skelet,           {._undead = true}},
        {zombe,            {._undead = true}},
        {spider,           {.poison_power = 5, ._animal = true, ._hunter = true}},
        {vampire,          {.dmg_type = DAMAGE_TYPE_MAGIC, .vamp = 50, ._undead = true}},
        {medusa,           {.aoe = 360, ._monster = true}},
        {garpy,            {.vamp = 30, .mana = 100, .spells = {"pull"}, ._monster = true, ._rush = true}},
        {goblin,           {._goblin = true, ._hunter = true}},
        {goblin_archer,    {.damage_frame = 5, .bullet_art = "image/bullets/arrow_1.png", .bullet_speed = 5,
                            ._goblin = true, ._hunter = true}},
        {goblin_shaman,    {.mana = 100, .spells = {"sheal", "meteor"}, ._goblin = true}},
        {goblin_warrior,   {._goblin = true}},
        {tax_collector,    {.reload = 5000, ._taxman = true, ._passive = true}},
        {paladin,          {._holy = true}},
        {dwarrior,         {.damage_frame = 7, .dmg_crit_c = 0.2, .dmg_crit_v = 150, .aoe = 180}},
        {ranger,           {.damage_frame = 5, .bullet_art = "image/bullets/arrow_1.png", .bullet_speed = 5,
                            ._hunter = true}},
        {mag_blue,         {.dmg_type = DAMAGE_TYPE_MAGIC, .damage_frame = 11,
                            .bullet_art = "image/bullets/bluebolt.png", .bullet_speed = 8, .mana = 150,
                            .spells = {"sheal"}, .unlock = 750, ._holy = true}},
        {mag_red,          {.dmg_type = DAMAGE_TYPE_MAGIC, .damage_frame = 11,
                            .bullet_art = "image/bullets/fireball.png", .bullet_speed = 9, .mana = 150,
                            .spells = {"meteor"}}},
        {mag_black,        {.dmg_type = DAMAGE_TYPE_MAGIC, .damage_frame = 11, .vamp = 10, .mana = 150,
                            .spells = {"plague"}, .dmg_cast_self = "magic_drain_life_cast",
                            .dmg_cast_tar = "magic_drain_life_target"}},
        {gnom,             {.destroyer = 200, .repair = 10, .giant_slayer = 2, .unlock = 900}},
        {elf,              {.damage_frame = 5, .bullet_art = "image/bullets/arrow_2.png", .bullet_speed = 6,
                            .dmg_crit_c = 0.1, .dmg_crit_v = 150}},
        {mag_evil,         {.dmg_type = DAMAGE_TYPE_MAGIC, .vamp = 10, .mana = 200, .spells = {"plague"},
                            ._undead = true}},
        {elf_evil,         {.damage_frame = 5, .bullet_art = "image/bullets/arrow_2.png", .bullet_speed = 6,
                            .mana = 200, .spells = {"plague"}, ._elf = true}},
        {warrior_defender, {.gold = 9999}},
        {minotaur,         {.aoe = 90, .destroyer = 400, ._monster = true, ._giant = true}},
        {trol,             {.regen = 5, ._monster = true, ._giant = true}},
        {mag_white,        {.dmg_type = DAMAGE_TYPE_MAGIC, .damage_frame = 11, .bullet_speed = 24, .chain = 3,
                            .mana = 250, .spells = {"morph"}, .gold = 19999}},
        {barbarian,        {.damage_frame = 5, .dmg_crit_c = 0.3, .dmg_crit_v = 200}},
        {highelf,          {.dmg_crit_c = 0.1, .dmg_crit_v = 150}},
        {orc,              {._goblin = true}},
        {goblin_sniper,    {.damage_frame = 5, .bullet_art = "image/bullets/arrow_3.png", .bullet_speed = 6,
                            .dmg_crit_c = 0.1, .dmg_crit_v = 150, ._goblin = true, ._hunter = true}},
        {dubolom,          {.regen = 1, ._boss = true, ._giant = true}},
        {knightarcher,     {.damage_frame = 5, .bullet_art = "image/bullets/arrow_1.png", .bullet_speed = 5,
                            .dmg_crit_c = 0.08, .dmg_crit_v = 140, .unlock = 1750}},
        {bastard,          {.damage_frame = 5, .dmg_crit_c = 0.3, .dmg_crit_v = 225, .gold = 19999}},
        {genie,            {.damage_frame = 5, .bullet_art = "image/bullets/green.png", .bullet_speed = 4, .mana = 200,
                            .spells = {"mass_resist"}, .gold = 29999}},
        {dragon,           {.dmg_cast_self_ex = "meteor", .regen = 1, ._boss = true, ._giant = true}},
        {witch,            {.dmg_type = DAMAGE_TYPE_MAGIC, .damage_frame = 5, .aoe = 180, .vamp = 10, .mana = 200,
                            .spells = {"quake", "srevive"}, ._undead = true}},
        {skeletarcher,     {.damage_frame = 5, .bullet_art = "image/bullets/arrow_1.png", .bullet_speed = 5,
                            ._undead = true}},
        {skeletwarrior,    {._undead = true}},
        {succubus,         {.dmg_type = DAMAGE_TYPE_MAGIC, .damage_frame = 2, .dr = 64, .vamp = 3, .mana = 200,
                            .spells = {"push"}, .dmg_cast_tar = "magic_energy_blast_target_front",
                            .iap = "hero_succubus"}},
        {ent,              {.dmg_cast_tar = "spikes3", ._boss = true, ._giant = true}},
        {skeletmage,       {._undead = true}},
        {sheep,            {._food = true}},
        {tornado,          {._food = true}},
        {fox,              {._food = true}},
    };
}

// clang-format on

UnitData& iniSet(std::vector<UnitData>& list, const char* id) {
    // The reference holds only until the list grows again, since growth may move the entries.
    // makeList therefore finishes with each one before it appends the next.
    UnitData& unit = list.emplace_back();
    // The size already counts the new entry, so the first type is 1 and an entry sits at its type
    // minus 1. The spider, fourth in the table, becomes type 4 at index 3. unitData relies on the
    // same shift.
    unit.type = static_cast<UnitType>(list.size());
    // Both texts start out equal, and no table here sets them apart. An id must be unique, since
    // findUnit returns the first match and would hide a second entry of the same name.
    unit.id = unit.sprite_id = id;
    return unit;
}

void setStats(UnitData& unit, const BaseRow& row) {
    // For a fighting type the uid is the type's own number, which lets get_unit_data_by_uid cast
    // one to the other. Animals never pass through this function, so they keep uid 0, and
    // storedUnit turns them down for that reason.
    unit.uid = static_cast<int>(unit.type);
    unit.align = row.align;
    // Also feeds the default prices, so changing a tier changes them too. warrior, at 1, takes 500
    // + 700 * 1 = 1200 ms before the next hire; tax_collector, at 0, would take 500, but its
    // traits set 5000.
    unit.lvl = row.lvl;
    unit.dmg = row.dmg;
    unit.r = row.r;
    unit.s = row.s;
    unit.hp = row.hp;
    unit.col_r = row.col_r;
    unit.weapon_type = row.weapon_type;
    unit.armor_type = row.armor_type;
    unit.cost = row.cost;
}

// Overwrites each of these fields, so for a type with a row the defaults in UnitData no longer
// count. The row has to spell out even the usual values. None of the fields that setStats fills is
// touched, and the two can't undo each other.
void setBody(UnitData& unit, const BodyRow& row) {
    unit.armor = row.armor;
    unit.dodge = row.dodge;
    unit.resist = row.resist;
    unit.class_ = row.class_;
    unit.house = row.house;
    unit.limit = row.limit;
    // Zero is an ordinary value here and replaces the default of 5, as it does for mag_black.
    unit.limit_per_house = row.limit_per_house;
    unit.h = row.h;
    unit.shadow = row.shadow;
}

// The order of the steps matters. Both appending loops come first, because kBodies has rows for
// animals, and looking one up before it was appended would throw. The body and traits loops write
// separate parts of an entry, so those two could trade places.
std::vector<UnitData> makeList() {
    std::vector<UnitData> list;
    // Finds an entry by its type, the reverse of the numbering in iniSet. at() checks the range: a
    // type of 0 wraps round to a huge index and throws, as does a type beyond the last animal, so
    // a row that names a type outside the list stops the build of the catalogue.
    const auto entry = [&](UnitType type) -> UnitData& { return list.at(static_cast<std::size_t>(type) - 1); };
    // Fighting types go first, so that their types, and with them their uids, run from 1 without a
    // gap.
    for (const BaseRow& row : kBaseValues)
        setStats(iniSet(list, row.id), row);
    // No setStats here: an animal keeps the default hp of 100, dmg of 0 and alignment of
    // ALIGN_NEIT.
    for (const char* id : kAnimalIds)
        iniSet(list, id);
    // If a type had two rows, the later one would win.
    for (const BodyRow& row : kBodies)
        setBody(entry(row.type), row);
    // The cast narrows the assignment to the UnitTraits part, so the id, stats and body written
    // above stay. That part is replaced as a whole: a second row for one type would not add to the
    // first but reset whatever it leaves unnamed. The table is a temporary that lives until the
    // loop ends, and the entries keep copies.
    for (const TraitsRow& row : traitsTable())
        static_cast<UnitTraits&>(entry(row.type)) = row.traits;
    return list;
}

} // namespace

const std::vector<UnitData>& unitList() {
    // Built once, on the first call, even if several threads arrive together. If makeList throws,
    // nothing is kept and the next call tries again. Nothing may be appended later, because
    // pointers from findUnit and references from unitData point straight into this vector.
    static const std::vector<UnitData> list = makeList();
    return list;
}

} // namespace dunmarrow
