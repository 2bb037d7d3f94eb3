// Loading and saving the profile.

#include "rules/progression.hpp"

#include "engine/base64.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "rules/profile_file.hpp"

namespace dunmarrow {

// Moves the profile between memory and one document, named by switches_.options_save_fname.
// Loading decodes the text against the map list and the options version and moves the result over
// login_obj; saving turns a copy stamped with the current options_high into JSON, then Base64, and
// writes that. No save happens before a load has been tried, and a document that fails to decode
// must be renamed before its name is written again.
std::string Progression::profileJson() const {
    Profile stamped = login_obj;
    stamped.options_high = switches_.options_high;
    return profileToJson(stamped, switches_.optionsVersion);
}

void Progression::saveData() {
    if (!loaded_) return; // the fresh profile must not replace one that has not been read yet
    // Tries the rename once more; while it keeps failing, the write below is skipped and the save
    // counts as failed.
    if (damagedFileInTheWay_) setDamagedFileAside();

    login_obj.options_high = switches_.options_high;
    if (!damagedFileInTheWay_ && documents_.write(switches_.options_save_fname, encodeBase64(profileJson()))) {
        logLine("Saving: ok!");
    } else {
        logLine("Saving: fail!");
        hooks.show_msg(hooks.get_txt("save_failed"));
    }
    hooks.show_saing_ico();
}

void Progression::loadData() {
    readProfileFile();
    loaded_ = true;
    hooks.show_saing_ico();
}

void Progression::readProfileFile() {
    if (!documents_.exists(switches_.options_save_fname)) return logLine("Loading: fail!");
    const std::optional<std::string> file = documents_.read(switches_.options_save_fname);
    if (file && file->empty()) return logLine("Loading: fail! file is empty.");

    std::optional<Profile> stored = decodeProfile(file.value_or(""), content_.maps, switches_.optionsVersion);
    if (!stored) {
        logLine("Loading: fail!");
        return setDamagedFileAside();
    }

    login_obj = std::move(*stored);
    if (login_obj_get_item_lvl("staff_air") < 1) login_obj_set_item_lvl("staff_air", 1);
    // Works one way: a stored true leaves the switch as it is.
    if (!login_obj.options_high) switches_.options_high = false;
    login_obj._hero_selected = 1;
    logLine("Loading: ok!");
}

void Progression::setDamagedFileAside() {
    const std::string& name = switches_.options_save_fname;
    std::string aside = name + ".bad";
    // With .bad and .bad2 taken, the next name is .bad3, so earlier copies survive.
    for (int number = 2; documents_.exists(aside); ++number)
        aside = name + ".bad" + std::to_string(number);

    damagedFileInTheWay_ = documents_.exists(name) && !documents_.rename(name, aside);
    hooks.show_msg(hooks.get_txt("profile_damaged") + " " + (damagedFileInTheWay_ ? name : aside));
}

} // namespace dunmarrow
