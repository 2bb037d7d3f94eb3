#pragma once

#include "services/game.hpp"
#include "support/player.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace dunmarrow {

// A level whose field is one road with a skeleton on it.
inline std::string levelXml(std::string_view tag, int x, int y, std::string_view more = "") {
    return fmt::format(R"(<map tag="{}" x="{}" y="{}" ico="scores.png" lvl="1" w="1200" {}>
        <node id="a" x="100" y="300" neighbors="b"/><node id="b" x="1100" y="300" neighbors="a"/>
        <enemypath start="b" stop="a"/><unit type="skelet" gid="1" x="1100" y="300"/></map>)",
                       tag, x, y, more);
}

// Twelve levels in a line, "L1" at the bottom of the map to "L12", of which the first `wins` are won. `profile`
// holds further members of the profile's JSON.
inline Scenario smallCampaign(int wins, const std::string& profile = R"("money":0)") {
    std::string levels;
    std::string records;
    for (int i = 1; i <= 12; ++i) {
        levels += levelXml(fmt::format("L{}", i), i % 2 == 0 ? 500 : 300, 800 - 60 * i);
        if (i <= wins) records += fmt::format(R"("L{0}":{{"id":"L{0}","win":1,"diff":1}},)", i);
    }
    return {.documents = {{"user03", "{" + records + profile + "}"}},
            .resources = {{"data/maps.xml", "<maps>" + levels + "</maps>"}}};
}

} // namespace dunmarrow
