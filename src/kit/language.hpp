#pragma once

#include "engine/signal.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarrow {

class Shell;

// The texts of the game by key, in the language that the player chose, and the file that remembers the choice.
class korviLang {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // Reads the English table; throws when it is missing or malformed.
    explicit korviLang(Shell& shell);

    void add_lang_xml(std::string id) { langs_list_.push_back(std::move(id)); }
    const std::vector<std::string>& getList() const { return langs_list_; }
    const std::string& current_id() const { return current_id_; }
    const std::string& getPrevLangId() const { return neighbour(-1); }
    const std::string& getNextLangId() const { return neighbour(1); }
    // The language's name, which is never translated.
    static std::string lang_names(std::string_view id);

    void loadSettings(const std::string& defaultId);
    void setLanguage(const std::string& id);
    Signal<> changed;

    // From the current table, else from the English one, else the key itself.
    std::string get_txt(std::string_view key) const;
    // Whether the current table itself has the key.
    bool get_bol(std::string_view key) const { return langObj_.contains(key); }
    // Adds to the current table a word that it lacks, until the next switch.
    void addCurWord(std::string key, std::string text) { langObj_.try_emplace(std::move(key), std::move(text)); }

    const Table& langObjEn() const { return langObjEn_; }

private:
    bool isRegistered(std::string_view id) const;
    const std::string& neighbour(int step) const;
    void saveSettings();

    Shell& shell_;
    std::vector<std::string> langs_list_;
    std::string current_id_;
    Table langObj_;
    Table langObjEn_;
};

} // namespace dunmarrow
