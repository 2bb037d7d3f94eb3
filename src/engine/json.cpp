/*
 * Wraps the JSON library so that malformed or badly encoded text gives a plain result instead of
 * an exception.
 */
#include "engine/json.hpp"

namespace dunmarrow {

namespace {
constexpr int kDeepestNesting = 64;
}

std::optional<Json> parseJson(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    // With false, a syntax error gives a discarded value instead of throwing.
    Json value = Json::parse(text, watchDepth, false);
    if (tooDeep || value.is_discarded()) return std::nullopt;
    return value;
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<std::string> textsIn(const Json& object, const std::string& name) {
    std::vector<std::string> texts;
    // contains() is false for anything but an object, so other values give an empty list too.
    if (!object.contains(name) || !object[name].is_array()) return texts;
    for (const Json& entry : object[name])
        if (entry.is_string()) texts.push_back(entry);
    return texts;
}

} // namespace dunmarrow
