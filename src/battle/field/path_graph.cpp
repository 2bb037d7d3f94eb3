/*
 * Turns a level's waypoints into a graph and finds the shortest way between two of them, measured
 * in straight lines from point to point. Outside, nodes go by their string ids; inside, by their
 * index in _list, with byId_ leading from one to the other. The constructor fills both, findPath
 * looks a route up or has search work it out, and pathIdsToXY turns the indices into points. Links
 * run one way, from the node that names the neighbour.
 */
#include "battle/field/path_graph.hpp"

#include "kit/geometry.hpp"

namespace dunmarrow {

CPathFindGraf::CPathFindGraf(const std::vector<LevelNode>& nodes) {
    for (const LevelNode& node : nodes)
        addNode(node.id, {node.x, node.y});
    // Needs a pass of its own: a node may link to one that comes later in the level, and
    // addNeighbors drops ids that are not yet known.
    for (const LevelNode& node : nodes)
        addNeighbors(node.id, node.neighbors);
}

void CPathFindGraf::addNode(const std::string& id, Point at) {
    // With a repeated id the older node stays in the list, but no id leads to it any more, and the
    // links of both entries go to the newer one.
    byId_[id] = _list.size();
    _list.push_back({at, {}});
}

void CPathFindGraf::addNeighbors(const std::string& id, const std::vector<std::string>& neighbors) {
    for (const std::string& other : neighbors)
        if (const auto node = getNodeById(other)) _list[byId_.at(id)].neighbors.push_back(*node);
}

std::optional<std::size_t> CPathFindGraf::getNodeById(const std::string& id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<Point> CPathFindGraf::pathIdsToXY(const std::vector<std::size_t>& nodes) const {
    std::vector<Point> points;
    for (const std::size_t node : nodes)
        points.push_back(_list[node].at);
    return points;
}

const std::vector<Point>& CPathFindGraf::findPath(const std::string& from, const std::string& to) {
    // The empty route goes into the map before the search, so a pair that has no route is
    // remembered too. Map entries stay in place when others are added, which keeps references
    // returned earlier valid.
    const auto [route, isNew] = routes_.try_emplace({from, to});
    if (!isNew) return route->second;
    if (const auto start = getNodeById(from), goal = getNodeById(to); start && goal)
        route->second = pathIdsToXY(search(*start, *goal));
    return route->second;
}

// Grows every route that can still beat the best one, the least promising first. Of equally short routes the
// one completed first wins.
std::vector<std::size_t> CPathFindGraf::search(std::size_t from, std::size_t to) const {
    constexpr double kUnreached = std::numeric_limits<double>::infinity();
    CPathFindGrafPath best{.length = kUnreached};
    // The shortest length at which each node has been reached so far.
    std::vector<double> shortest(_list.size(), kUnreached);
    std::vector<CPathFindGrafPath> open{{.nodes = {from}}};

    while (!open.empty()) {
        const CPathFindGrafPath path = std::move(open.front());
        open.erase(open.begin());
        const auto& neighbors = _list[path.nodes.back()].neighbors;
        for (auto next = neighbors.rbegin(); next != neighbors.rend(); ++next) {
            const double length = path.length + distance(_list[path.nodes.back()].at, _list[*next].at);
            // The straight line is never longer than the real way on, so dropping a route by this
            // figure cannot lose a shorter one. With 8 walked and 4 straight to the goal it is 12,
            // and the route is dropped once a complete one of 12 or less is known.
            const double bestCase = length + distance(_list[*next].at, _list[to].at);
            if (length >= shortest[*next] || bestCase >= best.length || *next == from) continue;
            shortest[*next] = length;
            CPathFindGrafPath longer{path.nodes, length, bestCase};
            longer.nodes.push_back(*next);
            if (*next == to)
                best = std::move(longer);
            else
                open.push_back(std::move(longer));
        }
        // Descending, so the front that is taken next has the largest bestCase.
        std::ranges::stable_sort(open, std::greater{}, &CPathFindGrafPath::bestCase);
    }
    return best.nodes;
}

} // namespace dunmarrow
