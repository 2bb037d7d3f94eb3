#include "engine/xml_json.hpp"

#include "engine/json.hpp"

namespace dunmarrow {
namespace {

Json write(const xml_node& node) {
    Json json{{"name", node.name}, {"properties", Json::object()}, {"child", Json::array()}};
    for (const auto& [name, text] : node.properties)
        json["properties"][name] = text;
    for (const xml_node& child : node.child)
        json["child"].push_back(write(child));
    if (!node.value.empty()) json["value"] = node.value;
    return json;
}

// Throws when a member is missing or has the wrong type. An empty collection may be a list or an object.
xml_node read(const Json& json) {
    xml_node node;
    node.name = json.at("name");
    node.value = json.value("value", "");
    for (const auto& [name, text] : json.at("properties").items())
        node.properties.emplace_back(name, text);
    for (const Json& child : json.at("child"))
        node.child.push_back(read(child));
    return node;
}

} // namespace

std::string xmlToJson(const xml_node& root) {
    return jsonText(write(root));
}

std::optional<xml_node> xmlFromJson(std::string_view text) {
    try {
        return read(parseJson(text).value_or(Json()));
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace dunmarrow
