/*
 * Builds a ready-made campaign as text, with level records in the profile keyed by the same
 * numbers as the level tags in the XML.
 */
#include "support/veteran.hpp"

#include "engine/json.hpp"
#include "rules/profile.hpp"

#include <fmt/core.h>

namespace dunmarrow {

Scenario veteran(int wins, std::string_view changes, BuildTarget target) {
    constexpr int kLevels = 12;
    Json profile{{"items", login_ini().items}, {"slots", {"warrior"}}};
    std::string maps;
    for (int level = 1; level <= kLevels; ++level) {
        // The x position is the level number followed by two zeros, so level 3 sits at 300 and
        // level 12 at 1200.
        maps += fmt::format(R"(
            <level tag="{0}" lvl="0" w="1400" x="{0}00" y="200" ico="level_rat_burrow.png">
              <node id="a" x="1070" y="350" neighbors="b"/><node id="b" x="240" y="340" neighbors="a"/>
              <enemypath start="a" stop="b"/><building type="rat_burrow" gid="1" x="1130" y="330"/>
            </level>)",
                            level);
        if (level <= wins) profile[std::to_string(level)] = {{"win", 1}, {"diff", 1}};
    }
    // Merged last, so changes win over the records above. A null removes a member: {"3":null}
    // takes back the win on level 3.
    profile.merge_patch(Json::parse(changes));

    Scenario scenario;
    scenario.setup.target = target;
    scenario.documents["user03"] = jsonText(profile);
    scenario.resources["data/maps.xml"] = "<maps>" + maps + "</maps>";
    return scenario;
}

} // namespace dunmarrow
