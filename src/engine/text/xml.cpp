/*
 * Parses the text into a pugixml tree, then walks it and flattens its elements into a list.
 */
#include "engine/text/xml.h"

#include <pugixml.hpp>

namespace corvallen {
namespace {

struct ElementCollector final : pugi::xml_tree_walker {
    std::vector<XmlElement> elements;

    bool for_each(pugi::xml_node& node) override {
        // Returning true goes on with the walk; false would end it at the first node that is not
        // an element.
        if (node.type() != pugi::node_element) return true;
        XmlElement& element = elements.emplace_back(XmlElement{node.name(), node.text().get()});
        for (const auto& attribute : node.attributes()) {
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
        return true;
    }
};

}  // namespace

std::optional<std::vector<XmlElement>> ReadXmlElements(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    ElementCollector collector;
    document.traverse(collector);
    // A member is not moved on return by itself; without the move the whole list would be copied.
    return std::move(collector.elements);
}

}  // namespace corvallen
