/*
 * Puts the game into a battle on a small made-up level and gives tests shortcuts to place, kill,
 * count and cast. The constructor turns the plan into resource files, waits for the menu, prepares
 * and saves the profile, then opens the battle and waits until it has loaded. resumeFrom() goes a
 * similar way after a restart, but opens a battle save instead. Shortcuts that touch the battle
 * reach it through field(), which looks up the current screen on each call and throws once another
 * scene has taken its place.
 */
#include "support/test_battle.hpp"

#include "battle/field/combat.hpp"
#include "battle/field/queries.hpp"
#include "battle/field/spells.hpp"
#include "battle/screen_game.hpp"

namespace dunmarrow {

namespace {

// Dwarfs the 1000 hit points of a dummy, so that one blow is enough.
constexpr double kOverkill = 1e9;

// Takes the place of the shipped game data, so tests can count on these numbers. The keep and lair
// entries are the types that kKeep and kLair put on the field, and the spell types are the names
// that cast() looks up.
constexpr const char* kGameData = R"(<data>
  <items>
    <item type="heal" cast="100" tar="1" action="100,2,45,0" actionlvl="0,0,0,0"/>
    <item type="sheal" cast="25" tar="1" action="200,1,40,0" actionlvl="0,0,0,0"/>
    <item type="lightning" cast="100" action="100,2,30,5" actionlvl="10,0.25,5,1"/>
    <item type="storm" cast="100" action="100,3,50,2" actionlvl="0,0,50,0"/>
    <item type="meteor" cast="60" tarsmin="2" action="100,3,60,0" actionlvl="0,0,0,0"/>
    <item type="quake" cast="70" tarsmin="2" action="100,3,45,0" actionlvl="0,0,0,0"/>
    <item type="push" cast="50" action="100,3,80,0" actionlvl="0,0,0,0"/>
    <item type="pull" cast="80" action="300,1,0,0" actionlvl="0,0,0,0"/>
    <item type="morph" cast="170" action="100,3,0,0" actionlvl="0,0,0,0"/>
    <item type="srevive" cast="60" action="200,2,0,0" actionlvl="0,0,0,0"/>
    <item type="revive" cast="100" tar="1" action="100,2,150,0" actionlvl="0,0,0,0"/>
    <item type="nrevive" cast="120" tar="1" action="200,2,50,0" actionlvl="0,0,0,0"/>
    <item type="plague" cast="70" action="100,3,20,2" actionlvl="0,0,0,0"/>
    <item type="curse" cast="100" action="100,3,0,2" actionlvl="0,0,0,0"/>
    <item type="scurse" cast="40" action="100,3,0,2" actionlvl="0,0,0,0"/>
    <item type="slow" cast="40" action="100,3,0,2" actionlvl="0,0,0,0"/>
    <item type="freeze" cast="40" action="100,3,0,2" actionlvl="0,0,0,0"/>
    <item type="bless" cast="100" tar="1" action="100,3,0,2" actionlvl="0,0,0,0"/>
    <item type="shield" cast="40" tar="1" action="100,3,0,2" actionlvl="0,0,0,0"/>
    <item type="mass_resist" cast="80" tar="1" action="100,3,40,2" actionlvl="0,0,0,0"/>
  </items>
  <city/>
  <buildings>
    <item type="castle" hp="500" colr="80"/>
    <item type="house" hp="100" colr="40" taxreg="3" taxmax="300">
      <state type="idle" val="house_idle"/>
      <state type="on" val="house_on"/>
      <state type="off" val="house_idle"/>
      <state type="building" val="house_building"/>
    </item>
    <item type="dwarf_windmill" hp="60" colr="40" passive="1">
      <state type="idle" val="dwarf_windmill_idle"/>
      <state type="on" val="dwarf_windmill_on"/>
      <state type="building" val="dwarf_windmill_building"/>
    </item>
    <item type="monument" hp="4000" colr="40"/>
    <item type="market" hp="666" colr="40"/>
    <item type="keep" hp="1000" colr="50" passive="1"><state type="idle" val="crag"/></item>
    <item type="lair" hp="1000" colr="50"><state type="idle" val="tent"/></item>
    <item type="bone_tower" hp="500" colr="30" dmg="30" dmgtype="3" dr="0" range="100" reload="1000" bspeed="0"/>
  </buildings>
  <decors/>
</data>)";

// One perk a line, with tabs between the columns.
constexpr const char* kPerks = "Zeal\tdmg:50,armor:7\t2\t0\nBanner\taura:armor;15\t2\t0\nThorns\tspell:shield\t2\t0\n";

Scenario scenarioOf(const BattlePlan& plan) {
    // The tag must match the name that the constructor passes to battle(). The plan's attributes
    // land inside the opening tag and its level between the tags, so each must be valid XML for
    // that place.
    const std::string maps = R"(<maps><level tag="field" w="3000" x="100" y="100" ico="level_castle.png" )" +
                             plan.attributes + ">" + plan.level + "</level></maps>";
    return {.setup = {.seed = plan.seed},
            .resources = {{std::string(kLevelsFile), maps},
                          {std::string(kGameDataFile), kGameData},
                          {std::string(kPerksFile), kPerks}}};
}

// Null when the current handler is some other screen, which is how isRunning() and field() notice
// that the battle is gone.
screenGame* battleScreen(Game& game) {
    return dynamic_cast<screenGame*>(game.director.getCurrHandler());
}

} // namespace

TestBattle::TestBattle(const BattlePlan& plan) : Player(scenarioOf(plan)) {
    waitFor("screenMenu");
    for (const char* tutorial : {"tutorial1", "tutorial2", "tutorial_magic", "tutorial_drag"})
        game().progress.login_obj_set_item_lvl(tutorial, 1);
    // Runs after the tutorials are marked, so a plan may unmark them, and before the save, so its
    // changes are stored with the profile.
    if (plan.prepare) plan.prepare(game());
    game().progress.saveData();
    battle("field", plan.difficulty);
    waitForLoading();
}

void TestBattle::resumeFrom(const std::string& tsave) {
    restart();
    waitFor("screenMenu");
    // value() throws when the check rejects the save, which ends the test here.
    const LevelObj level = game().hooks.checkBattleSave(tsave).value();
    game().game_art.finishLoading();
    // The save names its own level and difficulty; they are made current by hand before the battle
    // is opened, as no menu button is pressed here.
    game().progress.setCurrentLevel(level.id);
    game().progress.setCurrentDiff(level.diff);
    game().show_game(tsave);
    waitForLoading();
}

// Expects the battle screen to be current already, since isLoaded() is asked of it directly.
void TestBattle::waitForLoading() {
    if (!waitUntil([&] { return battleScreen(game())->isLoaded(); }))
        throw std::runtime_error("the battle does not load");
}

Field& TestBattle::field() {
    if (screenGame* screen = battleScreen(game())) return screen->field;
    throw std::runtime_error("the battle is over: the scene is " + sceneName());
}

bool TestBattle::isRunning() {
    return battleScreen(game()) && !field().hasEnded();
}

objUnit& TestBattle::dummy(Gid gid, Point at, UnitType type) {
    objUnit& unit = field().placeUnit(gid, type, at);
    unit._passive = true;
    unit._hp = unit._hp_max = 1000;
    unit._armor = unit._dodge = unit._resist = 0;
    return unit;
}

void TestBattle::fillArmies(int unitsASide) {
    for (const Gid gid : {_player_gid, _enemy_gid}) {
        const bool ours = gid == _player_gid;
        // Counts again after each step, so units already on the field are included and a side that
        // is full gets nothing.
        while (getUnitsCount(field(), gid) < unitsASide) {
            // recruits_ goes round the fighting types and carries on from one side to the other
            // and from call to call, so the types take turns. Entries of the other alignment are
            // skipped but still advance it; the loop therefore needs at least one type of each
            // alignment.
            const UnitData& data = unitList()[recruits_++ % kFightingTypeCount];
            if (data.align == (ours ? ALIGN_GOOD : ALIGN_EVIL))
                send(gid, data.type, field().randomPoint({ours ? 250.0 : 750.0, 150}, {350, 450}));
        }
    }
}

void TestBattle::slay(objUnit& unit) {
    _damageUnit(field(), unit, kOverkill);
    // The blow does not move the body at once: game time has to pass until the unit hangs under
    // deads_mc.
    if (!waitUntil([&] { return unit.parent() == &field().deads_mc; }))
        throw std::runtime_error("the body is not swept");
}

// Unlike slay(), this does not wait, so bodies may not have been swept yet when it returns.
void TestBattle::slayAllEnemyUnits() {
    for (objUnit* unit : field().units.alliesOf(_enemy_gid))
        _damageUnit(field(), *unit, kOverkill);
}

objBuilding* TestBattle::building(std::string_view type) {
    for (const Ref<objBuilding>& building : field().buildings)
        if (building && building->entry.type == type) return building.get();
    return nullptr;
}

int TestBattle::count(Gid gid, UnitType type) {
    return getUnitsTypeCount(field(), gid, type);
}

bool TestBattle::earned(Achievement achievement) {
    // Achievements count from 1 and the list from 0: number 1 is in slot 0. A number outside the
    // list makes at() throw.
    return game().progress.login_obj.unlockAchievments.at(static_cast<std::size_t>(achievement) - 1) != 0;
}

bool TestBattle::cast(std::string_view spell, Point at, int level, objUnit* caster) {
    // A spell without a caster is cast for the player's side, otherwise for the caster's. An
    // unknown spell name throws from value() below.
    const Gid gid = caster ? caster->_gid : _player_gid;
    return castSpell(field(), findSpell(game().content.data_xml, spell).value(), at, gid, level, caster);
}

} // namespace dunmarrow
