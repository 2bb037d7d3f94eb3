#pragma once

#include "engine/basics.hpp"
#include "rules/levels.hpp"

#include <map>

namespace dunmarrow {

// The waypoints of a level and the shortest routes between them. Each route is searched once.
class CPathFindGraf {
public:
    // A later node takes the place of an earlier one with its id; a link to an unknown node is left out.
    explicit CPathFindGraf(const std::vector<LevelNode>& nodes);

    // The points from the first node to the last. Empty when nothing joins the two, or they are the same.
    const std::vector<Point>& findPath(const std::string& from, const std::string& to);

private:
    struct CPathFindGrafNode {
        Point at;
        std::vector<std::size_t> neighbors;
    };
    struct CPathFindGrafPath {
        std::vector<std::size_t> nodes;
        double length = 0;
        double bestCase = 0; // with the straight way on to the goal
    };

    void addNode(const std::string& id, Point at);
    void addNeighbors(const std::string& id, const std::vector<std::string>& neighbors);
    // Its place in the list.
    std::optional<std::size_t> getNodeById(const std::string& id) const;
    std::vector<Point> pathIdsToXY(const std::vector<std::size_t>& nodes) const;
    std::vector<std::size_t> search(std::size_t from, std::size_t to) const;

    std::vector<CPathFindGrafNode> _list;
    std::map<std::string, std::size_t> byId_;
    std::map<std::pair<std::string, std::string>, std::vector<Point>> routes_;
};

} // namespace dunmarrow
