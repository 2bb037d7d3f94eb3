/*
 * Lets a repairer find a damaged building or ruin and hammer it back to full hit points.
 * lookForRepairs sets the target and the act, after which stepRepairs strikes one blow at a time,
 * waiting for the reload and the animation in between. The blow that fills the hit points leads to
 * completeRepair, which brings a ruin back into the battle by adding it to field.objs. A windmill
 * brought back this way also calls up four minotaurs of the enemy.
 */
#include "battle/field/repairs.hpp"

#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"
#include "engine/strings.hpp"

namespace dunmarrow {

namespace {

constexpr double kXpPerRepair = 2;
constexpr double kMinotaurDistance = 300; // from the windmill, on each axis

void startWindmill(Field& field, objBuilding& windmill) {
    windmill.setAni("on");
    field.ai.waiting.reset();
    for (const Point corner : {Point{-1, -1}, Point{1, -1}, Point{-1, 1}, Point{1, 1}}) {
        objUnit& minotaur = field.addUnitEx(_enemy_gid, UnitType::minotaur, windmill.position());
        minotaur.applyRage();
        // 300 on both axes puts them on the diagonals, about 424 from the windmill.
        minotaur.setPosition(windmill.position() + corner * kMinotaurDistance);
        minotaur.setDirByPath();
    }
}

void completeRepair(Field& field, objBuilding& building) {
    // The last blow may overshoot: 95 + 12 of 100 is cut back to 100 here, though the text on the
    // field still says +12.
    building.setHP(building._hp_max);
    field.grant(Achievement::Handyman);
    // A building that was merely damaged is in the battle already; adding it again would list it
    // twice.
    if (field.takesPart(building)) return;
    field.objs.push_back(&building);
    if (building.isWindmill()) startWindmill(field, building);
}

void hammer(Field& field, objUnit& repairer, objBuilding& building) {
    repairer.addXp(kXpPerRepair);
    repairer.getBody().play();
    repairer._reload = repair_reload_delay;
    building._hp += repairer._repair;
    field.effects.addMiniTxt(building.position() + kOverhead, "+" + numberText(std::ceil(repairer._repair)),
                             kHealColor);
    // The picture of a standing building moves by itself, so that every blow would pass for a new stage.
    if (building.showRepairProgress() && building._onrepairing_arr && !field.takesPart(building))
        field.teleportEnemy(*building._onrepairing_arr);
    if (!building.isHurt()) completeRepair(field, building);
}

} // namespace

bool isInTouch(const objUnit& unit, const objBuilding& building) {
    // With a reach of 40 and a body radius of 30, they touch at less than 50 between centres.
    return get_dd(unit, building) < squared(unit._r / 2 + building._col_r);
}

void lookForRepairs(Field& field, objUnit& repairer) {
    // Runs to the end of the list, so of several buildings in touch the last one becomes the
    // target.
    for (const Ref<objBuilding>& building : field.buildings) {
        if (!building || !needsRepair(*building, repairer._gid) || !isInTouch(repairer, *building)) continue;
        repairer._tar = building;
        repairer.setAct(Act::repairs);
    }
}

Turn stepRepairs(Field& field, objUnit& repairer) {
    if (repairer._reload > 0) return Turn::over;
    if (repairer.spritePlaying()) return Turn::goesOn;
    // The target may have gone or been replaced by something other than a building; the cast below
    // depends on this test.
    if (!repairer._tar || repairer._tar->_utype != Utype::bld) {
        repairer._tar = nullptr;
        repairer.setAct(Act::idle);
        return Turn::over;
    }

    auto& building = static_cast<objBuilding&>(*repairer._tar);
    // Only a ruin comes back to life: a building that has just fallen is the dead sweep's.
    if (!field.takesPart(building)) building._dead = false;
    if (building._dead) return Turn::goesOn;
    if (building.isHurt() && building.getBody()) hammer(field, repairer, building);
    building.refreshHP();
    // Checked after the blow, so the repairer is released in the same step that completes the
    // work. A building without a body ends the job too.
    if (!building.isHurt() || !building.getBody()) {
        repairer._tar = nullptr;
        unitSent(field, repairer);
    }
    return Turn::goesOn;
}

} // namespace dunmarrow
