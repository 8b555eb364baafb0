#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/frames.h"

namespace corvallen::kit {

struct ButtonParts {
    Node& node;
    corvallen::Button& button;
    Sprite& face;
    Label& label;
    /// Null on a button without one.
    Sprite* icon = nullptr;

    /// Takes what a `Listener` is made from: `OnClick(view, &View::OnClickOk)`.
    template <class... Parts>
    ButtonParts OnClick(Parts&&... parts) const {
        button.OnClick(std::forward<Parts>(parts)...);
        return *this;
    }
    /// Lets a key press the button.
    ButtonParts WithKey(Key key) const;
    /// Puts an icon at the left end and moves the label aside.
    ButtonParts WithIcon(std::string_view sprite) const;

    operator Parent() const { return node; }
};

/// `kPrimary`, `kSecondary.Sized({120, 44})` and so on.
ButtonParts Button(Parent parent, std::string name, Vec2 at, const Look& look = kPrimary, int textId = kNoText);
/// A green button with a currency's icon; the label is for the price.
ButtonParts PriceButton(Parent parent, std::string name, Vec2 at, std::string_view icon, Vec2 size = kButtonSize);
/// A sprite that is a button, at its natural size; the label lies on its middle.
ButtonParts PictureButton(Parent parent, std::string name, Vec2 at, std::string_view sprite);
/// A round button with an icon, and a light caption across its foot.
ButtonParts MenuButton(Parent parent, std::string name, Vec2 at, std::string_view icon, int textId = kNoText,
                       float diameter = 64);
/// "Close", on the top right corner of the popup's frame.
ButtonParts CloseButton(const PopupParts& popup);
/// The view switches `face` between "main_tap_selected" and "main_tap_not_selected". Stand it on a panel's top edge.
ButtonParts Tab(Parent parent, std::string name, Vec2 at, Vec2 size, bool selected = false, int textId = kNoText);

/// An on and off switch. It starts off.
corvallen::Toggle& Toggle(Parent parent, std::string name, Vec2 at);
corvallen::Toggle& CheckBox(Parent parent, std::string name, Vec2 at);
TextInput& InputField(Parent parent, std::string name, Vec2 at, Vec2 size);
/// A scroll view in a hollow of the paper. Rows go into its `Content()`, and may be 12 narrower than `size`.
ScrollView& ScrollList(Parent parent, std::string name, Vec2 at, Vec2 size);

}  // namespace corvallen::kit
