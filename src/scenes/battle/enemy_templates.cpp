/*
 * Turns a table of enemy designs into pool templates that build whole ships. AddEnemyTemplates
 * pairs a class with a kind, frames, hull size and muzzles, and Add wraps them in a builder that
 * creates the component and passes it to Build. Build sets type, collider and blast size, then
 * adds the hull, the upright gauge and marker, and the parts that depend on the class. The order
 * matters: BuildHull reads m_Type, and the range circle hangs on the node of m_ShipAnimation. In
 * ship space the bow points to -y.
 */
#include "scenes/battle/enemy_templates.h"

#include <stdexcept>

#include "battle/effects/scenery.h"
#include "battle/layers.h"
#include "battle/ships/animation/ship_animation.h"
#include "battle/stage/boss_enemies.h"
#include "battle/stage/gun_enemies.h"
#include "battle/stage/rammer_enemies.h"
#include "battle/stage/shooting_enemies.h"
#include "battle/stage/support_enemies.h"
#include "engine/contacts/collider.h"
#include "foundation/constant_codes.h"
#include "scenes/battle/gauge_templates.h"
#include "scenes/battle/hull_parts.h"
#include "scenes/battle/world_parts.h"

namespace corvallen {
namespace {

constexpr float kUsualLength = 2;
constexpr float kGaugeGap = 0.2f;
constexpr float kMarkerGap = 0.5f;
/// How far the sinking of a ship of the usual length jolts the whole picture.
constexpr float kSinkingJolt = 0.12f;
constexpr Color kMortarRange = Color::Hex(0xff5a48, 0.55f);

struct EnemyDesign {
    EnemyKind kind;
    std::string frames;
    /// Width and length.
    Vec2 hull;
    // Place in ship space and angle in degrees: 0 faces +y, 180 faces ahead over the bow, and -90
    // faces out from the left beam.
    std::vector<Muzzle> muzzles = {};
};

/// Guns at these places along the left beam, which is +x, and then along the right one.
std::vector<Muzzle> Broadsides(float beam, std::vector<float> places, std::vector<Muzzle> others = {}) {
    std::vector<Muzzle> muzzles;
    // Four places give muzzles 0 to 3 on the left and 4 to 7 on the right, in the same order of
    // places; the others follow from 8 on.
    for (const float side : {1.0f, -1.0f}) {
        for (const float y : places) muzzles.push_back({{side * beam, y}, side * -90});
    }
    muzzles.insert(muzzles.end(), others.begin(), others.end());
    return muzzles;
}

float GaugeWidth(const EnemyDesign& design) {
    // A hull 0.56 wide would give 0.67 and gets the minimum of 1; one of 1.3 gets 1.56.
    return std::max(1.0f, design.hull.x * 1.2f);
}

float GaugeHeight(const EnemyDesign& design) {
    // Half the length reaches the end of the hull, and two gaps leave room for the charge bar in
    // between: a hull of 3.2 has its health bar at 2 and its charge bar at 1.8.
    return design.hull.y / 2 + 2 * kGaugeGap;
}

void BuildHull(GameStageEnemyObject& enemy, const EnemyDesign& design) {
    Node& hull = enemy.GetNode().AddChild("Hull", Vec3{0, 0, Constant::VX730_ObjectLayer_EnemyShip});
    enemy.m_ShipAnimation = &hull.Add<ShipAnimation_Enemy_Index_Animation>(enemy.m_Type);
    DressHull(*enemy.m_ShipAnimation, {design.frames, design.hull, true});

    const auto showHit = AddDamageLooks(*enemy.m_ShipAnimation, design.hull,
                                        [&enemy] { return Ratio(enemy.m_Health, enemy.MaxHealth()); });
    enemy.DamageEvent.Add(enemy, [showHit](GameStageEnemyObject& hit, float damage) {
        showHit(damage);
        // Adding the damage back gives the health before the hit, so the event must come after the
        // subtraction. With 5 left, a hit of 8 leaves -3, and -3 + 8 is above 0: the ship sank
        // now. A further hit of 4 leaves -7, and -7 + 4 is not above 0, so there is no second
        // jolt.
        const bool sankNow = hit.m_Health <= 0 && hit.m_Health + damage > 0;
        // Looked up at the hit; a ship with no Jolt among its parents sinks without shaking the
        // picture.
        Jolt* picture = hit.GetNode().GetInParents<Jolt>();
        if (sankNow && picture) picture->Strike(kSinkingJolt * hit.m_BlastSize);
    });
}

// The outer node holds the height and the arrow inside does the bobbing. The tween writes
// positions between 0 and 0.18, which would overwrite the height if both were on one node.
Node& BuildTargetMarker(Node& anchor, float height) {
    Node& marker = anchor.AddChild("Marker", Vec3{0, height, Constant::VX730_ObjectLayer_EnemyEnergy});
    AddWorldSprite(marker, "Arrow", "mark_target")
        .GetNode()
        .Add<TweenPosition>(Vec2{0}, Vec2{0, 0.18f}, ToAndFro(0.45f));
    return marker;
}

void Arm(ChargingEnemy& enemy, Node& anchor, const EnemyDesign& design) {
    if (design.muzzles.size() < enemy.MuzzlesNeeded()) throw std::logic_error(design.frames + " has too few muzzles");
    enemy.m_ShootTransform = AddMuzzles(enemy.GetNode(), design.muzzles);
    enemy.m_SpecialGauge =
        &BuildGaugeBar(anchor, "Charge", {0, GaugeHeight(design) - kGaugeGap}, "gauge_fill_yellow", GaugeWidth(design));
}

void Build(GameStageEnemyObject& enemy, const EnemyDesign& design) {
    Node& root = enemy.GetNode();
    root.SetName(design.frames);
    root.SetLayer(Layers::kEnemy);
    root.Add<SmoothMotion>();
    enemy.m_Type = static_cast<int>(design.kind);
    enemy.m_Collider = &root.Add<BoxCollider2D>(design.hull);
    // A hull of 3.2 gets 1.6, while one of 1.6 is raised from 0.8 to 1, so short ships keep a full
    // blast.
    enemy.m_BlastSize = std::max(1.0f, design.hull.y / kUsualLength);
    BuildHull(enemy, design);

    Node& anchor = AddUprightAnchor(root);
    const float height = GaugeHeight(design);
    enemy.m_HealthDisplayer = &BuildGaugeBar(anchor, "Health", {0, height}, "gauge_fill_red", GaugeWidth(design));
    enemy.m_MarkerSprite = &BuildTargetMarker(anchor, height + kMarkerGap);

    if (auto* armed = dynamic_cast<ChargingEnemy*>(&enemy)) Arm(*armed, anchor, design);
    // Tested apart from the cast above and not as its alternative, so an enemy that is of both
    // classes gets the gauge and the circle.
    if (auto* mortar = dynamic_cast<GameStageEnemyObject_Range_Shoot*>(&enemy)) {
        mortar->m_RangeDisplayer = &AddRangeCircle(enemy.m_ShipAnimation->GetNode(), kMortarRange);
    }
}

template <class Enemy>
void Add(PoolTemplates<GameStageEnemyObject>& enemies, const EnemyDesign& design) {
    // The design is copied into the builder, because the temporary made in AddEnemyTemplates is
    // gone once Add has returned.
    enemies.AddTemplate(static_cast<int>(design.kind), [design](Node& root) -> GameStageEnemyObject& {
        auto& enemy = root.Add<Enemy>();
        Build(enemy, design);
        return enemy;
    });
}

}  // namespace

// clang-format off
void AddEnemyTemplates(PoolTemplates<GameStageEnemyObject>& enemies) {
    using enum EnemyKind;
    Add<GameStageEnemyObject_Normal>(enemies, {Normal, "enemy_normal", {0.56f, 1.6f}});
    Add<GameStageEnemyObject_Dash>(enemies, {Dash, "enemy_dash", {0.46f, 1.9f}});
    Add<GameStageEnemyObject_Explode>(enemies, {Explode, "enemy_explode", {0.6f, 1.3f}});
    Add<GameStageEnemyObject_ItemShip>(enemies, {ItemShip, "enemy_item_ship", {0.82f, 1.7f}});
    Add<GameStageEnemyObject_Heal>(enemies, {Heal, "enemy_heal", {0.68f, 1.7f}});
    Add<GameStageEnemyObject_Mine>(enemies, {Mine, "enemy_mine", {0.66f, 1.85f}, {{{0, -1.05f}, 180}, {{0, 1}, 0}}});

    Add<GameStageEnemyObject_Shoot>(enemies, {Shoot, "enemy_shoot", {0.6f, 1.8f}});
    Add<GameStageEnemyObject_Buff_Shoot>(enemies, {Buff_Shoot, "enemy_buff_shoot", {0.7f, 1.9f}});
    Add<GameStageEnemyObject_Range_Shoot>(enemies, {Range_Shoot, "enemy_range_shoot", {0.96f, 1.6f}});
    // An even fan from left to right: the steps are 20 degrees, also across the bow, where -170
    // and 170 are 20 apart.
    Add<GameStageEnemyObject_SixShoot>(enemies, {SixShoot, "enemy_six_shoot", {0.76f, 1.9f},
        {{{0.54f, -0.75f}, -130}, {{0.35f, -0.91f}, -150}, {{0.12f, -0.99f}, -170},
         {{-0.12f, -0.99f}, 170}, {{-0.35f, -0.91f}, 150}, {{-0.54f, -0.75f}, 130}}});

    Add<GameStageEnemyObject_GunShoot>(enemies, {GunShoot, "enemy_gun_shoot", {0.62f, 2},
        Broadsides(0.54f, {-0.36f, -0.12f, 0.12f, 0.36f})});
    // The bow gun comes after both broadsides, as muzzle 8.
    Add<GameStageEnemyObject_GunShoot2>(enemies, {GunShoot2, "enemy_gun_shoot2", {0.7f, 2.2f},
        Broadsides(0.58f, {-0.36f, -0.12f, 0.12f, 0.36f}, {{{0, -1.24f}, 180}})});
    Add<GameStageEnemyObject_GunShoot3>(enemies, {GunShoot3, "enemy_gun_shoot3", {0.78f, 2.5f},
        Broadsides(0.62f, {-0.55f, -0.33f, -0.11f, 0.11f, 0.33f, 0.55f})});

    Add<GameStageEnemyObject_Boss>(enemies, {Boss, "enemy_boss1", {1.3f, 3.2f},
        {{{0, -1.76f}, 180}, {{0.36f, -1.5f}, 180}, {{-0.36f, -1.5f}, 180}}});
    // The bow gun comes first, then pairs that turn 20 degrees further out each time, left before
    // right.
    Add<GameStageEnemyObject_Boss2>(enemies, {Boss2, "enemy_boss2", {1.5f, 3.5f},
        {{{0, -1.9f}, 180}, {{0.34f, -1.64f}, -160}, {{-0.34f, -1.64f}, 160}, {{0.64f, -1.47f}, -140},
         {{-0.64f, -1.47f}, 140}, {{0.87f, -1.2f}, -120}, {{-0.87f, -1.2f}, 120}}});
    // One sweep around the bow: forward along the left beam, across, and back along the right beam
    // to its aftmost gun.
    Add<GameStageEnemyObject_Boss3>(enemies, {Boss3, "enemy_boss3", {1.7f, 3.9f},
        {{{1.16f, 0.6f}, -90}, {{1.16f, 0}, -90}, {{1.16f, -0.6f}, -90}, {{0.88f, -1.42f}, -135},
         {{0.3f, -1.92f}, -170}, {{-0.3f, -1.92f}, 170},
         {{-0.88f, -1.42f}, 135}, {{-1.16f, -0.6f}, 90}, {{-1.16f, 0}, 90}, {{-1.16f, 0.6f}, 90}}});
}
// clang-format on

}  // namespace corvallen
