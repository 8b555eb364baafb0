/*
 * Checks the layout kit's popups and price buttons by building them under a screen root, then
 * asking which touch area lies at a point or what rectangle a part covers.
 */
#include "scenes/kit/kit.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_events.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

class KitTest : public EngineTest {
protected:
    static const TouchArea* AreaAt(Vec2 at) { return UiEvents::AreaAt(Canvas::ToScreen({at, 0})); }
    /// What a drawable covers, in its parent's space.
    static Rect Covered(const Drawable& part) {
        // Shifts the bounds by the node's position only, so it holds for parts that are neither
        // scaled nor rotated.
        const Vec2 place(part.GetNode().LocalPosition());
        return {place + part.LocalBounds().min, place + part.LocalBounds().max};
    }

    Node& m_Ui = kit::Screen(SceneRoot());
};

TEST_F(KitTest, APopupTakesEveryTouchUntilItIsHidden) {
    const Vec2 corner{kit::kLeftEdge + 20, kit::kTop - 20};
    const auto beneath = kit::Button(m_Ui, "Beneath", corner);
    // Its blocker must reach the corner even from a parent that is off centre.
    const auto popup = kit::Popup(kit::Group(m_Ui, "Lower", {100, -200}), "Popup", {240, 300});
    const auto close = kit::CloseButton(popup);
    RunSeconds(1);

    EXPECT_EQ(AreaAt(corner), &popup.blocker);
    EXPECT_EQ(AreaAt(Vec2(close.node.Position())), &close.button);
    // Hiding the root must take the blocker away with it, so that the button beneath gets the
    // touch again.
    popup.root.SetActive(false);
    EXPECT_EQ(AreaAt(corner), &beneath.button);
}

TEST_F(KitTest, ALongCaptionStaysOnItsButtonAndClearOfTheIcon) {
    for (const Vec2 size : {Vec2(96, 40), kit::kButtonSize, Vec2(260, 76)}) {
        const auto price = kit::PriceButton(m_Ui, "Buy", {0, 0}, "icon_gold", size);
        price.label.SetText("1,000,000,000 gold pieces");

        EXPECT_GE(Covered(price.label).min.x, Covered(*price.icon).max.x) << size.x;
        // The button is centred on 0, so its right edge lies at half its width: 48 for the
        // narrowest.
        EXPECT_LE(Covered(price.label).max.x, size.x / 2) << size.x;
    }
}

}  // namespace
}  // namespace corvallen
