/*
 * Supplies the buttons, markers, glitter and carousel from which the lobby's tab panels are put
 * together. An `ActionPlace` creates its alternatives at one shared spot, so they cover each other
 * unless just one is shown. Its buttons take the carousel's touch area as their drag target, the
 * kind of area that `BuildCarousel` puts on the scroller's node.
 */
#include "scenes/lobby/select_parts.h"

#include "lobby/select/sub_ship_scroller.h"

namespace corvallen {
namespace {

constexpr int kTextMaxLevel = 2303;

}  // namespace

Node& ActionPlace::Button(std::string name, int textId, const Listener<>& onClick) const {
    const auto parts = kit::Button(parent, std::move(name), at, kit::kSecondary.Sized(size), textId).OnClick(onClick);
    parts.button.m_DragTarget = carousel;
    return parts.node;
}

// Both buttons lie at `at` and get the same listener, which is why it is taken by const reference
// and not moved. The result lists gold first, then crystals.
PriceButtons ActionPlace::Prices(const std::string& name, int textId, const Listener<>& onClick) const {
    const auto gold = OfferButton(parent, name + "Gold", at, size, "icon_gold", textId).OnClick(onClick);
    const auto crystals = OfferButton(parent, name + "Crystals", at, size, "icon_crystal", textId).OnClick(onClick);
    gold.button.m_DragTarget = crystals.button.m_DragTarget = carousel;
    return {&gold.node, &gold.label, &crystals.node, &crystals.label};
}

// A panel without a `Button`, so it has no click. The icon's centre stays 22 from the left edge
// whatever the width, and the caption gets the width less 48: at a width of 136 the icon lies at
// -46 and the text has 88.
Node& ActionPlace::Marker(std::string name, std::string_view icon, int textId) const {
    Sprite& hollow = kit::Panel(parent, std::move(name), at, size, kit::kInset);
    kit::Picture(hollow, "Icon", {22 - size.x / 2, 0}, icon, {28, 28});
    kit::Caption(hollow, "Label", {15, 0}, kit::kOnPaper.Sized(17).Heavy().Within(size.x - 48), textId);
    return hollow.GetNode();
}

Node& ActionPlace::MaxLevelMarker() const {
    return Marker("MaxLevel", "star_on", kTextMaxLevel);
}

kit::ButtonParts OfferButton(kit::Parent parent, std::string name, Vec2 at, Vec2 size, std::string_view icon,
                             int textId) {
    const auto parts = kit::PriceButton(parent, std::move(name), at, icon, size);
    // The price keeps the x it had in the price button and drops to y = -6; the added caption
    // lines up with it at y = 12.
    const float x = parts.label.GetNode().LocalPosition().x;
    const kit::Style style{parts.label.Style()};
    parts.label.SetStyle(style.Sized(18));
    parts.label.GetNode().SetLocalPosition({x, -6, 0});
    kit::Caption(parts, "Action", {x, 12}, style.Sized(13).Coloured(kWhite), textId);
    return parts;
}

ParticleSystem& BuildUpgradeGlitter(kit::Parent parent, Vec2 at) {
    const ParticleStyle glitter{.sprites = {"sparkle", "star_on"},
                                .burst = 28,
                                .rate = 30,
                                .duration = 0.7f,
                                .worldSpace = false,
                                .area = {70, 30},
                                .speed = {50, 190},
                                .life = {0.6f, 1.1f},
                                .size = {12, 30},
                                .endSizeFactor = 0.3f,
                                .spin = {-180, 180},
                                .gravity = {0, -140}};
    return kit::Group(parent, "Glitter", at).Add<ParticleSystem>(Atlases::Ui(), glitter);
}

SubShipScroller& BuildCarousel(kit::Parent parent, Vec2 at, Vec2 size, float pitch) {
    Node& node = kit::Group(parent, "Carousel", at);
    auto& scroller = node.Add<SubShipScroller>();
    // The scroller gets the pitch and the touch area gets `size`, so the scroll step and the area
    // that takes drags can differ.
    scroller.m_Width = pitch;
    auto& area = node.Add<TouchArea>(size);
    area.Pressed.Add(scroller, &SubShipScroller::OnPressBG);
    area.Released.Add(scroller, &SubShipScroller::OnReleaseBG);
    return scroller;
}

}  // namespace corvallen
