/*
 * Turns a running battle into JSON text and puts it back. saveGame writes what battleSaveText
 * builds from the units, the active buildings and the ruins that the level alone could not tell.
 * On the way back, read parses the text and accepts it only when findFault finds nothing wrong;
 * the restoring code then dereferences fields on the strength of those checks. restoreNext first
 * sets the records and matches the saved buildings to those that the level has made, then adds the
 * units one by one and sends them off last. The caller has to repeat it until it returns false.
 */
#include "battle/field/battle_save.hpp"

#include "battle/field/combatant_record.hpp"
#include "battle/field/field.hpp"
#include "battle/field/level_setup.hpp"
#include "battle/field/unit_behaviour.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "kit/shell.hpp"
#include "rules/stored_value.hpp"

namespace dunmarrow {

namespace {

constexpr std::size_t kMostRecords = 5000; // in a list; far more than any battle holds
constexpr double kMostStray = 3000;        // how far outside the field anything may stand
constexpr int kMostWaveUnits = 99;

Json placeRecord(const std::string& type, Point at, double hp) {
    return {{"_type", type},
            {"x", plainNumber(std::floor(at.x))},
            {"y", plainNumber(std::floor(at.y))},
            {"_hp", plainNumber(hp)}};
}

// The level and the saved buildings tell which ruins stand, but not that one is half repaired, nor that one was
// repaired and has since been razed. Only those are listed, the razed with no hit points.
Json changedRuins(const Field& field) {
    Json ruins = Json::array();
    for (const Ref<objBuilding>& building : field.buildings)
        if (building && building->_hp > 1 && building->isHurt() && !field.takesPart(*building))
            ruins.push_back(placeRecord(building->entry.type, building->position(), building->_hp));

    // A level ruin with no building at its exact place has been razed. Its zero hit points make
    // restoreRuin take it off the field again.
    for (const LevelElement& element : field.level.elements) {
        const auto* ruin = std::get_if<LevelBuilding>(&element);
        if (!ruin || ruin->state.empty()) continue;
        const Point at{ruin->x, ruin->y};
        const auto stands = [&](const Ref<objBuilding>& other) { return other && other->position() == at; };
        if (std::ranges::none_of(field.buildings, stands)) ruins.push_back(placeRecord(ruin->type, at, 0));
    }
    return ruins;
}

bool isSet(const Json& record, const char* name) {
    return storedFlag(storedField(record, name)).value_or(false);
}

std::string storedType(const Json& record) {
    return storedText(storedField(record, "_type")).value_or("");
}

std::optional<Gid> storedGid(const Json& record) {
    const auto gid = storedInt(storedField(record, "_gid"), -1);
    if (!gid || *gid < _player_gid || *gid > _animal_gid) return std::nullopt;
    return static_cast<Gid>(*gid);
}

std::optional<Point> storedPlace(const Json& record, const CampaignLevel& level) {
    // On a level 2000 wide, x may run from -3000 to 5000. One coordinate that fails leaves no
    // place at all.
    const auto x = storedNumber(storedField(record, "x"), -kMostStray, level.w + kMostStray);
    const auto y = storedNumber(storedField(record, "y"), -kMostStray, kMostStray);
    return x && y ? std::optional(Point{*x, *y}) : std::nullopt;
}

bool isCastle(const Json& record) {
    return storedType(record) == "castle" && storedGid(record) == _player_gid;
}

// Null when nothing is wrong.
const char* findFault(const Json& save, const LevelObj& level_obj, const Content& content) {
    // The order of the tests matters: both lists must be known to exist before the later loops
    // index them by name, which on a const Json is only defined for a key that is present. The
    // _ruins list and a hero's uid are not tested, so the code that reads them copes with bad
    // values itself.
    const CampaignLevel* level = findLevel(content.maps, level_obj.id);
    if (!level || level_obj.diff < 1) return "it names no level and difficulty of this game";
    if (!storedNumber(storedField(save, "points"))) return "it has no silver";
    for (const char* name : {"_units", "_objs"}) {
        const Json& list = storedField(save, name);
        if (!list.is_array() || list.size() > kMostRecords) return "it lacks its list of units or of buildings";
        for (const Json& record : list)
            if (!storedGid(record) || !storedPlace(record, *level)) return "something in it has no side or no place";
    }
    for (const Json& record : save["_units"])
        if (!isSet(record, "_hero") && !storedUnit(storedField(record, "_type"))) return "it has an unknown unit";
    for (const Json& record : save["_objs"])
        if (!content.data_xml.findBuilding(storedType(record))) return "it has an unknown building";
    if (std::none_of(save["_objs"].begin(), save["_objs"].end(), isCastle)) return "it has no castle";
    return nullptr;
}

// Brings the buildings that the level has made into line with the saved ones, which so keep what only the level
// knows of them.
class BuildingRestorer {
public:
    explicit BuildingRestorer(Field& field) : field_(field) {
        for (const Ref<objBuilding>& building : field.buildings)
            if (!building->entry.scenery) unclaimed_.push_back(building.get());
    }

    void run(const Json& save) {
        std::vector<objBuilding*> active;
        // Each claim takes a building off unclaimed_, so the order matters: active buildings, then
        // listed ruins, and what remains is in neither list.
        for (const Json& record : save["_objs"])
            if (objBuilding& building = restoreActive(record); !building.entry.scenery) active.push_back(&building);
        for (const Json& record : storedField(save, "_ruins"))
            if (objBuilding* ruin = claim(record)) restoreRuin(*ruin, record);
        for (objBuilding* building : unclaimed_)
            settleUnsaved(*building);
        field_.objs = std::move(active);
    }

private:
    objBuilding* claim(const Json& record) {
        const auto found = std::ranges::find_if(unclaimed_, [&](const objBuilding* building) {
            // A record without a side passes the second test, since those written by placeRecord
            // have none; type and place still decide.
            return building->entry.type == storedType(record) &&
                   storedGid(record).value_or(building->_gid) == building->_gid &&
                   storedPlace(record, field_.level) == Point{std::floor(building->x), std::floor(building->y)};
        });
        if (found == unclaimed_.end()) return nullptr;
        objBuilding* building = *found;
        // Gone from the list, so that two equal records cannot take the same building.
        unclaimed_.erase(found);
        return building;
    }

    objBuilding& restoreActive(const Json& record) {
        objBuilding* building = claim(record);
        // No match means that the level did not make it, so it is built here. The dereferences
        // rely on findFault.
        if (!building)
            building = &field_.add_obj(storedType(record), *storedGid(record), *storedPlace(record, field_.level),
                                       sign(storedNumber(storedField(record, "_tscale"), -1).value_or(1)));
        // An active building that the level made as a ruin was repaired in the battle, so it is
        // turned whole before its record is applied.
        if (building->startedAsRuin) {
            building->setAni(building->isWindmill() ? "on" : "idle");
            building->hideHP();
            endWaitFor(*building);
        }
        applyRecord(record, *building);
        if (building->isHurt()) building->refreshHP();
        // fillTaxBox shows the money only in the frame in which the box fills, and skips a full
        // box, so a box saved full has to be shown here.
        if (building->yieldsTax() && building->_money >= building->entry.taxmax) building->showmoney();
        if (isCastle(record) && !castleFound_) {
            field_.castle_mc = building;
            castleFound_ = true;
        }
        if (building->goldtowin && !field_.goldAwaited) field_.awaitGoldAt(*building);
        return *building;
    }

    void restoreRuin(objBuilding& ruin, const Json& record) {
        // The upper bound is one below the maximum, such as 499 of 500, to keep a ruin short of
        // whole; std::max stops the range from turning over when the maximum is under 1.
        const double hp = storedNumber(storedField(record, "_hp"), 0, std::max(ruin._hp_max - 1, 0.0)).value_or(1);
        // Zero marks a razed building. A record for one that neither started as a ruin nor is a
        // house also takes the building away.
        if (hp <= 0 || !(ruin.startedAsRuin || ruin.isHouse())) {
            endWaitFor(ruin);
            return ruin.removeSelf();
        }
        if (!ruin.startedAsRuin) ruin.showAsRuin("building");
        ruin.setHP(hp);
        ruin.refreshHP();
        ruin.showRepairProgress();
    }

    // A ruin of the level stands as it did; any other building has been destroyed.
    static void settleUnsaved(objBuilding& building) {
        if (building.startedAsRuin) return;
        if (building.isHouse())
            building.collapse();
        else
            building.removeSelf();
    }

    void endWaitFor(const objBuilding& repaired) {
        // Both a repair and a later razing end the wait, which holds for windmills alone.
        if (repaired.isWindmill()) field_.ai.waiting.reset();
    }

    Field& field_;
    std::vector<objBuilding*> unclaimed_;
    bool castleFound_ = false;
};

// The perks come first, so that the saved stats, which already hold their bonuses, replace what they add.
objHero* remakeHero(Field& field, const Json& record, Gid gid, Point at) {
    const UnitData* data = get_unit_data_by_uid(storedInt(storedField(record, "_uid")).value_or(0));
    // A hero with an unknown uid is left out of the battle, and the rest of the save still loads.
    if (!data) return nullptr;
    objHero& hero =
        field.spawn_hero(data->type, storedInt(storedField(record, "_lvl"), 1, kMaxStoredLevel).value_or(1), gid, at);
    blessIfHigh(field, hero);
    // Once the hero slots are full, a further hero stays on the field but is not enrolled.
    if (gid != _player_gid || !isSet(record, "_my_hero") || field.my_heroes.size() >= kHeroSlots) return &hero;
    if (const HeroObj* own = field.game.progress.hero_get_obj_by_id(data->uid)) applyPerks(field, hero, *own);
    enrolHero(field, hero);
    return &hero;
}

void restoreUnit(Field& field, const Json& record) {
    const Gid gid = *storedGid(record);
    const Point at = *storedPlace(record, field.level);
    objUnit* unit = isSet(record, "_hero") ? remakeHero(field, record, gid, at)
                                           : &field.placeUnit(gid, *storedUnit(storedField(record, "_type")), at);
    if (!unit) return;
    // Act::none is the mark by which sendUnitsOff finds the units to start.
    unit->setAct(Act::none);
    applyRecord(record, *unit);
    if (!unit->_hero) unit->starup();
    if (!unit->_hero && unit->_raged) unit->showRage();
    // The saved flag is taken back first, so that die starts from a unit marked as living.
    if (std::exchange(unit->_dead, false)) {
        unit->die();
    } else if (unit->_stealth_bol && storedField(record, "_act") == nameOf(Act::mutationout)) {
        // Its act is no longer none, so sendUnitsOff leaves the change to run on.
        unit->setAct(Act::mutationout);
        unit->hideHP();
    }
}

// Only on the whole field: on a part of it a unit might find no enemy, and act on that.
void sendUnitsOff(Field& field) {
    for (std::size_t i = 0, count = field.units.size(); i < count; ++i)
        if (field.units[i]->_act == Act::none) sendOff(field, *field.units[i]);
}

std::optional<Waves> storedWaves(const Json& record) {
    const auto type = storedUnit(storedField(record, "uid"));
    if (!type) return std::nullopt;
    Waves waves{.uid = *type};
    waves.i = storedInt(storedField(record, "i"), 0, waves.l).value_or(waves.i);
    waves.units = storedInt(storedField(record, "units"), 0, kMostWaveUnits).value_or(waves.units);
    return waves;
}

} // namespace

std::string battleSaveText(const Field& field) {
    Json save{{"_units", Json::array()},
              {"_objs", Json::array()},
              {"stats_obj", field.stats_obj},
              {"level_obj", field.level_obj},
              {"points", plainNumber(field.player_obj.points())}};
    for (objUnit* unit : field.units)
        save["_units"].push_back(recordOf(*unit));
    for (objBuilding* building : field.objs)
        save["_objs"].push_back(recordOf(*building));
    if (Json ruins = changedRuins(field); !ruins.empty()) save["_ruins"] = std::move(ruins);
    if (field.ai.towerdefense) save["towerdefense"] = true;
    if (const auto& waves = field.ai.towerdefense_obj)
        save["towerdefense_obj"] = {
            {"i", waves->i}, {"l", waves->l}, {"units", waves->units}, {"uid", unitData(waves->uid).id}};
    return jsonText(save);
}

bool saveGame(Field& field) {
    // A refusal here shows no message; only a failed write does.
    if (!field.castle_mc || field.hasEnded()) return false;
    const Millis start = field.game.getTimer();
    const std::string text = battleSaveText(field);
    const bool written = field.game.saveFile(kBattleSave, text);
    logLine("_saveGame: {} {:.0f}ms", text.size(), field.game.getTimer() - start);
    if (!written) field.game.show_msg(field.game.get_txt("save_failed"));
    return written;
}

std::optional<BattleSave> BattleSave::read(std::string_view text, const Content& content) {
    BattleSave save;
    // Text that does not parse becomes a null Json, and so takes the same way through findFault as
    // any other bad save.
    save.save_ = std::make_shared<const Json>(parseJson(text).value_or(Json()));
    from_json(storedField(*save.save_, "level_obj"), save.level_obj_);
    const char* fault = findFault(*save.save_, save.level_obj_, content);
    if (!fault) return save;
    logLine("{} cannot be resumed: {}", kBattleSave, fault);
    return std::nullopt;
}

bool BattleSave::restoreNext(Field& field) {
    const Json& units = (*save_)["_units"];
    // With 3 units it takes five calls: one for the records and buildings, three for the units,
    // and one that sends them off and returns false.
    if (!std::exchange(begun_, true)) {
        restoreRecords(field);
        BuildingRestorer(field).run(*save_);
    } else if (unitsDone_ < units.size()) {
        restoreUnit(field, units[unitsDone_++]);
    } else {
        sendUnitsOff(field);
        return false;
    }
    return true;
}

void BattleSave::restoreRecords(Field& field) const {
    const Json& save = *save_;
    field.level_obj = level_obj_;
    // gameEndHandler sets win only on a victory, so an old value would otherwise survive a defeat.
    field.level_obj.win = 0;
    field.level_obj.ai_lvl = field.level.lvl;
    // Reading the stats may overwrite the flag, so it is kept aside: set in either the field or
    // the save, it stays set.
    const bool shabbat = field.stats_obj.shabbat;
    from_json(storedField(save, "stats_obj"), field.stats_obj);
    field.stats_obj.shabbat |= shabbat;
    field.player_obj.setPoints(*storedNumber(save["points"], -kMaxStoredCount));
    field.ai.towerdefense = isSet(save, "towerdefense");
    if (field.ai.towerdefense) field.ai.towerdefense_obj = storedWaves(storedField(save, "towerdefense_obj"));
}

} // namespace dunmarrow
