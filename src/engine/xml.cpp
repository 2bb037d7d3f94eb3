/*
 * Parses XML text with pugixml and copies the result into a tree of plain structs, so nothing
 * refers to the pugixml document once parsing returns. Elements that cannot be parsed, or are
 * nested too deeply, end in a DataError that begins with the source. The lookups search direct
 * children only.
 */
#include "engine/xml.hpp"

#include "engine/error.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace dunmarrow {

namespace {

constexpr int kDeepestNesting = 64;

xml_node convert(pugi::xml_node element, std::string_view source, int depth) {
    // The root has depth 0, so 64 levels may lie beneath it and the 65th throws. This bounds the
    // recursion, and with it the stack that a document can use.
    if (depth > kDeepestNesting) throw DataError(fmt::format("{}: elements are nested too deeply", source));
    // child_value() gives the first text only: <a>x<b/>y</a> has the value "x".
    xml_node node{.name = element.name(), .value = element.child_value()};
    for (const pugi::xml_attribute attribute : element.attributes())
        node.properties.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node inner : element.children())
        if (inner.type() == pugi::node_element) node.child.push_back(convert(inner, source, depth + 1));
    return node;
}

} // namespace

const std::string* xml_node::find(std::string_view attribute) const {
    for (const auto& [key, text] : properties)
        if (key == attribute) return &text;
    return nullptr;
}

xml_node parseXml(std::string_view text, std::string_view source) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(result.offset)), '\n');
        throw DataError(fmt::format("{}: line {}: {}", source, line, result.description()));
    }
    return convert(document.document_element(), source, 0);
}

const xml_node* get_xml_by_cname(const xml_node& node, std::string_view name) {
    const auto found = std::ranges::find(node.child, name, &xml_node::name);
    // Points into node.child, so it holds only while that vector is left unchanged.
    return found == node.child.end() ? nullptr : &*found;
}

const xml_node* get_xml_by_attr(const xml_node& node, std::string_view attribute, std::string_view value) {
    for (const xml_node& inner : node.child)
        if (const std::string* text = inner.find(attribute); text && *text == value) return &inner;
    return nullptr;
}

} // namespace dunmarrow
