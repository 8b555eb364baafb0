/*
 * Answers queries about the scene by walking the live node tree afresh on each call, so nothing is
 * cached and the results hold only for the moment of the call. The walk gathers nodes or
 * components; touch areas are then probed with sample points, asking the UI which area lies at
 * each. The pointers handed out lead into the tree itself.
 */
#include "drive/sight.h"

#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_events.h"

namespace corvallen::sight {
namespace {

constexpr Rect kScreen{{0, 0}, kScreenSize};

// An inactive node ends its branch, so nothing below it is visited.
void ForEachShown(Node& node, const auto& visit) {
    if (!node.IsActiveInHierarchy()) return;
    visit(node);
    for (const auto& child : node.Children()) ForEachShown(*child, visit);
}

template <class T>
std::vector<T*> AllShown() {
    std::vector<T*> shown;
    ForEachShown(Scenes::Root(), [&](Node& node) {
        if (T* component = node.Get<T>(); component && component->IsShown()) shown.push_back(component);
    });
    return shown;
}

// Eats the tail from its end while climbing: "Shop/Buy" loses "Buy" at the node, then the slash,
// then "Shop" at the parent. "OldBuy" fails on a node "Buy", since what remains does not end in a
// slash.
bool EndsWithPath(const Node* node, std::string_view tail) {
    for (; node && tail.ends_with(node->Name()); node = node->Parent()) {
        tail.remove_suffix(node->Name().size());
        if (tail.empty()) return true;
        if (!tail.ends_with('/')) return false;
        tail.remove_suffix(1);
    }
    return false;
}

std::optional<Vec2> FindOpenPoint(const TouchArea& area, const auto& areaAt) {
    // The centre first; a large area may have buttons of its own lying there.
    constexpr float kOffsets[] = {0, -0.25f, 0.25f, -0.45f, 0.45f};
    // Offsets are fractions of the size: on an area 200 wide, 0.45 is 90 units from the centre,
    // still inside the edge.
    for (const float y : kOffsets) {
        for (const float x : kOffsets) {
            const Vec2 point = Canvas::ToScreen({area.GetNode().LocalToWorld().Apply(area.m_Size * Vec2(x, y)), 0});
            if (kScreen.Contains(point) && areaAt(point) == &area) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Node*> NodesNamed(std::string_view name) {
    std::vector<Node*> nodes;
    ForEachShown(Scenes::Root(), [&](Node& node) {
        if (EndsWithPath(&node, name)) nodes.push_back(&node);
    });
    return nodes;
}

std::string ShortName(const Node& node) {
    std::string name = node.Name();
    // The node needs a parent, so the root must not be passed. The root's own name never joins the
    // result, and siblings of the same name end with the longest path below it.
    for (const Node* above = node.Parent(); above->Parent() && NodesNamed(name).size() > 1; above = above->Parent()) {
        name = above->Name() + '/' + name;
    }
    return name;
}

std::vector<std::string> Labels() {
    std::vector<std::string> texts;
    for (const Label* label : AllShown<Label>()) {
        // Only labels under a Canvas are tested, and by their position alone.
        const bool offScreen =
            label->GetNode().GetInParents<Canvas>() && !kScreen.Contains(Canvas::ToScreen(label->Position()));
        if (std::string text = label->PlainText(); !offScreen && !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

std::optional<Vec2> OpenPoint(const TouchArea& area) {
    return FindOpenPoint(area, UiEvents::AreaFinder());
}

std::vector<TouchArea*> OpenAreas() {
    std::vector<TouchArea*> areas = AllShown<TouchArea>();
    // One finder serves the whole list.
    std::erase_if(areas, [areaAt = UiEvents::AreaFinder()](const TouchArea* area) {
        const auto* button = dynamic_cast<const Button*>(area);
        return (button && !button->IsInteractable()) || !FindOpenPoint(*area, areaAt);
    });
    return areas;
}

}  // namespace corvallen::sight
