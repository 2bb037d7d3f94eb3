#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dunmarrow {

// One element of an XML document, with its attributes and child elements in document order.
struct xml_node {
    std::string name;
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<xml_node> child;
    std::string value; // the text directly inside the element

    // The attribute's text, or null.
    const std::string* find(std::string_view attribute) const;
};

// Gives the root element. Throws a DataError that names `source` and the line.
xml_node parseXml(std::string_view text, std::string_view source);

// The first child with that element name, or null.
const xml_node* get_xml_by_cname(const xml_node& node, std::string_view name);

// The first child whose attribute has that value, or null.
const xml_node* get_xml_by_attr(const xml_node& node, std::string_view attribute, std::string_view value);

} // namespace dunmarrow
