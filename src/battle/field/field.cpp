/*
 * Builds the layers and systems of a battle and puts buildings, units, heroes and animals on the
 * field. Each of these is created in a display layer, which owns it, and then entered in the list
 * that the frame and the dead sweep walk. Ordinary units pass through placeUnit and then get
 * either a first job or a route; heroes and animals have their own ways in. The small methods at
 * the end pass sounds and achievements on to the shell.
 */
#include "battle/field/field.hpp"

#include "battle/field/unit_behaviour.hpp"
#include "engine/error.hpp"
#include "kit/shell.hpp"

#include <numbers>

namespace dunmarrow {

namespace {

constexpr double kDepthBelowScreen = 64;
constexpr Millis kFadeIn = 300;
constexpr double kOffsetLength = 40;
constexpr Point kMidfield{500, 100};
constexpr Size kMidfieldSize{1500, 300};

constexpr double kHeroScale = 1.1;
constexpr double kHeroDamage = 1.1;
constexpr double kHeroHitPoints = 1.75;
constexpr double kBossPost = 300;
constexpr double kDragonPost = 900;
constexpr int kLichLevel = 11; // from here on the dark mage is raged and raises the dead
constexpr double kMinotaurMana = 150;

void guardPlace(objHero& boss, double radius) {
    boss.setAct(Act::pause);
    // The post is where the boss stands now, so it must have its position before this call.
    boss._base_p = HomePost{boss.position(), radius};
}

void applyBossRules(objHero& hero, int lvl) {
    switch (hero._type) {
    case UnitType::mag_evil:
        guardPlace(hero, kBossPost);
        if (lvl >= kLichLevel) {
            hero.applyRage();
            // The rage itself stays; only its glow is taken away.
            hero.removeRageGlow();
        }
        hero.learnSpell(lvl >= kLichLevel ? "nrevive" : "morph");
        hero._ondead_arr = {OnDead::Action::summonmass, lvl >= kLichLevel ? UnitType::elf_evil : UnitType::vampire};
        break;
    case UnitType::minotaur:
        hero.applyRage();
        guardPlace(hero, kBossPost);
        hero.setMP(kMinotaurMana);
        hero.learnSpell("pull");
        break;
    case UnitType::trol:
    case UnitType::witch: guardPlace(hero, kBossPost); break;
    case UnitType::dragon: guardPlace(hero, kDragonPost); break;
    default: break;
    }
}

} // namespace

// Groups are made in the order in which the header declares them, and that is also the drawing
// order. Moving a declaration there changes what covers what, and game_mc must come before the
// five inside it.
screenGameCore::screenGameCore(Stage& stage)
    : Group(stage), floor_mc(addGroup()), game_mc(addGroup()), back_mc(game_mc.addGroup()),
      deads_mc(game_mc.addGroup()), back_gfx_mc(game_mc.addGroup()), objs_mc(game_mc.addGroup()),
      gfx_mc(game_mc.addGroup()) {}

Field::Field(Shell& shell, const CampaignLevel& campaignLevel)
    : screenGameCore(shell.stage), game(shell), level(campaignLevel), map_w(level.w), map_h(game.H + kDepthBelowScreen),
      player_obj(game), ai(game, *this, level), effects(game, back_gfx_mc, gfx_mc),
      camera(game, game_mc, floor_mc, map_w), scenery(game, floor_mc, back_mc, objs_mc, map_w), graph_(level.nodes) {
    level_obj.id = level.tag;
    level_obj.diff = game.progress.currentDiff();
    level_obj.ai_lvl = level.lvl;
    level_obj.silver_city = player_obj.points();
}

void Field::setZoom(double zoom) {
    // The floor lies outside game_mc and is not scaled with it, so its tiles are rebuilt, after
    // the camera has been clamped for the new zoom.
    game_mc.setScale(zoom);
    camera.clampCamera();
    scenery.rebuildFloorTiles();
}

objBuilding& Field::add_obj(std::string_view type, Gid gid, Point at, double xscale) {
    const BuildingEntry* entry = game.content.data_xml.findBuilding(type);
    // Thrown before anything is added, so a wrong type leaves the field as it was.
    if (!entry) throw DataError(std::string(kGameDataFile) + ": there is no building \"" + std::string(type) + "\"");
    auto& building = (entry->bg ? back_mc : objs_mc).add<objBuilding>(game, *entry, gid);
    building.setPosition(at);
    building.xScale = xscale;
    if (!entry->scenery) objs.push_back(&building);
    const auto isInFront = [&](const Ref<objBuilding>& other) { return other && depthOf(*other) > depthOf(building); };
    // Goes in before the first building of greater depth, which keeps the list sorted: a new 20
    // among 10, 20 and 30 lands after the old 20. The position must be set by then, and emptied
    // references are passed over.
    buildings.emplace(std::ranges::find_if(buildings, isInFront), building);
    return building;
}

objUnit& Field::placeUnit(Gid gid, UnitType type, Point at) {
    stats_obj.summoned_list.insert(type);
    auto& unit = objs_mc.add<objUnit>(game, type, gid, level.lvl);
    unit.setPosition(at);
    unit.fadeIn(kFadeIn, Easing::outQuad);
    units.add(unit);
    return unit;
}

objUnit& Field::addUnitEx(Gid gid, UnitType type, Point at) {
    objUnit& unit = placeUnit(gid, type, at);
    // Needs the position, from which the first job is chosen.
    sendOff(*this, unit);
    return unit;
}

objUnit* Field::addUnit(Gid gid, UnitType type, const EnemyPath& route) {
    if (route.start == route.stop) return nullptr;
    stats_obj.summoned_list.insert(type);
    const std::vector<Point>& points = graph_.findPath(route.start, route.stop);
    if (points.empty()) return nullptr;
    // A tax collector does not walk the route. It only starts at its first point and finds its own
    // job.
    if (unitData(type)._taxman) return &addUnitEx(gid, type, points.front());

    // The same offset shifts the start and the waypoints, so units on one route walk side by side
    // and not in single file.
    const Point offset = randomOffset();
    objUnit& unit = placeUnit(gid, type, points.front() + offset);
    unit._nd = offset;
    unit._path.assign(points.begin(), points.end());
    unit.setAct(Act::go);
    unit.setDirByPath();
    return &unit;
}

objHero& Field::spawn_hero(UnitType type, int lvl, Gid gid, Point at) {
    auto& hero = objs_mc.add<objHero>(game, type, gid, level.lvl);
    hero.setPosition(at);
    hero.setScale(kHeroScale);
    units.add(hero);
    hero._dmg *= kHeroDamage;
    // Level 1 gives 1.75 times the type's hit points; a type with 200 has 700 at level 11. The 9.0
    // keeps the division from dropping fractions.
    hero._hp_max = std::floor(hero.unit_data.hp * (9.0 + lvl) / 10 * kHeroHitPoints);
    hero.setHP(hero._hp_max);
    while (hero._lvl < lvl)
        hero.levelup();
    hero.setDir({-1, 0});
    // After the position, which becomes the post of a boss.
    applyBossRules(hero, lvl);
    return hero;
}

objUnit& Field::addAnimal(UnitType type, Point at) {
    auto& animal = objs_mc.add<objUnit>(game, type, _animal_gid, 1, Utype::animal);
    // Animals stay out of units and are swept from their own list. Their side is not the player's,
    // so their death pays a bounty.
    animal.setPosition(at);
    animals.push_back(&animal);
    return animal;
}

void Field::teleportEnemy(UnitType type, Point from, Point to) {
    playSound("enraged_in");
    objUnit& unit = addUnitEx(_enemy_gid, type, from);
    unit.setPosition(to);
    unit.setDirByPath();
    effects.addGfx(to, "magic_teleport_target");
}

void Field::teleportEnemy(UnitType type) {
    // Lands between 500 and 2000 across and 100 and 400 down.
    teleportEnemy(type, kCastlePlace, randomPoint(kMidfield, kMidfieldSize));
}

Point Field::randomPoint(Point topLeft, Size area) {
    return topLeft + Point{area.w * game.random.uniform(), area.h * game.random.uniform()};
}

Point Field::randomOffset() {
    // Only the angle is drawn; the distance is 40 each time.
    return polar(2 * std::numbers::pi * game.random.uniform(), kOffsetLength);
}

void Field::playSound(std::string_view name) {
    game.sound_play(name);
}

void Field::grant(Achievement achievement) {
    // Callers do not check whether it has been won already: each enemy killed grants FirstBlood
    // again.
    game.progress.hooks.createAchievement(achievement);
}

void Field::countTowards(Achievement achievement, std::string_view counter, int goal) {
    // Tested before the counter is raised, so the call that reaches the goal does not grant; the
    // next one does.
    if (game.progress.login_obj_get_item_lvl(counter) >= goal)
        grant(achievement);
    else
        game.progress.login_obj_add_item_lvl(counter);
}

} // namespace dunmarrow
