/*
 * Fills a new field in a fixed order: the castle with its boost pictures, the houses, the level's
 * elements as listed, then the decor. Each element goes to the overload of place for its type, and
 * buildings that begin in ruins leave the field's list at once. Heroes come through separate
 * calls: the profile's are blessed, given perks and enrolled, while a friend's is only blessed and
 * named.
 */
#include "battle/field/level_setup.hpp"

#include "battle/field/field.hpp"
#include "engine/log.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr double kMirrored = -1;

struct HousePlace {
    int fromLevel;
    Point at;
};
// A house stands from its level onwards, so level 3 has the first three and level 6 has all five.
constexpr std::array<HousePlace, 5> kHouses{
    {{0, {460, 460}}, {1, {670, 270}}, {3, {870, 490}}, {6, {1100, 250}}, {6, {1400, 500}}}};

constexpr Point kFirstBoost{-60, -60}; // on the screen, from the castle's point
constexpr double kBoostSpacing = 50;
constexpr int kBoostsInRow = 3;

constexpr double kFrozenSilverCut = 2500; // for each difficulty above the first
constexpr Point kFriendPlace{10, 110};    // from the castle
constexpr int kSheepHigh = 10;

// Draws the owned boosts in rows of three, from the bottom row up. The pictures are children of
// the castle.
void showBoosts(Shell& game, objBuilding& castle) {
    int place = 0;
    for (const std::string_view boost : kBattleBoosts) {
        const int level = game.progress.login_obj_get_item_lvl(boost);
        const std::string path = fmt::format("image/items/{}_{}.png", boost, level);
        // A boost that is skipped takes no place, so the rows have no gaps.
        if (level <= 0 || !game.stage.pictures.exists(path)) continue;
        const int row = place / kBoostsInRow;
        // The fifth picture has place 4, which is row 1 and column 1, so it lands at (-10, -110)
        // on the screen. Its x is then negated, because the castle is mirrored and would flip it.
        const Point at = kFirstBoost + Point{1.0 * (place++ % kBoostsInRow), -1.0 * row} * kBoostSpacing;
        castle.addImage(path, {at.x * kMirrored, at.y}).xScale = kMirrored;
    }
}

void buildBase(Field& field) {
    field.castle_mc = field.add_obj("castle", _player_gid, Field::kCastlePlace, kMirrored);
    showBoosts(field.game, *field.castle_mc);
    // Debug mode shows every house, whatever the level.
    for (const HousePlace& house : kHouses)
        if (field.level.lvl >= house.fromLevel || field.game.options.options_debug)
            field.add_obj("house", _player_gid, house.at, kMirrored);
}

// Only the pointer leaves the list here, so the caller can go on using the building.
void ruin(Field& field, objBuilding& building, std::string_view state) {
    building.showAsRuin(state);
    building.startedAsRuin = true;
    std::erase(field.objs, &building);
}

void place(Field& field, const LevelMessage& message) {
    field.advisorSpoke.emit(message);
}

void place(Field& field, const LevelCommand& command) {
    switch (command.type) {
    case LevelCommand::Type::shabbat: field.stats_obj.shabbat = true; break;
    case LevelCommand::Type::silver_freeze:
        field.silver_freeze = true;
        field.player_obj.points_reg = 0;
        // At difficulty 3 a command for 10000 leaves 10000 - 2 * 2500 = 5000. Without an amount
        // the silver stays as it is.
        if (command.set_silver)
            field.player_obj.setPoints(*command.set_silver - kFrozenSilverCut * (field.level_obj.diff - 1));
        break;
    case LevelCommand::Type::destroy_all_houses:
        // The loop runs over a copy because ruin erases from the list itself. It reaches the
        // base's houses and those placed by earlier elements, but none that a later element adds.
        for (objBuilding* building : std::vector(field.objs))
            if (building->isHouse()) ruin(field, *building, "building");
        break;
    }
}

// Values that the element leaves out keep what the building took from its catalogue entry, apart
// from the gold, which becomes 0.
void place(Field& field, const LevelBuilding& element) {
    objBuilding& building = field.add_obj(element.type, element.gid, {element.x, element.y}, element.xscale);
    building._money = element.gold.value_or(0);
    building._passive = element.passive.value_or(building._passive);
    building._ondeadmsg = element.ondeadmsg;
    building._onrepairing_arr = element.onrepairing;
    building.towerdefense = element.towerdefense;
    // One such building switches the whole AI over, and later elements do not switch it back.
    if (element.towerdefense) field.ai.towerdefense = true;
    if (element.ondead) building._ondead_arr = element.ondead;
    if (element.goldtowin) {
        building.askForSilver(*element.goldtowin, *element.goldtowin);
        field.awaitGoldAt(building);
    }
    // Without a state the building stays whole and in the list. Only a windmill that starts in
    // ruins sets the AI waiting for the minotaur.
    if (element.state.empty()) return;
    ruin(field, building, element.state);
    if (building.isWindmill()) field.ai.waiting = UnitType::minotaur;
}

// The element's level is passed on only for a hero. Such a hero gets no perks here and is not
// enrolled.
void place(Field& field, const LevelUnit& element) {
    const Point at{element.x, element.y};
    objUnit& unit = element.hero ? field.spawn_hero(element.type, element.lvl, element.gid, at)
                                 : field.addUnitEx(element.gid, element.type, at);
    unit._name = element.heroname;
    if (element.stealth) unit.hide();
    if (element.scale) unit.setScale(*element.scale);
}

// Stats change in place, so the order of effects counts: 100 plus 10, then raised by 20 percent,
// gives 132, but the other way round gives 130.
void applyEffect(objHero& hero, const PerkEffect& effect) {
    switch (effect.kind) {
    case PerkEffect::Kind::aura: hero._auras.push_back({effect.stat, effect.value}); break;
    case PerkEffect::Kind::spell: hero.learnSpell(effect.spell); break;
    case PerkEffect::Kind::multiply: hero.stat(effect.stat) *= (100 + effect.value) / 100; break;
    case PerkEffect::Kind::add: hero.stat(effect.stat) += effect.value; break;
    case PerkEffect::Kind::unknown: logLine("applyPerks: unknown effect {}", effect.key); break;
    }
}

} // namespace

// Without units, the buildings, messages and commands are still placed. The depth sort comes last
// so that it covers everything added here.
void buildLevel(Field& field, bool withUnits) {
    buildBase(field);
    for (const LevelElement& element : field.level.elements)
        if (withUnits || !std::holds_alternative<LevelUnit>(element))
            std::visit([&](const auto& content) { place(field, content); }, element);
    for (const LevelDecor& decor : field.level.decors)
        field.scenery.add_decor_obj_ext(decor.type, {decor.x, decor.y});
    field.sortByDepth();
}

// Does nothing in the editor. An empty slot leaves its place free, as x follows the slot number:
// slot 2 stands at (110, 130) from the castle. The id in a record must be one that the unit lookup
// knows.
void addProfileHeroes(Field& field, const std::string& playerName) {
    if (field.game.options.options_editor) return;
    for (int slot = 1; slot <= kHeroSlots; ++slot) {
        const HeroObj* record = field.game.progress.hero_get_obj(slot);
        if (!record) continue;
        const UnitData& data = *get_unit_data_by_uid(record->id);
        const Point at = Field::kCastlePlace + Point{30.0 + 40 * slot, 130};
        objHero& hero = field.spawn_hero(data.type, record->lvl, _player_gid, at);
        blessIfHigh(field, hero);
        applyPerks(field, hero, *record);
        hero._name = playerName.empty() ? data.id : data.id + " " + playerName;
        hero._xp = record->xp;
        // Enrolling comes last, so whoever hears heroJoined finds the perks, the name and the
        // experience already set.
        enrolHero(field, hero);
    }
}

void addFriendHero(Field& field, int uid, int lvl, const std::string& name) {
    const UnitData* data = get_unit_data_by_uid(uid);
    if (!data) return;
    objHero& hero = field.spawn_hero(data->type, lvl, _player_gid, Field::kCastlePlace + kFriendPlace);
    blessIfHigh(field, hero);
    hero._name = name;
}

void addSheep(Field& field) {
    for (int i = field.game.options.options_high ? kSheepHigh : 1; i > 0; --i)
        field.addAnimal(UnitType::sheep, field.randomPoint({100, 50}, {field.map_w - 200, field.map_h - 100}));
}

void blessIfHigh(const Field& field, objHero& hero) {
    if (hero._gid == _player_gid && field.game.options.options_high) hero.addBless();
}

// The flag and the list are updated before the signal, so listeners can rely on both.
void enrolHero(Field& field, objHero& hero) {
    hero._my_hero = true;
    field.my_heroes.emplace_back(hero);
    field.heroJoined.emit(hero);
}

// Call it once for a hero, since a second call would add and multiply the same bonuses again. A
// perk id without an entry is passed over.
void applyPerks(const Field& field, objHero& hero, const HeroObj& record) {
    for (const std::string& id : record.perks)
        if (const Perk* perk = findPerk(field.game.content.perks, id))
            for (const PerkEffect& effect : perk->arr)
                applyEffect(hero, effect);
}

} // namespace dunmarrow
