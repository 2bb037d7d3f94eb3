/*
 * Converts a profile to JSON text and back. Writing begins with the foreign fields and lays the
 * known ones over them. Reading goes the other way: known fields are taken out of the parsed
 * object one by one, and what remains becomes the foreign fields of the profile, hero or level. A
 * new field therefore needs both a write and a take, or it is read back as foreign. The tables of
 * names and member pointers serve both directions, so one entry there covers both.
 */
#include "rules/profile_file.hpp"

#include "engine/base64.hpp"
#include "engine/json.hpp"
#include "rules/stored_value.hpp"
#include "rules/unit_catalogue.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace dunmarrow {
namespace {

constexpr int kMaxHeroXp = 100'000'000;
constexpr int kLastDayOfMonth = 31;

// The ids in `items` that count deeds; every other id is a level.
constexpr std::array<std::string_view, 6> kCounters{"money",      "rats_kills",  "raged_killed",
                                                    "mags_hired", "darks_hired", "bows_hired"};

// Pairs a JSON name with a pointer to the member it fills, so that one loop can read or write a
// whole group of fields through record.*member.
template <class Record, class Value>
using Field = std::pair<const char*, Value Record::*>;

// These are left out of the file while false, 0 or empty.
constexpr Field<Profile, bool> kFlags[] = {
    {"noads", &Profile::noads},
    {"google_ok", &Profile::google_ok},
    {"joystick_activated", &Profile::joystick_activated},
    {"storeSkillsExtra", &Profile::storeSkillsExtra},
    {"weaponBomb", &Profile::weaponBomb},
    {"weaponFreeze", &Profile::weaponFreeze},
    {"weaponRegen", &Profile::weaponRegen},
};
// Kept apart from the other whole numbers because these are written as text, and left out while 0.
constexpr Field<Profile, int> kHeroIds[] = {
    {"hero_id", &Profile::hero_id}, {"hero_id1", &Profile::hero_id1}, {"hero_id2", &Profile::hero_id2}};
// The third day, rewards_date, is not listed because it is written as two-digit text.
constexpr Field<Profile, int> kDays[] = {{"dailypayment", &Profile::dailypayment},
                                         {"firstwinofdaydate", &Profile::firstwinofdaydate}};
constexpr Field<Profile, std::string> kTexts[] = {{"friend_uid", &Profile::friend_uid},
                                                  {"playerName", &Profile::playerName}};

// Unlike the profile's optional fields, these are written even when they are 0.
constexpr Field<HeroObj, int> kHeroCounters[] = {
    {"mishs", &HeroObj::mishs}, {"kills", &HeroObj::kills}, {"deads", &HeroObj::deads}};
constexpr Field<LevelRecord, int> kRecordCounters[] = {{"wins1", &LevelRecord::wins1},
                                                       {"wins2", &LevelRecord::wins2},
                                                       {"wins3", &LevelRecord::wins3},
                                                       {"scores", &LevelRecord::scores}};

// The version is part of the name: version 1.2 gives "rated1.2". An answer stored under another
// version is not recognised, stays among the foreign fields, and the flag starts false again.
std::string ratedKey(std::string_view version) {
    return fmt::format("rated{}", version);
}

// Writing.

Json objectOf(const ForeignFields& foreign) {
    // Starts as an object rather than null, so a record without foreign fields still becomes {}.
    // Each text must be valid JSON, because parse throws otherwise; Fields::rest produces such
    // texts.
    Json object = Json::object();
    for (const auto& [name, text] : foreign)
        object[name] = Json::parse(text);
    return object;
}

// Known fields are set after the foreign ones, so they win if a name occurs in both.
Json writeHero(const HeroObj& hero) {
    Json json = objectOf(hero.foreign);
    json["id"] = std::to_string(hero.id);
    json["xp"] = plainNumber(hero.xp);
    json["lvl"] = hero.lvl;
    for (const auto& [name, member] : kHeroCounters)
        json[name] = hero.*member;
    json["perks"] = hero.perks;
    return json;
}

Json writeLevel(const LevelRecord& record) {
    Json json = objectOf(record.foreign);
    // A level that is not won keeps only its difficulty and foreign fields. The others are 0 by
    // the rule of LevelRecord, and readLevel gives them 0 again when they are absent.
    if (record.win == 0) {
        if (record.diff != 0) json["diff"] = record.diff;
        return json;
    }
    // The cast selects the conversion of the battle part alone; update merges its fields in and
    // leaves the foreign ones in place.
    json.update(static_cast<const LevelObj&>(record));
    json["max_win"] = record.max_win;
    for (const auto& [name, member] : kRecordCounters)
        json[name] = record.*member;
    return json;
}

// A list up to the last filled slot, with null for the gaps.
Json writeRoster(const Profile& profile) {
    // Assigning past the end of a JSON array fills the gap with nulls. With slots 1 and 3 filled
    // the result has three entries, the middle one null; with no slot filled it stays an empty
    // list.
    Json slots = Json::array();
    for (std::size_t i = 0; i < profile.slots.size(); ++i)
        if (profile.slots[i]) slots[i] = unitData(*profile.slots[i]).id;
    return slots;
}

void writeOptionalFields(Json& json, const Profile& profile) {
    for (const auto& [name, member] : kFlags)
        if (profile.*member) json[name] = true;
    for (const auto& [name, member] : kHeroIds)
        if (profile.*member != 0) json[name] = std::to_string(profile.*member);
    for (const auto& [name, member] : kDays)
        if (profile.*member != 0) json[name] = profile.*member;
    for (const auto& [name, member] : kTexts)
        if (!(profile.*member).empty()) json[name] = profile.*member;
    if (profile.slots_max) json["slots_max"] = *profile.slots_max;
    // Day 5 is stored as the text "05".
    if (profile.rewards_date != 0) json["rewards_date"] = fmt::format("{:02}", profile.rewards_date);
    if (!profile.rewards.empty()) json["rewards"] = profile.rewards;
    if (!profile.skills_obj.empty()) json["skills_obj"] = profile.skills_obj;
    // The "heroes" object comes into being with its first hero, so a profile without heroes has no
    // such field.
    for (const auto& [uid, hero] : profile.heroes)
        json["heroes"][std::to_string(uid)] = writeHero(hero);
}

// Reading.

// A stored record whose fields are taken out one by one; what is left over is foreign.
class Fields {
public:
    // The record must be a JSON object, since erasing by name throws on other types. The callers
    // check this before they build one.
    explicit Fields(Json record) : record_(std::move(record)) {}

    // Copies the value out before erasing it. A name can be taken once only; what a caller takes
    // and ignores is dropped from the file at the next save.
    Json take(const std::string& name) {
        Json value = storedField(record_, name);
        record_.erase(name);
        return value;
    }

    // Call it after the last take, or known fields are kept as foreign too. Values are kept as
    // JSON text, which objectOf parses again when the record is written.
    ForeignFields rest() const {
        ForeignFields foreign;
        for (const auto& [name, value] : record_.items())
            foreign[name] = jsonText(value);
        return foreign;
    }

private:
    Json record_;
};

// Anything but an object gives an empty map, and an entry without a usable number is skipped
// without losing its neighbours.
ById<int> readCounts(const Json& json, int low, int high) {
    ById<int> counts;
    if (!json.is_object()) return counts;
    for (const auto& [id, value] : json.items())
        if (const auto count = storedInt(value, low, high)) counts[id] = *count;
    return counts;
}

// Ids that the file lacks stay absent.
ById<double> readItems(const Json& json) {
    // A missing field and a damaged one differ: null gives no items at all, while a value of
    // another wrong type gives the starting items.
    if (json.is_null()) return {};
    ById<double> fresh = login_ini().items;
    if (!json.is_object()) return fresh;

    ById<double> items;
    for (const auto& [id, value] : json.items()) {
        // Counters have their own ceiling, because a sum such as lifetime gold is not bounded like
        // a level.
        const bool counter = std::ranges::find(kCounters, id) != kCounters.end();
        // An unreadable value falls back to the starting level if a new player owns the id;
        // otherwise the id is dropped. A damaged "castle" becomes 1, a damaged "rats_kills"
        // disappears.
        if (const auto number = storedNumber(value, 0, counter ? kMaxStoredCount : kMaxStoredLevel))
            items[id] = *number;
        else if (fresh.contains(id))
            items[id] = fresh.at(id);
    }
    return items;
}

// Takes a list with gaps, or an object keyed by slot number.
decltype(Profile::slots) readRoster(const Json& json) {
    // Only a plain value, such as a number or a text, brings back the starting roster. Null passes
    // on to the loop below.
    if (!json.is_structured() && !json.is_null()) return login_ini().slots;
    decltype(Profile::slots) slots{};
    // Lists count from 0 and object keys from 1: entry 0 of a list and key "1" of an object both
    // fill the first slot.
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = storedUnit(json.is_array() && i < json.size() ? json[i] : storedField(json, std::to_string(i + 1)));
    return slots;
}

// The uid comes from the key in "heroes", so the map key and hero.id agree even if the stored id
// differs.
HeroObj readHero(int uid, const Json& json) {
    Fields fields(json);
    HeroObj hero;
    fields.take("id"); // the key decides
    hero.id = uid;
    hero.xp = storedNumber(fields.take("xp"), 0, kMaxHeroXp).value_or(0);
    hero.lvl = storedInt(fields.take("lvl"), 1, kMaxStoredLevel).value_or(1);
    for (const auto& [name, member] : kHeroCounters)
        hero.*member = storedInt(fields.take(name)).value_or(0);
    // Entries that are not text are skipped, and reading stops adding at kMaxStoredLevel perks.
    // The ids are not compared with the perk table here.
    if (const Json perks = fields.take("perks"); perks.is_array())
        for (const Json& perk : perks)
            if (perk.is_string() && std::ssize(hero.perks) < kMaxStoredLevel) hero.perks.push_back(perk);
    hero.foreign = fields.rest();
    return hero;
}

std::map<int, HeroObj> readHeroes(const Json& json) {
    std::map<int, HeroObj> heroes;
    if (!json.is_object()) return heroes;
    // An empty optional compares less than 0, so a key that is no number fails the test and *uid
    // is not read.
    for (const auto& [key, value] : json.items())
        if (const auto uid = storedInt(key); uid > 0 && value.is_object()) heroes[*uid] = readHero(*uid, value);
    return heroes;
}

// The battle part is filled by its own conversion, the history by the takes that follow.
LevelRecord readLevel(const Json& json) {
    LevelRecord record;
    from_json(json, record);
    Fields fields(json);
    // An empty battle result, converted to JSON, supplies the names that from_json has already
    // read. Taking them keeps them out of the foreign fields, and the list follows the conversion
    // if that gains a field.
    const Json battleFields = LevelObj{};
    for (const auto& field : battleFields.items())
        fields.take(field.key());
    // The best win cannot be lower than the latest: win 3 with a stored max_win of 1 gives 3. The
    // reverse repair below needs this value, so it comes later: win 0 with max_win 2 becomes a win
    // of 2.
    record.max_win = std::max(record.win, storedInt(fields.take("max_win"), 0, kMaxDifficulty).value_or(0));
    for (const auto& [name, member] : kRecordCounters)
        record.*member = storedInt(fields.take(name)).value_or(0);
    record.foreign = fields.rest();
    if (record.win == 0) record.win = record.max_win; // a damaged field must not cost the level
    return record;
}

// A short list is padded, a long one kept.
std::vector<int> readAchievements(const Json& json) {
    // A bad entry counts as 0 instead of being skipped, since the position of a flag says which
    // achievement it belongs to.
    std::vector<int> flags;
    if (json.is_array())
        for (const Json& flag : json)
            flags.push_back(storedInt(flag, 0, 1).value_or(0));
    flags.resize(std::max<std::size_t>(flags.size(), kAchievementCount));
    return flags;
}

// The fallbacks match the defaults of Profile, so a missing field reads like a fresh one.
void readPlainFields(Fields& fields, Profile& profile) {
    for (const auto& [name, member] : kFlags)
        profile.*member = storedFlag(fields.take(name)).value_or(false);
    for (const auto& [name, member] : kHeroIds)
        profile.*member = storedInt(fields.take(name)).value_or(0);
    for (const auto& [name, member] : kDays)
        profile.*member = storedInt(fields.take(name), 0, kLastDayOfMonth).value_or(0);
    for (const auto& [name, member] : kTexts)
        profile.*member = storedText(fields.take(name)).value_or("");
    profile.money = storedNumber(fields.take("money"), -kMaxStoredCount).value_or(0); // cheats can leave debts
    // Has no fallback: an empty value stays empty until login_obj_slots_get_max sets it to 1.
    profile.slots_max = storedInt(fields.take("slots_max"), 1, kRosterSlots);
    profile.rewards_date = storedInt(fields.take("rewards_date"), 0, kLastDayOfMonth).value_or(0);
    profile._hero_selected = storedInt(fields.take("_hero_selected"), 1, kHeroSlots).value_or(1);
    profile.options_high = storedFlag(fields.take("options_high")).value_or(true);
}

// The first character decides the format, because a brace does not occur in base64. Valid JSON
// that is not an object, such as a list, also gives nothing.
std::optional<Json> parseObject(std::string_view file) {
    const std::optional<std::string> text = file.starts_with('{') ? std::string(file) : decodeBase64(file);
    std::optional<Json> json = text ? parseJson(*text) : std::nullopt;
    return json && json->is_object() ? json : std::nullopt;
}

} // namespace

// The order settles name clashes: level records replace foreign fields, and the profile's own
// fields replace both.
std::string profileToJson(const Profile& profile, std::string_view version) {
    Json json = objectOf(profile.foreign);
    for (const auto& [tag, record] : profile.levels)
        json[tag] = writeLevel(record);
    json["version"] = version;
    json["money"] = plainNumber(profile.money);
    // Created before the loop so that an empty map is written as {} and not left out.
    json["items"] = Json::object();
    for (const auto& [id, value] : profile.items)
        json["items"][id] = plainNumber(value);
    json["xps"] = profile.xps;
    json["slots"] = writeRoster(profile);
    json["_hero_selected"] = profile._hero_selected;
    json["options_high"] = profile.options_high;
    json["unlockAchievments"] = profile.unlockAchievments;
    if (profile.rated) json[ratedKey(version)] = true;
    writeOptionalFields(json, profile);
    return jsonText(json);
}

// Fails only when the file holds no JSON object; damage inside the object costs single fields.
std::optional<Profile> decodeProfile(std::string_view file, const Levels& maps, std::string_view version) {
    std::optional<Json> json = parseObject(file);
    if (!json) return std::nullopt;

    Fields fields(std::move(*json));
    Profile profile;
    // Taken and ignored, so that the old stamp does not become a foreign field; the next save
    // writes the current one.
    fields.take("version");
    readPlainFields(fields, profile);
    profile.rated = storedFlag(fields.take(ratedKey(version))).value_or(false);
    profile.items = readItems(fields.take("items"));
    profile.xps = readCounts(fields.take("xps"), 0, kMaxStoredCount);
    // The range starts at kQuestClaimed so that the mark of a claimed quest survives loading.
    profile.rewards = readCounts(fields.take("rewards"), kQuestClaimed, kMaxStoredCount);
    profile.skills_obj = readCounts(fields.take("skills_obj"), 0, kMaxStoredLevel);
    profile.slots = readRoster(fields.take("slots"));
    profile.heroes = readHeroes(fields.take("heroes"));
    profile.unlockAchievments = readAchievements(fields.take("unlockAchievments"));
    // Only tags of the given maps become level records. A record under another tag stays foreign
    // and is written back as it came, so the maps must be filled before this runs.
    for (const CampaignLevel& level : maps)
        if (const Json record = fields.take(level.tag); record.is_object())
            profile.levels[level.tag] = readLevel(record);
    profile.foreign = fields.rest();
    return profile;
}

} // namespace dunmarrow
