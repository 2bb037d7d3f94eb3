/*
 * Changes a JSON document at random while keeping it well formed. `mutateJson` parses the text,
 * makes a number of changes that grows with the document, and writes it out again. Each change
 * lists all values afresh as pointers into the document, then floods a part with extreme numbers,
 * alters the members of a collection, or replaces one value. All chance comes from the caller's
 * generator.
 */
#include "fuzz/json_mutator.hpp"

#include "engine/json.hpp"
#include "engine/random.hpp"
#include "rules/unit_catalogue.hpp"

namespace dunmarrow {
namespace {

constexpr int kMostChanges = 24;
constexpr int kLongText = 3000;
constexpr double kFloodShare = 0.1;

const Json& awkwardValues() {
    static const Json values = Json::parse(R"([null, true, false, [], {}, [null], "", " ", "0", "nan", "%", "%e%y%",
        "{}", "a\u0000b", "\n\n", "\u9f8d\ud83d\udc09", "../x.png", 0, -1, 0.5, 1e-300, 999, 99999, 1e9, -1e9, 2147483647,
        -2147483648, 9223372036854775807, -9223372036854775808, 18446744073709551615, 1e308, -1e308])");
    return values;
}

// The value itself comes first, then what is inside it. The pointers hold only until a collection
// gains or loses members.
void listValues(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& inner : value)
        listValues(inner, all);
}

// A value of the same kind, which is the more likely to be taken.
Json likeThis(const Json& value, const std::vector<Json*>& all, Random& random) {
    if (value.is_boolean()) return !value.get<bool>();
    if (value.is_number()) return random.between(0, random.uniform() < 0.5 ? 5 : 100);
    // Text, null and collections all come here, so a list may well turn into text.
    switch (random.between(0, 3)) {
    case 0: return random.pick(unitList()).id;
    case 1: return std::to_string(random.between(0, 50));
    case 2: return std::string(static_cast<std::size_t>(random.between(0, kLongText)), 'W');
    default: return *random.pick(all);
    }
}

// The collection must not be empty, or there would be no member to choose.
void changeMembers(Json& collection, Random& random) {
    const auto member = std::next(collection.begin(), random.between(0, static_cast<int>(collection.size()) - 1));
    // Copied first, since adding to the collection may move its members. In an object, the copy
    // may land on a key that exists and replace its value.
    const Json copy = *member;
    if (random.uniform() < 0.4)
        collection.erase(member);
    else if (collection.is_array())
        collection.push_back(copy);
    else
        collection[random.uniform() < 0.5 ? random.pick(unitList()).id : std::to_string(random.between(0, 50))] = copy;
}

// Sums and products overflow only when several numbers are extreme at once.
void flood(Json& collection, Random& random) {
    constexpr std::array kExtremes{0.0, 1.0, 1e18, -1e18};
    const double extreme = random.pick(kExtremes);
    const double share = random.uniform() < 0.5 ? 1 : 0.5;
    std::vector<Json*> all;
    listValues(collection, all);
    // Only numbers are overwritten, in place, so the pointers in the list stay good.
    for (Json* value : all)
        if (value->is_number() && random.uniform() < share) *value = extreme;
}

void changeOne(Json& document, Random& random) {
    std::vector<Json*> all;
    listValues(document, all);
    if (random.uniform() < kFloodShare) {
        // The document itself is kept even when it is a lone value, so there is always something
        // to pick.
        std::erase_if(all, [&](const Json* value) { return !value->is_structured() && value != &document; });
        return flood(*random.pick(all), random);
    }
    Json& value = *random.pick(all);
    if (value.is_structured() && !value.empty() && random.uniform() < 0.8) return changeMembers(value, random);
    // The new value is a complete copy before it is stored, so even the whole document can be put
    // inside itself.
    value = random.uniform() < 0.5 ? random.pick(awkwardValues()) : likeThis(value, all, random);
}

} // namespace

std::optional<std::string> mutateJson(std::string_view text, Random& random) {
    std::optional<Json> document = parseJson(text);
    if (!document) return std::nullopt;
    std::vector<Json*> all;
    listValues(*document, all);
    // A document of 50 values gets at most 1 + 5 = 6 changes; from 230 values on, the limit is 24.
    const int most = std::min(kMostChanges, 1 + static_cast<int>(all.size()) / 10);
    for (int changes = random.between(1, most); changes > 0; --changes)
        changeOne(*document, random);
    return jsonText(*document);
}

} // namespace dunmarrow
