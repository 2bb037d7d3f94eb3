/*
 * Moves silver from tax boxes to the player by way of a collector. sendCollector picks his next
 * goal by what he carries, collectorVisits deals with the buildings he touches on the way, and
 * collectorArrives with the end of his path. While he is inside a building, stepTaxing shifts the
 * money bit by bit, and then sends him on. The link between him and the building is held on both
 * sides: startTaxing sets it and stopTaxing undoes it.
 */
#include "battle/field/taxes.hpp"

#include "battle/field/field.hpp"
#include "battle/field/queries.hpp"

namespace dunmarrow {

namespace {

constexpr double kTributeLoad = 3000;   // what he takes from the castle for the gold-to-win building
constexpr double kTributeWorthy = 1000; // a load above this goes there
constexpr double kWorthStopping = 100;  // in a tax box on his way
constexpr double kCastleBonus = 2;
constexpr Millis kEmptyingPeriod = 200;
constexpr double kVanishPerFrame = 0.05;

// The building may be absent from a level or already destroyed.
bool awaitsTribute(const Field& field) {
    return field.goldBuilding && !field.goldBuilding->_dead;
}

// Returns what he carried.
double unload(Field& field, objUnit& collector) {
    // The old path led to this delivery; with it gone, the idle act lets him choose a new goal.
    collector._path.clear();
    collector.setAct(Act::idle);
    field.effects.addGfx(collector.position() + kOverhead, "money");
    field.playSound("gold");
    return std::exchange(collector._money, 0);
}

void startTaxing(objUnit& collector, objBuilding& building) {
    // Taxing has no animation of its own and leaves the picture as it is, so idle comes first to
    // stop his walking legs.
    collector.setAct(Act::idle);
    collector.setAct(Act::taxing);
    collector._tar = building;
    collector.taxing = building;
    building._taxing = true;
    building.setAni("on");
}

} // namespace

void sendCollector(Field& field, objUnit& collector) {
    // With 1500 on him he heads for the gold building if it waits for tribute, else for the
    // castle. With less than 1 he looks for a tax box. Without a goal he stands idle.
    objBuilding* goal = nullptr;
    if (awaitsTribute(field) && collector._money > kTributeWorthy)
        goal = field.goldBuilding.get();
    else if (collector._money < 1)
        goal = getNearestTaxObj(field, collector.position(), collector._gid);
    else if (field.castleStands())
        goal = field.castle_mc.get();

    if (goal)
        collector.attackTar(*goal);
    else
        collector.setAct(Act::idle);
}

Turn collectorVisits(Field& field, objUnit& collector, objBuilding& building) {
    // A full tribute load leaves no room, so he does not put down at the castle what he has just
    // picked up there.
    const bool hasRoomAtCastle = field.castle_mc == &building && collector._money < kTributeLoad;
    if (hasRoomAtCastle && awaitsTribute(field) && field.player_obj.points() > kTributeLoad) {
        field.player_obj.money_add(-kTributeLoad);
        collector._money += kTributeLoad;
        sendCollector(field, collector);
        // He has a new goal, so the rest of this turn must not go by the old one.
        return Turn::over;
    }
    if (collector._money <= 0) {
        // A box already being emptied by another collector, or one with 100 or less in it, is not
        // worth a stop.
        if (building.yieldsTax() && !building._taxing && building._money > kWorthStopping)
            startTaxing(collector, building);
    } else if (field.goldBuilding == &building) {
        building.deliverSilver(unload(field, collector));
    } else if (hasRoomAtCastle) {
        // Silver brought to the castle counts double: a load of 250 pays 500, both to the player
        // and in the level's tally.
        const double taxes = kCastleBonus * unload(field, collector);
        field.player_obj.money_add(taxes);
        field.level_obj.silver_taxes += taxes;
    }
    return Turn::goesOn;
}

void collectorArrives(Field& field, objUnit& collector) {
    collector.setAct(Act::idle);
    if (collector._money > 0) return field.player_obj.money_add(unload(field, collector));
    objWarrior* target = collector._tar.get();
    // The type is checked before the cast below. A target that is gone or has changed sides leaves
    // him idle.
    if (!target || target->_utype != Utype::bld || target->_gid != collector._gid) return;
    if (auto& building = static_cast<objBuilding&>(*target); !building._taxing) startTaxing(collector, building);
}

Turn stepTaxing(Field& field, objUnit& collector, Millis dt) {
    if (objBuilding* building = collector.taxing.get()) {
        building->hidemoney();
        // He fades by a fixed share at each call and is invisible after 20.
        collector.alpha = std::max(collector.alpha - kVanishPerFrame, 0.0);
        if (building->_money > 0) {
            // The rate is per 200 milliseconds: a taxreg of 5 over 40 milliseconds moves 1.
            const double handful = building->entry.taxreg * dt / kEmptyingPeriod;
            building->_money -= handful;
            collector._money += handful;
        }
        // He goes on until he has more than his fill, less than 1 is left or the building stops
        // yielding. A building that has vanished also ends it.
        if (collector._money <= building->entry.taxmax && building->_money >= 1 && building->yieldsTax())
            return Turn::goesOn;
    }
    stopTaxing(collector);
    collector.alpha = 1;
    collector.addXp(XP_PER_TAX);
    // The handfuls are fractions; a load of 120.7 leaves as 120.
    collector._money = std::floor(collector._money);
    collector.setAct(Act::go);
    sendCollector(field, collector);
    field.playSound("taxed");
    return Turn::over;
}

void stopTaxing(objUnit& collector) {
    // The link is emptied first, and the reference keeps the building alive until it is freed.
    // Without a building this does nothing, so it can be called at any time.
    if (const Ref<objBuilding> building = std::exchange(collector.taxing, nullptr)) {
        building->_taxing = false;
        building->setAni("off");
    }
}

} // namespace dunmarrow
