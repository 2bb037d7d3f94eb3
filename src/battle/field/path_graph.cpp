#include "battle/field/path_graph.hpp"

#include "kit/geometry.hpp"

namespace dunmarrow {

CPathFindGraf::CPathFindGraf(const std::vector<LevelNode>& nodes) {
    for (const LevelNode& node : nodes) {
        byId_[node.id] = _list.size();
        _list.push_back({{node.x, node.y}, {}});
    }
    for (const LevelNode& node : nodes)
        for (const std::string& id : node.neighbors)
            if (byId_.contains(id)) _list[byId_[node.id]].neighbors.push_back(byId_[id]);
}

const std::vector<Point>& CPathFindGraf::findPath(const std::string& from, const std::string& to) {
    const auto [route, isNew] = routes_.try_emplace({from, to});
    if (isNew && byId_.contains(from) && byId_.contains(to))
        for (const std::size_t node : search(byId_[from], byId_[to]))
            route->second.push_back(_list[node].at);
    return route->second;
}

// Grows every route that can still beat the best one, the least promising first. Of equally short routes the
// one completed first wins.
std::vector<std::size_t> CPathFindGraf::search(std::size_t from, std::size_t to) const {
    constexpr double kUnreached = std::numeric_limits<double>::infinity();
    CPathFindGrafPath best{.length = kUnreached};
    std::vector<double> shortest(_list.size(), kUnreached);
    std::vector<CPathFindGrafPath> open{{.nodes = {from}}};

    while (!open.empty()) {
        const CPathFindGrafPath path = std::move(open.front());
        open.erase(open.begin());
        const auto& neighbors = _list[path.nodes.back()].neighbors;
        for (auto next = neighbors.rbegin(); next != neighbors.rend(); ++next) {
            const double length = path.length + distance(_list[path.nodes.back()].at, _list[*next].at);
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
        std::ranges::stable_sort(open, std::greater{}, &CPathFindGrafPath::bestCase);
    }
    return best.nodes;
}

} // namespace dunmarrow
