#pragma once

#include "rules/constants.hpp"

#include <vector>

namespace dunmarrow {

class objUnit;

using Units = std::vector<objUnit*>;

// The units of a battle in order of creation, dying ones included. That order settles every tie, so the lists
// by side, which spare a search the units it cannot want, keep it too.
class UnitList {
public:
    void add(objUnit& unit);
    void remove(objUnit& unit);

    // The units of this side, or those of every other.
    const Units& side(Gid gid, bool sameSide) const { return bySide_[gid][sameSide]; }
    const Units& alliesOf(Gid gid) const { return side(gid, true); }
    const Units& foesOf(Gid gid) const { return side(gid, false); }

    std::size_t size() const { return all_.size(); }
    objUnit* operator[](std::size_t index) const { return all_[index]; }
    auto begin() const { return all_.begin(); }
    auto end() const { return all_.end(); }

private:
    static constexpr int kSides = _animal_gid + 1;

    Units all_;
    std::array<std::array<Units, 2>, kSides> bySide_;
};

} // namespace dunmarrow
