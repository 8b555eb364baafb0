/*
 * Builds the kit's buttons, switches, text field and scroll list by laying sprites and labels on
 * nodes and adding the engine component that takes the input. The button makers differ in how they
 * draw the face and label, then end in MakeButton, which sizes the touch area from the finished
 * face. They return a set of references, so copies and chained calls act on one and the same
 * button.
 */
#include "scenes/kit/controls.h"

namespace corvallen::kit {
namespace {

/// The least that a fingertip can hit.
constexpr Vec2 kSmallestTarget{44, 44};
/// A button's face lies above its lip.
constexpr float kFaceLift = 2;
constexpr float kCaptionMargin = 11;

ButtonParts MakeButton(Sprite& face, Label& label) {
    Node& node = face.GetNode();
    // The larger value is taken for each axis: a 30 by 60 face gets a 44 by 60 touch area, while
    // its picture stays as it is.
    return {node, node.Add<corvallen::Button>(glm::max(face.Size(), kSmallestTarget)), face, label};
}

corvallen::Toggle& MakeToggle(Node& node, std::string_view onSprite, std::string_view offSprite) {
    // The off mark is made first because its size sets the touch area; an on mark of another size
    // would not change it.
    Sprite& off = Picture(node, "Off", {0, 0}, offSprite);
    auto& toggle = node.Add<corvallen::Toggle>(glm::max(off.Size(), kSmallestTarget));
    toggle.m_OffMark = &off.GetNode();
    toggle.m_OnMark = &Hide(Picture(node, "On", {0, 0}, onSprite));
    return toggle;
}

}  // namespace

ButtonParts ButtonParts::WithKey(Key key) const {
    button.BindKey(key);
    return *this;
}

ButtonParts ButtonParts::WithIcon(std::string_view sprite) const {
    const Vec2 size = face.Size();
    const float side = size.y * 0.62f;
    ButtonParts parts = *this;
    // On a 156 by 56 button the side is 34.72 and the centre -49.64. That puts the icon's left
    // edge at -67, one margin inside the face's edge at -78.
    parts.icon = &Picture(node, "Icon", {kCaptionMargin + (side - size.x) / 2, kFaceLift}, sprite, {side, side});

    // The same button leaves 97.28 for the text. Centred at 17.36, it runs from -31.28 to 66,
    // about one unit clear of the icon, whose right edge is at -32.28.
    label.SetStyle(Style{label.Style()}.Within(size.x - side - 2 * kCaptionMargin - 2));
    label.GetNode().SetLocalPosition({side / 2, kFaceLift, 0});
    return parts;
}

ButtonParts Button(Parent parent, std::string name, Vec2 at, const Look& look, int textId) {
    Sprite& face = Panel(parent, std::move(name), at, look.size, look.sprite);
    const Style style = look.text.Within(look.size.x - 2 * kCaptionMargin);
    return MakeButton(face, Caption(face, "Label", {0, kFaceLift}, style, textId));
}

ButtonParts PriceButton(Parent parent, std::string name, Vec2 at, std::string_view icon, Vec2 size) {
    return Button(parent, std::move(name), at, kBuy.Sized(size)).WithIcon(icon);
}

ButtonParts PictureButton(Parent parent, std::string name, Vec2 at, std::string_view sprite) {
    Sprite& face = Picture(parent, std::move(name), at, sprite);
    return MakeButton(face, Text(face, "Label", {0, 0}, kNumber));
}

ButtonParts MenuButton(Parent parent, std::string name, Vec2 at, std::string_view icon, int textId, float diameter) {
    Sprite& face = Panel(parent, std::move(name), at, Vec2(diameter), "button_round");
    Sprite& picture = Picture(face, "Icon", {0, 1}, icon, Vec2(diameter * 0.68f));
    // The caption may be wider than the button: a diameter of 64 allows 76.8.
    const Style style = kOnWood.Sized(15).Outlined(2).Within(diameter * 1.2f);
    ButtonParts parts = MakeButton(face, Caption(face, "Label", {0, 2 - diameter / 2}, style, textId));
    // Set by hand, since WithIcon would add a second picture and shift the caption to the right.
    parts.icon = &picture;
    return parts;
}

ButtonParts CloseButton(const PopupParts& popup) {
    return PictureButton(popup, "Close", popup.frame.Size() / 2.0f - Vec2(14, 12), "button_close");
}

ButtonParts Tab(Parent parent, std::string name, Vec2 at, Vec2 size, bool selected, int textId) {
    const Look look{selected ? "main_tap_selected" : "main_tap_not_selected", size, kOnWood};
    const ButtonParts tab = Button(parent, std::move(name), at, look, textId);
    tab.label.GetNode().SetLocalPosition({0, -2, 0});
    return tab;
}

corvallen::Toggle& Toggle(Parent parent, std::string name, Vec2 at) {
    return MakeToggle(Group(parent, std::move(name), at), "toggle_on", "toggle_off");
}

corvallen::Toggle& CheckBox(Parent parent, std::string name, Vec2 at) {
    return MakeToggle(Group(parent, std::move(name), at), "Btn_Notice_Checked", "Btn_Notice_Uncheck");
}

TextInput& InputField(Parent parent, std::string name, Vec2 at, Vec2 size) {
    Sprite& field = Panel(parent, std::move(name), at, size, "input_field");
    Label& label = Text(field, "Label", {0, -1}, kOnPaper.Sized(21).Verbatim().Within(size.x - 2 * kCaptionMargin));
    return field.GetNode().Add<TextInput>(size, label);
}

ScrollView& ScrollList(Parent parent, std::string name, Vec2 at, Vec2 size) {
    constexpr Vec2 kRim{4, 10};
    // The name is copied here before the next line moves it away, so the two lines cannot be
    // swapped. A 300 by 200 list gets a 296 by 190 view, which leaves 2 at the sides and 5 above
    // and below.
    Panel(parent, name + "Hollow", at, size, kInset);
    return ScrollView::Build(*parent, std::move(name), at, size - kRim);
}

}  // namespace corvallen::kit
