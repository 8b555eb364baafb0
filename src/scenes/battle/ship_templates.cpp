/*
 * Maps each flagship and escort type to a function that builds that ship on a given node. Flagship
 * and Escort pair a type with a lambda, which adds the ship class and passes it to BuildFlagship
 * or BuildEscort. Those dress the hull first, then connect the damage looks, and AddFittings adds
 * the collider, muzzles, rival ring and bars. The order matters, because the later steps reach
 * through m_ShipAnimation. Small helpers such as Bow and Beams are joined with + into muzzle
 * layouts, where +y is the bow and -x is port.
 */
#include "scenes/battle/ship_templates.h"

#include "battle/layers.h"
#include "battle/ships/ai/game_path_manager2.h"
#include "battle/ships/animation/ship_animation.h"
#include "battle/ships/escort/player_sub_ship_kinds.h"
#include "battle/ships/flagship/player_ship_kinds.h"
#include "engine/contacts/collider.h"
#include "engine/render/sprite.h"
#include "scenes/battle/gauge_templates.h"
#include "scenes/battle/hull_parts.h"

namespace corvallen {
namespace {

using Muzzles = std::vector<Muzzle>;
using Flagships = std::map<GamePlayerShipType, Template<PlayerShip>>;
using Escorts = std::map<GamePlayerSubShipType, Template<PlayerSubShip>>;

// The angles of muzzles.
constexpr float kToPort = 90;
constexpr float kToStarboard = -90;
constexpr float kAstern = 180;

constexpr Vec2 kEscortHull{0.54f, 1.2f};
constexpr float kEscortBarWidth = 0.7f;
constexpr float kBarClearance = 0.45f;
constexpr float kBarSpacing = 0.2f;
constexpr Vec3 kMarkerPlace{0, 1.6f, -15};
constexpr float kMarkerScale = 1.4f;
constexpr float kRingDepth = 1.3f;
constexpr Color kRivalColor = Color::Hex(0xff3d6e);
constexpr Color kHealColor = Color::Hex(0x8dffa8, 0.55f);

/// Gives the upright anchor of the ship's bars. They hang below the ship, clear of whatever it is heading for.
Node& AddFittings(FleetShip& ship, const std::string& layer, Vec2 hull, const Muzzles& muzzles, float barWidth) {
    Node& root = ship.GetNode();
    root.SetLayer(layer);
    root.Add<BoxCollider2D>(hull);
    root.Add<SmoothMotion>();
    ship.SetMuzzles(AddMuzzles(root, muzzles));

    // The ring hangs on the animation's m_Afloat node, so m_ShipAnimation must be set and its hull
    // dressed before this runs.
    ship.m_RivalRing = &ship.m_ShipAnimation->m_Afloat->AddChild("RivalRing", Vec3(0, 0, kRingDepth));
    auto& ring = ship.m_RivalRing->Add<Sprite>(Atlases::World(), "team_ring");
    ring.SetSize(Vec2(hull.y * 1.5f));
    ring.SetColor(kRivalColor);

    Node& anchor = AddUprightAnchor(root);
    // Measured from the ship's centre to below the stern. A flagship 2 long gets its health bar at
    // -1 - 0.45 = -1.45 and the reload bar at -1.65; an escort 1.2 long gets them at -1.05 and
    // -1.25.
    const float y = -hull.y / 2 - kBarClearance;
    ship.m_HealthGauge = &BuildGaugeBar(anchor, "Health", {0, y}, "gauge_fill_green", barWidth);
    ship.m_SpecialGauge = &BuildGaugeBar(anchor, "Reload", {0, y - kBarSpacing}, "gauge_fill_blue", barWidth);
    return anchor;
}

template <class Ship>
void ShowDamage(Ship& ship, Vec2 hull) {
    // The lambda holds a reference to the ship, so the share is worked out from the current health
    // at each call and not fixed when the ship is built.
    const auto showHit =
        AddDamageLooks(*ship.m_ShipAnimation, hull, [&ship] { return Ratio(ship.m_CurHealth, ship.MaxHealth()); });
    ship.DamagedEvent.Add(ship, [showHit](Ship&, float damage) { showHit(damage); });
}

// The ship type's number picks the node name, the animation index and the picture stem alike:
// index 2 gives "PlayerShip_2" and "player_ship_2". Renumbering the enum would therefore change
// the pictures as well.
void BuildFlagship(PlayerShip& ship, Vec2 hull, const Muzzles& muzzles) {
    const int index = static_cast<int>(ship.m_ShipType);
    ship.GetNode().SetName(fmt::format("PlayerShip_{}", index));
    auto& animation = ship.GetNode().AddChild("Sprite").Add<ShipAnimation_PlayerShip_Index>(index);
    DressFlagship(animation, {fmt::format("player_ship_{}", index), hull});
    ship.m_ShipAnimation = &animation;
    ShowDamage(ship, hull);

    // AddFittings returns the upright anchor, so the marker shares it with the bars.
    ship.m_MarkerObject = &AddFittings(ship, Layers::kPlayer, hull, muzzles, 1).AddChild("Marker", kMarkerPlace);
    ship.m_MarkerObject->Add<Sprite>(Atlases::World(), "mark_rival").SetScale(Vec2(kMarkerScale));
}

void BuildEscort(PlayerSubShip& ship, const Muzzles& muzzles) {
    const int index = static_cast<int>(ship.m_ShipType);
    ship.GetNode().SetName(fmt::format("PlayerSubShip_{}", index));
    ship.m_ShipAnimation = &ship.GetNode().AddChild("Sprite").Add<ShipAnimation_PlayerSub_Index>(index);
    DressHull(*ship.m_ShipAnimation, {fmt::format("sub_ship_{}", index), kEscortHull});
    ShowDamage(ship, kEscortHull);
    AddFittings(ship, Layers::kPlayerSub, kEscortHull, muzzles, kEscortBarWidth);
}

// Overload resolution picks this version when the ship's static type is PlayerSubShip_Type3. The
// cast selects the general version; without it the function would call itself forever. The circle
// comes last because it needs the m_Afloat node of a dressed hull.
void BuildEscort(PlayerSubShip_Type3& healer, const Muzzles& muzzles) {
    BuildEscort(static_cast<PlayerSubShip&>(healer), muzzles);
    healer.m_RangeDisplayer = &AddRangeCircle(*healer.m_ShipAnimation->m_Afloat, kHealColor);
}

template <class Kind>
Flagships::value_type Flagship(Vec2 hull, Muzzles muzzles) {
    // A temporary Kind is made only to read the key, so each kind must set m_ShipType in its
    // default constructor and cope with being built without a node. The lambda copies hull and
    // muzzles, since it outlives this call.
    return {Kind().m_ShipType, [=](Node& root) -> PlayerShip& {
                auto& ship = root.Add<Kind>();
                BuildFlagship(ship, hull, muzzles);
                return ship;
            }};
}

template <class Kind>
Escorts::value_type Escort(Muzzles muzzles) {
    return {Kind().m_ShipType, [=](Node& root) -> PlayerSubShip& {
                // The variable keeps the type Kind and not PlayerSubShip, or the healer would lose
                // its own BuildEscort overload.
                auto& ship = root.Add<Kind>();
                BuildEscort(ship, muzzles);
                return ship;
            }};
}

// The angle is left at its default of 0, which is straight ahead.
Muzzles Bow(float y) {
    return {{{0, y}}};
}

Muzzles TwinBow(float x, float y) {
    return {{{-x, y}}, {{x, y}}};
}

Muzzles Stern(float y) {
    return {{{0, y}, kAstern}};
}

/// A row along one side; a negative x is port.
Muzzles Beam(float x, std::initializer_list<float> ys) {
    Muzzles row;
    for (const float y : ys) row.push_back({{x, y}, x < 0 ? kToPort : kToStarboard});
    return row;
}

Muzzles operator+(Muzzles first, const Muzzles& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The port row, then its mirror image.
Muzzles Beams(float x, std::initializer_list<float> ys) {
    // Beams(0.7, {0.22, -0.22}) gives four muzzles: two at x = -0.7 with angle 90, then two at x =
    // 0.7 with angle -90.
    return Beam(-x, ys) + Beam(x, ys);
}

}  // namespace

// The map keeps only the first of two pairs with an equal key and drops the other silently, so
// each kind needs a type of its own.
Flagships FlagshipTemplates() {
    // Five muzzles: one at the bow and two on each side. Some of the turtle ships add a sixth at
    // the stern.
    const Muzzles turtle = Bow(1.22f) + Beams(0.7f, {0.22f, -0.22f});
    // A fan from port to starboard in steps of 16 degrees. Positive angles turn to port, so they
    // go with negative x.
    const Muzzles spread = {
        {{-0.41f, 0.98f}, 32}, {{-0.21f, 1.07f}, 16}, {{0, 1.1f}, 0}, {{0.21f, 1.07f}, -16}, {{0.41f, 0.98f}, -32}};
    // Shared by both sides of one ship, which lists its starboard row before its port row, the
    // reverse of Beams. With the bow that makes nine muzzles.
    const auto racks = {0.42f, 0.14f, -0.14f, -0.42f};
    return {
        Flagship<PlayerShip_Panokseon>({0.88f, 2}, TwinBow(0.16f, 1.16f)),
        Flagship<PlayerShip_Panokseon2>({0.92f, 2}, Beams(0.72f, {0.22f, -0.22f})),
        Flagship<PlayerShip_Turtle1>({0.96f, 2}, turtle),
        Flagship<PlayerShip_Turtle2>({0.96f, 2}, turtle + Stern(-1.15f)),
        Flagship<PlayerShip_Panokseon3>({0.92f, 2}, spread),
        Flagship<PlayerShip_Panokseon4>({0.88f, 2}, Bow(1.18f) + Beam(0.62f, racks) + Beam(-0.62f, racks)),
        Flagship<PlayerShip_Panokseon5>({0.96f, 2.1f}, TwinBow(0.27f, 1.04f)),
        Flagship<PlayerShip_Turtle_Gold>({1, 2}, turtle + Stern(-1.15f)),
    };
}

// An empty list means an escort without muzzles, as for types 3 and 5.
Escorts EscortTemplates() {
    return {
        Escort<PlayerSubShip_Type1>(Bow(0.72f)),
        Escort<PlayerSubShip_Type2>(Beams(0.48f, {0})),
        Escort<PlayerSubShip_Type3>({}),
        Escort<PlayerSubShip_Type4>(Beams(0.42f, {0.14f, -0.14f})),
        Escort<PlayerSubShip_Type5>({}),
        Escort<PlayerSubShip_Type6>(TwinBow(0.18f, 0.72f)),
        Escort<PlayerSubShip_Type7>(Stern(-0.7f)),
        Escort<PlayerSubShip_Type8>(Beams(0.44f, {0.25f, 0, -0.25f})),
        Escort<PlayerSubShip_Type9>(Bow(0.78f)),
        Escort<PlayerSubShip_Type10>(Beams(0.52f, {0})),
        Escort<PlayerSubShip_Type11>(Bow(0.72f) + Stern(-0.75f)),
        Escort<PlayerSubShip_Type12>(TwinBow(0.12f, 0.74f) + Stern(-0.75f)),
    };
}

GamePathManager2& BuildPathManager(Node& parent) {
    return parent.AddChild("Paths").Add<GamePathManager2>();
}

}  // namespace corvallen
