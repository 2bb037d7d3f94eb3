#include "devtools/exports.hpp"

#include "engine/files.hpp"
#include "engine/strings.hpp"
#include "engine/xml_json.hpp"
#include "kit/shell.hpp"

#include <fmt/format.h>

namespace dunmarrow {

namespace {

// A text as it stands between apostrophes.
std::string escaped(std::string_view text) {
    return replaceAll(replaceAll(text, "\\", "\\\\"), "'", "\\'");
}

// The game data as the game sees it: an item with an action has the first of its values as its range.
xml_node gameDataTree(const Resources& resources) {
    xml_node tree = parseXml(resources.require(kGameDataFile), kGameDataFile);
    for (xml_node& section : tree.child) {
        if (section.name != "items") continue;
        for (xml_node& item : section.child)
            if (const std::string* action = item.find("action"))
                item.properties.emplace_back("range", action->substr(0, action->find(',')));
    }
    return tree;
}

} // namespace

// The module has places for the levels and the perks, but these are always read from their own files.
void exportGameData(Shell& shell) {
    shell.game_art.game_art_ini();
    const xml_node tree = gameDataTree(shell.platform.resources);
    shell.saveFile("temp_data.xml", fmt::format("local obj = {{}};\r"
                                                "obj.data_str='{}';\r"
                                                "obj.maps_str='null';\r"
                                                "obj.perks_str='[]';\r"
                                                "return obj;",
                                                escaped(xmlToJson(tree))));
}

void exportUntranslated(Shell& shell) {
    const korviLang& language = shell.language;
    if (language.current_id() == "en") return;
    std::vector<std::string> lines;
    for (const auto& [key, english] : language.langObjEn())
        if (!english.empty() && !language.get_bol(key)) lines.push_back(fmt::format("{}=\"{}\"", key, english));
    std::ranges::sort(lines);
    shell.saveFile("lang_un_" + language.current_id() + ".txt", fmt::format("{}", fmt::join(lines, "\r")));
}

} // namespace dunmarrow
