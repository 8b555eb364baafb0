#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"

// What a player can see and touch at this moment.
namespace corvallen::sight {

/// The shown nodes whose path is `name` or ends in "/" + `name`.
std::vector<Node*> NodesNamed(std::string_view name);
/// The shortest tail of its path that no other shown node has.
std::string ShortName(const Node& node);

/// The texts of the shown labels on the screen, without colour tags.
std::vector<std::string> Labels();

/// A screen point where a press reaches this area and no other; nothing when it is covered or off screen.
std::optional<Vec2> OpenPoint(const TouchArea& area);
/// The areas that have an open point and, if they are buttons, are interactable.
std::vector<TouchArea*> OpenAreas();

}  // namespace corvallen::sight
