#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvallen {

struct XmlElement {
    std::string name;
    /// The character data directly inside the element.
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
};

/// Every element in document order; nothing when the text is not XML.
std::optional<std::vector<XmlElement>> ReadXmlElements(std::string_view text);

}  // namespace corvallen
