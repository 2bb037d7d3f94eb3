/*
 * Keeps the chosen language and looks up its texts. loadSettings picks the stored language or the
 * default and hands it to setLanguage, which swaps the table, tells the fonts, saves the choice
 * and emits `changed`. get_txt reads the current table, falls back to the English one and at last
 * gives the key itself.
 */
#include "kit/language.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/ports/fonts.hpp"
#include "engine/xml.hpp"
#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr std::string_view kSettingsFile = "lang.settings";

korviLang::Table readTable(const Resources& resources, std::string_view id) {
    const std::string path = fmt::format("data/lang_{}.xml", id);
    const xml_node root = parseXml(resources.require(path), path);
    return {root.properties.begin(), root.properties.end()};
}

// Finished texts are looked up too, and are not missing keys.
bool looksLikeKey(std::string_view text) {
    // "potion_2" looks like a key, while "Potion" and "two words" do not. The check for an empty
    // text must come first, as front() needs a character.
    return !text.empty() && text.front() >= 'a' && text.front() <= 'z' &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == text.npos;
}

} // namespace

// The English table is read once, here, and kept behind whichever language is current.
korviLang::korviLang(Shell& shell) : shell_(shell), langObjEn_(readTable(shell.platform.resources, "en")) {
    logLine("korviLang 1.1");
}

std::string korviLang::lang_names(std::string_view id) {
    constexpr std::pair<std::string_view, std::string_view> kNames[]{{"en", "English"},
                                                                     {"es", "Espanol"},
                                                                     {"ru", "Russian"},
                                                                     {"jp", "Japanese"},
                                                                     {"zh_tw", "Chinese-Traditional"},
                                                                     {"zh_cn", "Chinese-Simplified"}};
    for (const auto& [known, name] : kNames)
        if (known == id) return std::string(name);
    return std::string(id);
}

bool korviLang::isRegistered(std::string_view id) const {
    return std::ranges::find(langs_list_, id) != langs_list_.end();
}

const std::string& korviLang::neighbour(int step) const {
    const auto count = std::ssize(langs_list_);
    const auto place = std::ranges::find(langs_list_, current_id_) - langs_list_.begin();
    // Adding the count keeps the sum from going negative for a step of -1: from place 0 of six, (0
    // - 1 + 6) % 6 = 5, the last. The list must not be empty.
    return *(langs_list_.begin() + (place + step + count) % count);
}

void korviLang::loadSettings(const std::string& defaultId) {
    std::string stored;
    if (const auto json = parseJson(shell_.loadFile(kSettingsFile).value_or("")))
        if (const auto id = json->find("current_id"); id != json->end() && id->is_string()) stored = *id;
    // A stored id that is not registered gives way to the default, which setLanguage checks in its
    // turn.
    setLanguage(isRegistered(stored) ? stored : defaultId);
}

void korviLang::saveSettings() {
    shell_.saveFile(kSettingsFile, jsonText({{"current_id", current_id_}}));
}

void korviLang::setLanguage(const std::string& id) {
    // A refused id leaves the current language, its table and the saved settings as they were.
    if (!isRegistered(id)) {
        const std::string complaint = id + " is not supported.";
        logLine("{}", complaint);
        shell_.show_msg(complaint);
        return;
    }
    // A language whose table is not there still plays, in English.
    Resources& resources = shell_.platform.resources;
    if (const std::string path = fmt::format("data/lang_{}.xml", id); resources.exists(path)) {
        langObj_ = readTable(resources, id);
    } else {
        resources.recordMissing(path);
        langObj_.clear();
    }
    current_id_ = id;
    shell_.platform.fonts.setLanguage(id);
    saveSettings();
    // Comes last, so that listeners who call get_txt find the new table in place.
    changed.emit();
}

std::string korviLang::get_txt(std::string_view key) const {
    for (const Table* table : {&langObj_, &langObjEn_})
        if (const auto found = table->find(key); found != table->end()) return found->second;
    if (looksLikeKey(key)) shell_.platform.resources.recordMissing(key);
    return std::string(key);
}

} // namespace dunmarrow
