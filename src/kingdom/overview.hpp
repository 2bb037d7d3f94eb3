#pragma once

#include "kingdom/city_window.hpp"

namespace dunmarrow {

struct CityEntry;

// The overview of the kingdom: its buildings as a tree, each with its units and items around it. A built
// building opens its window, and any other asks whether to build it.
class buildingGrid : public CityWindow {
public:
    explicit buildingGrid(screenCity& city);

    bool takesPointer() const override { return false; }

private:
    void touched(const TouchEvent& event) override;

    Point placeOf(const CityEntry& building) const;
    void addBuilding(const CityEntry& building);
    FaceItem& addNode(const std::string& id, Point at, double side);
    FaceItem& addSatellite(const std::string& id, Point hub, Point offset);
    void addRoads();
    void visit(const std::string& type);

    Group& lines_;
};

} // namespace dunmarrow
