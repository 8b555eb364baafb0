/*
 * Supplies the basic parts from which the UI layouts are put together. Nearly all of them go
 * through Group, which adds a named child at a position, and then add one component to it; larger
 * parts build on smaller ones, as Blocker does on Wash, Wash on Panel and Panel on Picture. Parts
 * are returned by reference so that callers can adjust them or store them in a view.
 */
#include "scenes/kit/basics.h"

#include "engine/render/camera.h"
#include "foundation/text/text_object.h"

namespace corvallen::kit {
namespace {

/// Covers the screen from any place on it.
constexpr Vec2 kCoverSize = kScreenSize * 2.0f;

}  // namespace

Node& Screen(Parent root, std::string name) {
    return root->AddChild(std::move(name)).Add<Canvas>().GetNode();
}

Node& Group(Parent parent, std::string name, Vec2 at) {
    return parent->AddChild(std::move(name), at);
}

Node& Hide(Parent part) {
    part->SetActive(false);
    return *part;
}

Node& Lift(Parent part, int depth) {
    // The layer goes onto the part's own node, so the part keeps its parent and its place.
    return part->Add<UiLayer>(depth).GetNode();
}

Sprite& Picture(Parent parent, std::string name, Vec2 at, std::string_view sprite) {
    return Group(parent, std::move(name), at).Add<Sprite>(Atlases::Ui(), sprite);
}

Sprite& Picture(Parent parent, std::string name, Vec2 at, std::string_view sprite, Vec2 box) {
    Sprite& picture = Picture(parent, std::move(name), at, sprite);
    picture.FitInto(box);
    return picture;
}

Sprite& Lettering(Parent parent, std::string name, Vec2 at, std::string_view sprite) {
    return Group(parent, std::move(name), at).Add<Sprite>(Atlases::Lettering(), sprite);
}

Sprite& Panel(Parent parent, std::string name, Vec2 at, Vec2 size, std::string_view sprite) {
    Sprite& panel = Picture(parent, std::move(name), at, sprite);
    panel.SetSize(size);
    return panel;
}

Sprite& Backdrop(Parent parent, std::string_view sprite) {
    Sprite& backdrop = Panel(parent, "Backdrop", {0, 0}, kScreenSize, sprite);
    backdrop.GetNode().Add<TouchArea>(kScreenSize);
    return backdrop;
}

Sprite& Wash(Parent parent, std::string name, Color colour) {
    // The wash is centred on its parent, which may stand off the middle. At twice the screen's
    // size it reaches a full screen to each side, enough for a parent up to half a screen away.
    Sprite& wash = Panel(parent, std::move(name), {0, 0}, kCoverSize, "white");
    wash.SetColor(colour);
    return wash;
}

TouchArea& Blocker(Parent parent, float darkness) {
    return Wash(parent, "Blocker", kNight.WithAlpha(darkness)).GetNode().Add<TouchArea>(kCoverSize);
}

Label& Text(Parent parent, std::string name, Vec2 at, const TextStyle& style, std::string_view text) {
    return Group(parent, std::move(name), at).Add<Label>(style, text);
}

Label& Caption(Parent parent, std::string name, Vec2 at, const TextStyle& style, int textId) {
    Label& label = Text(parent, std::move(name), at, style);
    // With kNoText no TextObject is added, so nothing competes with the view for the label's
    // words.
    if (textId != kNoText) label.GetNode().Add<TextObject>(label, textId);
    return label;
}

Label& Inked(Label& label) {
    label.SetColor(Color::Hex(0xb08078));
    return label;
}

}  // namespace corvallen::kit
