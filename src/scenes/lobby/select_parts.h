#pragma once

#include "lobby/purchase.h"
#include "scenes/kit/kit.h"

// Parts that the three tabs of the main lobby share.
namespace corvallen {

/// A carousel's card fills the sheet but for a glimpse of its neighbours.
inline constexpr float kCardWidth = 384;
inline constexpr float kCardPitch = 370;

class ShipSelectShipAttackDisplayer;
class SubShipScroller;

inline constexpr int kTextBuy = 2301;
inline constexpr int kTextSelect = 2302;
inline constexpr int kTextUpgrade = 223;

/// The place of a card's one action, which its buttons take in turn. In a carousel they pass drags on to it.
struct ActionPlace {
    Node& parent;
    Vec2 at;
    Vec2 size;
    TouchArea* carousel = nullptr;

    Node& Button(std::string name, int textId, const Listener<>& onClick) const;
    /// "<name>Gold" and "<name>Crystals".
    PriceButtons Prices(const std::string& name, int textId, const Listener<>& onClick) const;
    /// Says why there is nothing to press.
    Node& Marker(std::string name, std::string_view icon, int textId) const;
    Node& MaxLevelMarker() const;
};

/// A price button that also says what it is for. Its label is the price.
kit::ButtonParts OfferButton(kit::Parent parent, std::string name, Vec2 at, Vec2 size, std::string_view icon,
                             int textId);

/// A fountain of stars, to be played when a ship gains a level.
ParticleSystem& BuildUpgradeGlitter(kit::Parent parent, Vec2 at);

/// "Carousel", with its drag area on the same node.
SubShipScroller& BuildCarousel(kit::Parent parent, Vec2 at, Vec2 size, float pitch);

/// The previews of all flagships in the order of their numbers, each seen from above around the parent's origin.
std::vector<ShipSelectShipAttackDisplayer*> BuildAttackPreviews(kit::Parent parent);

}  // namespace corvallen
