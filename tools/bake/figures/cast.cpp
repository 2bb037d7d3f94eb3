/*
 * Joins the roles of all troupes into one list and finds figures in it by id, so that callers can
 * pose a figure by name alone.
 */
#include "figures/cast.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bake::figures {

const Role& role(std::string_view id) {
    // Built on first use and never changed afterwards, so returned references stay valid.
    static const std::vector<Role> cast = [] {
        std::vector<Role> all;
        for (const auto troupe :
             {soldiers, archers, casters, townsfolk, goblins, undead, monsters, trees, beasts, dragons, spirits})
            std::ranges::copy(troupe(), std::back_inserter(all));
        return all;
    }();
    const auto found = std::ranges::find(cast, id, &Role::id);
    if (found == cast.end()) throw std::runtime_error("no figure plays " + std::string(id));
    return *found;
}

mat4 pose(Model& m, const mat4& place, std::string_view id, Act act, float t) {
    return role(id).sculpt(m, place, {act, t});
}

} // namespace bake::figures
