/*
 * Answers the questions of a battle about who is near, who can be hit and how many there are. The
 * searches for several units mostly share select, which filters by distance and a condition, ranks
 * what is left and cuts it to the wanted number; those for a single target mostly pass their
 * candidates through Nearest. Distances are compared squared, so radii given as rr must be squared
 * as well. The results are plain pointers to objects that the field holds, and nothing here
 * changes those objects.
 */
#include "battle/field/queries.hpp"

#include "battle/field/field.hpp"

#include <numbers>

namespace dunmarrow {

namespace {

constexpr double kRangedReach = 100;
constexpr double kTooCloseToPull = 50;

enum class Order { nearestFirst = 1, farthestFirst = -1 };

// Ranks pairs of distance and list index. The index settles equal distances in favour of the
// earlier candidate, in both orders, because only the distance takes the sign of the order:
// farthest first simply sorts negated distances.
template <class Filter>
Units select(const Units& candidates, const Search& search, Filter passes, Order order = Order::nearestFirst) {
    std::vector<std::pair<double, std::size_t>> ranked;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const double dd = get_dd(candidates[i]->position(), search.around);
        // A candidate exactly on the radius is left out.
        if (dd < search.rr && passes(*candidates[i])) ranked.emplace_back(dd * static_cast<int>(order), i);
    }
    // A count of 2.3 takes three units. The clamp turns the default infinity into the number found
    // and a negative count into 0, so the cast and the iterator below stay in range.
    const double wanted = std::clamp(std::ceil(search.count), 0.0, static_cast<double>(ranked.size()));
    const auto last = ranked.begin() + static_cast<long>(wanted);
    // Puts in order only the part that is returned.
    std::partial_sort(ranked.begin(), last, ranked.end());
    Units chosen;
    for (auto next = ranked.begin(); next != last; ++next)
        chosen.push_back(candidates[next->second]);
    return chosen;
}

const Units& candidatesOf(const Field& field, const Search& search) {
    return field.units.side(search.gid, search.sameSide);
}

// Keeps the nearest of the objects that it is shown.
template <class T>
struct Nearest {
    Point around;
    T* found = nullptr;
    double dd = std::numeric_limits<double>::infinity();

    void consider(T& object) {
        const double own = get_dd(object.position(), around);
        // An equal distance does not replace the find, so the first one shown is kept.
        if (own >= dd) return;
        dd = own;
        found = &object;
    }
};

template <class List, class Filter>
int countOf(const List& list, Filter passes) {
    return static_cast<int>(std::ranges::count_if(list, passes));
}

} // namespace

Units getNearestUnits(const Field& field, const Search& search) {
    return select(candidatesOf(field, search), search, [](const objUnit&) { return true; });
}

Units getNearestOffUnits(const Field& field, const Search& search) {
    return select(candidatesOf(field, search), search, [](const objUnit& unit) { return unit._act == Act::attack; });
}

Units getNearestDamagedUnits(const Field& field, const Search& search) {
    return select(candidatesOf(field, search), search, [](const objUnit& unit) { return unit.isHurt(); });
}

// The flag is a pointer to a bool member of UnitData, so one function serves for whichever trait
// the caller names.
Units getNearestUnitsByAttr(const Field& field, const Search& search, bool UnitData::*flag) {
    return select(candidatesOf(field, search), search, [flag](const objUnit& unit) { return unit.unit_data.*flag; });
}

Units getNearestDeads(const Field& field, const Search& search, bool noHeroes) {
    Units bodies;
    // The cast below relies on deads_mc holding nothing but units.
    for (const auto& body : field.deads_mc.children())
        bodies.push_back(static_cast<objUnit*>(body.get()));
    return select(bodies, search, [&](const objUnit& body) {
        // Bodies are not sorted by side as the living are, so the side is tested here: with
        // sameSide false, the comparison lets through the bodies of the other sides.
        return (body._gid == search.gid) == search.sameSide && body._utype != Utype::animal &&
               !(noHeroes && body._hero);
    });
}

Units getFarestUnits(const Field& field, const Search& search) {
    const auto standsOff = [&](const objUnit& unit) {
        // The reach has to be above 100 and the distance above 50, which is squared to 2500 to
        // match get_dd.
        return unit._r > kRangedReach && get_dd(unit.position(), search.around) > squared(kTooCloseToPull);
    };
    return select(candidatesOf(field, search), search, standsOff, Order::farthestFirst);
}

// Does without select, so search.count has no effect here.
Units getNearestUnitsInRange(const Field& field, const Search& search) {
    Units found;
    for (objUnit* unit : candidatesOf(field, search))
        if (get_dd(unit->position(), search.around) < search.rr) found.push_back(unit);
    return found;
}

Units getUnitsInCone(const Field& field, Point apex, Gid gid, double reach, double direction, double aoe) {
    constexpr double kFullCircle = 2 * std::numbers::pi;
    Units found;
    for (objUnit* unit : field.units.foesOf(gid)) {
        // The body's radius is added to the reach, so a unit whose edge is inside counts even when
        // its centre is not.
        if (get_dd(unit->position(), apex) >= squared(reach + unit->_col_r)) continue;
        const double offAxis = dAngleRadian(bearing(apex, unit->position()), direction);
        // A cone of 90 degrees takes units less than 45 degrees to either side. A full circle
        // skips the angle, since a unit exactly behind, at 180 degrees, would fail the strict
        // comparison.
        if (aoe >= kFullCircle || std::abs(offAxis) < aoe / 2) found.push_back(unit);
    }
    return found;
}

// Units are shown before buildings, so at equal distance the unit is chosen.
objWarrior* getNearestEnemyTar(const Field& field, Point around, Gid gid) {
    Nearest<objWarrior> nearest{around};
    for (objUnit* unit : field.units.foesOf(gid))
        if (!unit->_dead) nearest.consider(*unit);
    for (objBuilding* building : field.objs)
        if (!building->_dead && building->_gid != gid) nearest.consider(*building);
    return nearest.found;
}

// The radius grows with the body, so that big units are easy to pick: a _col_r of 30 gives 2 * 900
// = 1800, about 42 field units from the centre, even if rr is smaller.
objUnit* getNearestMyUnit(const Field& field, Point around, Gid gid, double rr) {
    Nearest<objUnit> nearest{around};
    for (objUnit* unit : field.units.alliesOf(gid))
        if (!unit->_dead && unit->_act != Act::taxing &&
            get_dd(unit->position(), around) < std::max(rr, 2 * squared(unit->_col_r)))
            nearest.consider(*unit);
    return nearest.found;
}

objUnit* getNearestAnimal(const Field& field, Point around, double rr) {
    for (objUnit* animal : field.animals)
        if (get_dd(animal->position(), around) < rr) return animal;
    return nullptr;
}

// Does not look at _dead, so a ruin qualifies as well as a damaged building that stands.
bool needsRepair(const objBuilding& building, Gid gid) {
    return building._gid == gid && building.isHurt() && !building.entry.bg;
}

objBuilding* getNearestBuildingSite(const Field& field, Point around, Gid gid) {
    Nearest<objBuilding> nearest{around};
    // Goes through buildings instead of objs because a ruin enters objs only when its repair is
    // complete. Entries may be empty.
    for (const Ref<objBuilding>& building : field.buildings)
        if (building && needsRepair(*building, gid)) nearest.consider(*building);
    return nearest.found;
}

objBuilding* getNearestTaxObj(const Field& field, Point around, Gid gid) {
    Nearest<objBuilding> nearest{around};
    for (objBuilding* building : field.objs)
        if (building->_gid == gid && !building->_dead && building->yieldsTax() && !building->_taxing)
            nearest.consider(*building);
    return nearest.found;
}

std::vector<objBuilding*> getBuildingsList(const Field& field, Gid gid) {
    std::vector<objBuilding*> active;
    for (objBuilding* building : field.objs)
        if (building->_gid == gid && !building->_passive) active.push_back(building);
    return active;
}

// Leaves out the dying and heroes, which getUnitsTypeCount includes, so the two can differ for the
// same side and type.
int get_units_count(const Field& field, Gid gid, UnitType type) {
    return countOf(field.units.alliesOf(gid),
                   [&](const objUnit* unit) { return unit->_type == type && !unit->_dead && !unit->_hero; });
}

int getUnitsTypeCount(const Field& field, Gid gid, UnitType type) {
    return countOf(field.units.alliesOf(gid), [&](const objUnit* unit) { return unit->_type == type; });
}

int getUnitsCount(const Field& field, Gid gid) {
    return static_cast<int>(field.units.alliesOf(gid).size());
}

// Counts fallen and passive buildings too, as long as they are in objs.
int getBuildingsCount(const Field& field, Gid gid) {
    return countOf(field.objs, [&](const objBuilding* building) { return building->_gid == gid; });
}

} // namespace dunmarrow
