/*
 * Gives a unit its battle stats and handles its orders, levels and special states. The constructor
 * copies the catalogue, then adjusts the copy either by the player's upgrades or by difficulty and
 * battle level, and only then fills the hit points. Orders work by setting the path, target and
 * facing before the act. Level-ups and rage change the same stats in place, so repeating them adds
 * up.
 */
#include "battle/field/obj_unit.hpp"

#include "kit/shell.hpp"

#include <numbers>

namespace dunmarrow {

namespace {

constexpr double kSpeedPeriod = 300; // the catalogue gives the distance walked in this many ms
constexpr double kXpPerSquaredLevel = 50;
constexpr double kStarHeight = 60;
constexpr double kStarFall = 200;
constexpr Millis kStarFallTime = 400;
constexpr double kAmbushRadius = 220;
constexpr int kGeneralLevel = 5;

} // namespace

objUnit::objUnit(Shell& game, UnitType type, Gid gid, int lvl, Utype utype)
    : objWarrior(game, utype, gid), _type(type), unit_data(unitData(type)) {
    copyCatalogueStats();
    const Progression& profile = game.progress;
    // A unit of catalogue level 2 with marketday at 1 carries 50 * 1.5 = 75. Tax collectors get
    // nothing here.
    if (!unit_data._taxman) _money = (10 + 20 * _ulvl) * (1 + profile.login_obj_get_item_lvl("marketday") / 2.0);
    xpBoost_ = 1 + profile.login_obj_get_item_lvl("xp_boost");
    _xp_max = kXpPerSquaredLevel;
    if (gid == _player_gid)
        equipForPlayer();
    else
        scaleForEnemy(lvl);
    // Comes after the scaling, so that the unit starts with its full, final hit points.
    setHP(_hp_max);
    setSS();
}

void objUnit::copyCatalogueStats() {
    const UnitData& data = unit_data;
    _ulvl = data.lvl;
    _hp_max = data.hp;
    _regen = data.regen;
    _r = data.r;
    _col_r = data.col_r;
    _h = data.h;
    // Turns the catalogue's distance into distance per millisecond: 30 becomes 0.1.
    _s = data.s / kSpeedPeriod;
    _armor = data.armor;
    _dodge = data.dodge;
    _resist = data.resist;
    _passive = data._passive;
    _repair = data.repair;

    _dmg = data.dmg;
    _dmg_type = data.dmg_type;
    _dr = data.dr;
    _chain = data.chain;
    // From degrees to radians: 90 becomes about 1.57.
    _aoe = data.aoe * std::numbers::pi / 180;
    _vamp = data.vamp;
    _finisher = data.finisher;
    _destroyer = data.destroyer;
    _poison_power = data.poison_power;
    _dmg_crit_c = data.dmg_crit_c;
    _dmg_crit_v = data.dmg_crit_v;
    rollCrit(game_.random);
    // Without a frame in the catalogue the field keeps its default of 100.
    _dframe = data.damage_frame.value_or(_dframe);
    _bspeed = data.bullet_speed;
    _bart = data.bullet_art;
    _dmg_cast_self = data.dmg_cast_self;
    _dmg_cast_tar = data.dmg_cast_tar;

    _healing = data.healing;
    setMP(data.mana);
    for (const std::string& id : data.spells)
        learnSpell(id);
}

// Hit points, damage and armour are replaced by the profile's values, while the resistance is
// added to the catalogue's. The magic boost comes after the damage is replaced, or it would be
// lost; its first level gives a third more.
void objUnit::equipForPlayer() {
    const Progression& profile = game_.progress;
    _hp_max = profile.units_get_hp(_type);
    _dmg = profile.units_get_dmg(_type);
    _armor = profile.units_get_armor(_type);
    if (unit_data.armor_type == "armor_meele") _armor += 5.0 * profile.login_obj_get_item_lvl("armor_meele");
    _potions = profile.login_obj_get_item_lvl("potions");
    _resist += 10.0 * profile.login_obj_get_item_lvl("protectionring");
    if (_dmg_type == DAMAGE_TYPE_MAGIC) _dmg *= 1 + profile.login_obj_get_item_lvl("boost_magic") / 3.0;
}

// Difficulty 1 changes nothing. At difficulty 2, 100 hit points become 400, and a battle level 6
// above the unit's own multiplies that by 1.4 to 560. The money does not grow with the level.
void objUnit::scaleForEnemy(int lvl) {
    if (const double difficulty = game_.progress.currentDiff(); difficulty > 1) {
        _dmg = std::floor(_dmg * (1 + difficulty / 2));
        _hp_max = std::floor(_hp_max * difficulty * 2);
        _money = std::floor(_money * (1 + difficulty / 10));
    }
    if (lvl > _ulvl) {
        const double growth = 1 + (lvl - _ulvl) / 15.0;
        _dmg *= growth;
        _hp_max *= growth;
    }
}

// The reload time starts with the blow, not when it lands. A refused attack leaves the target and
// the facing as they were.
bool objUnit::attemptAttack(objWarrior& target) {
    if (_reload > 0) {
        setAct(Act::reload);
        return false;
    }
    _reload = attack_reload_delay;
    _tar = target;
    _dir = sideTowards(target.position() - position());
    setAct(Act::attack);
    return true;
}

void objUnit::unitGo(Point point) {
    // The old path is dropped, so a new order replaces the current one instead of queuing behind
    // it.
    _path.assign(1, point);
    _dir = sideTowards(point - position());
    setAct(Act::go);
}

void objUnit::attackTar(BattleObject& target) {
    unitGo(target.position());
    // unitGo has left a fixed point in the path; swapping in the object makes the unit follow it
    // as it moves. A bullet is no objWarrior, so it can be walked to but not kept as the target.
    _path.front() = target;
    _tar = target._utype == Utype::bullet ? nullptr : static_cast<objWarrior*>(&target);
}

void objUnit::learnSpell(std::string_view id) {
    if (const auto spell = findSpell(game_.content.data_xml, id)) _spells.push_back(*spell);
}

void objUnit::levelup() {
    // Raises _lvl first, so everything below sees the new level: reaching level 3 asks for 9 * 50
    // = 450.
    growStronger(5, unit_data.armor_type == "armor_no");
    _xp_max = squared(_lvl) * kXpPerSquaredLevel;
    if (_mp > 0) _mp += 10;
    if (_gid == _player_gid) {
        game_.sound_play("unit_levelup");
        if (_lvl >= UNITS_SUPER_LVL)
            game_.progress.hooks.createAchievement(_lvl >= kGeneralLevel ? Achievement::General : Achievement::Captain);
        starup();
    }
    // The test is for equality, so a unit gets the veteran's bonus once, and before the hit points
    // are refilled.
    if (_lvl == UNITS_SUPER_LVL) becomeVeteran();
    setHP(_hp_max);
    refreshHP();
}

// With a catalogue level of 3, each new level adds 3 damage, or 5 when unarmoured. Poison grows
// only in a unit that already has some.
void objUnit::growStronger(double hitPoints, bool unarmoured) {
    ++_lvl;
    _dmg += _ulvl + (unarmoured ? 2 : 0);
    _hp_max += hitPoints;
    if (_poison_power > 0) _poison_power += 0.5;
}

void objUnit::becomeVeteran() {
    _hp_max += 10;
    _armor += 10;
    _resist += 10;
    if (unit_data._taxman) _s *= 1.2;
}

// The old star goes first, so repeated calls never stack two. Below the super level none is left.
void objUnit::starup() {
    removeStar();
    if (_gid == _player_gid && _lvl >= UNITS_SUPER_LVL) _bless6_mc = dropStar("image/icos/star.png", kStarHeight);
}

void objUnit::removeStar() {
    if (_bless6_mc) _bless6_mc->removeSelf();
}

// Up is negative: for a height of 60 the star starts unseen at -260 and falls to -60 while it
// fades in.
Image& objUnit::dropStar(std::string_view path, double height) {
    Image& star = addImage(path, {0, -height - kStarFall});
    star.alpha = 0;
    star.tween({.time = kStarFallTime, .y = -height, .alpha = 1});
    return star;
}

// Does not test _raged, so a second call would double the damage again and multiply the hit points
// by another ten.
void objUnit::applyRage() {
    _raged = true;
    _dmg *= 2;
    _hp_max *= 10;
    setHP(_hp_max);
    _s *= 0.9;
    xScale *= 1.5;
    yScale *= 1.5;
    showRage();
    game_.sound_play("enraged_in");
}

// Kept apart from applyRage so that the glow can be shown without changing the stats.
void objUnit::showRage() {
    _bless1_mc = addMark("magic_control_undead_target_effect");
    raiseBody();
}

void objUnit::removeRageGlow() {
    if (_bless1_mc) _bless1_mc->removeSelf();
}

void objUnit::hide() {
    _stealth_bol = true;
    // The post is wherever the unit stands now, so it must be in place before it hides.
    _base_p = HomePost{position(), kAmbushRadius};
    setAct(Act::mutationout);
    hideHP();
}

} // namespace dunmarrow
