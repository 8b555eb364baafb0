#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "scenes/kit/theme.h"

namespace corvallen::kit {

/// What a part is put into: a node, a component's node, or another part of the kit.
class Parent {
public:
    Parent(Node& node) : m_Node(&node) {}
    Parent(const Component& component) : m_Node(&component.GetNode()) {}

    Node& operator*() const { return *m_Node; }
    Node* operator->() const { return m_Node; }

private:
    Node* m_Node;
};

/// In place of a text id: the label stays empty until its view fills it.
inline constexpr int kNoText = -1;

/// The canvas that a scene's UI goes into.
Node& Screen(Parent root, std::string name = "UI");
Node& Group(Parent parent, std::string name, Vec2 at = {0, 0});
/// Switches a part off, and returns its node.
Node& Hide(Parent part);
/// Draws a part, and gives it the touches, above everything of a lesser depth.
Node& Lift(Parent part, int depth);

/// A sprite of the UI atlas at its natural size. The name may be left empty for the view to set.
Sprite& Picture(Parent parent, std::string name, Vec2 at, std::string_view sprite = {});
/// Scaled to fit the box, in proportion.
Sprite& Picture(Parent parent, std::string name, Vec2 at, std::string_view sprite, Vec2 box);
/// A picture with words, in the content language.
Sprite& Lettering(Parent parent, std::string name, Vec2 at, std::string_view sprite = {});
/// A sprite stretched to a size: `kPaper`, `kWood` and their like keep their corners.
Sprite& Panel(Parent parent, std::string name, Vec2 at, Vec2 size, std::string_view sprite = kPaper);
/// A picture over the whole screen. It keeps touches from what lies beneath.
Sprite& Backdrop(Parent parent, std::string_view sprite);
/// A colour over the whole screen. It lets touches through.
Sprite& Wash(Parent parent, std::string name, Color colour);
/// Darkens the screen and takes every touch that no later part takes.
TouchArea& Blocker(Parent parent, float darkness = 0.62f);

/// A label for its view to fill, or with a text that needs no translation.
Label& Text(Parent parent, std::string name, Vec2 at, const TextStyle& style, std::string_view text = {});
/// A label that takes its text from the text table whenever it is shown. Not for a label that a view writes to.
Label& Caption(Parent parent, std::string name, Vec2 at, const TextStyle& style, int textId);
/// Deepens the pure red or blue of a colour tag to an ink that suits paper.
Label& Inked(Label& label);

/// The x of one of `count` things in a row that is centred on 0.
constexpr float Spread(int index, int count, float pitch) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

}  // namespace corvallen::kit
