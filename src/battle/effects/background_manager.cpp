/*
 * Sets up and moves the battle's scenery: drifting clouds, the sea pattern, decoration sets and
 * the ring of obstacles. Land objects hand their circle colliders to the path manager when they
 * are created, while the manager picks a sea at creation and leaves sets and ring to its callers.
 */
#include "battle/effects/background_manager.h"

#include "battle/ships/ai/game_path_manager2.h"
#include "engine/contacts/collider.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/constant_codes.h"

namespace corvallen {
namespace {

constexpr int kShallowSea = 1;
constexpr int kDeepSea = 2;
// A draw from 0 to 10 falls below 9 about nine times in ten, so the deep sea is the rare one.
constexpr float kShallowSeaChancesInTen = 9;
constexpr int kRingPieces = 10;
constexpr float kSlowestCloud = 1;
constexpr float kFastestCloud = 3;

void RegisterCircles(const Node& node, GamePathManager2& paths) {
    for (const auto& component : node.Components()) {
        if (auto* circle = dynamic_cast<CircleCollider*>(component.get())) paths.SetObstacle(*circle);
    }
    // Colliders may sit at any depth of a decoration, so the walk goes through all descendants.
    for (const auto& child : node.Children()) RegisterCircles(*child, paths);
}

}  // namespace

void SkyMover::OnFirstFrame() {
    m_MoveSpeed = Random::Range(kSlowestCloud, kFastestCloud);
}

void SkyMover::OnFrame() {
    const float centre = m_GameCamera->Position().x;
    // Two half-widths of the view plus half the cloud keep the jump out of sight. With a
    // half-width of 5 and a cloud 2 wide, reach is 11: a cloud left of centre - 11 reappears at
    // centre + 11.
    const float reach = 2 * m_GameCamera->HalfExtents().x + m_Sprite->LocalBounds().Size().x / 2;
    const Vec3 position = Position();
    const float x = position.x < centre - reach ? centre + reach : position.x - m_MoveSpeed * Time::Delta();
    SetPosition({x, position.y, Constant::VX730_ObjectLayer_Foreground});
}

void BackgroundLandObject::OnCreate() {
    if (GamePathManager2* paths = GamePathManager2::Instance()) RegisterCircles(GetNode(), *paths);
}

void BackgroundManager::OnCreate() {
    InitBackground(Random::Range(0.0f, 10.0f) < kShallowSeaChancesInTen ? kShallowSea : kDeepSea);
}

void BackgroundManager::InitBackground(int type) {
    if (type != kShallowSea && type != kDeepSea) return;
    m_BackgroundSprite->SetSprite(type == kShallowSea ? "sea_patt" : "sea_patt_2");
    for (SkyMover* cloud : m_SkyMoverList) cloud->SetActive(false);
}

void BackgroundManager::SetBackgroundColor(Color color) {
    m_BackgroundSprite->SetColor(color);
}

void BackgroundManager::SetBackgroundObject(int type) {
    // A stage record may name a kind that this scene has no set for; reaching past the list would end the battle's
    // set-up half done, so the sea stays bare instead.
    if (type >= 0 && type < std::ssize(m_BackgroundObjectList)) m_BackgroundObjectList[type]->SetActive(true);
}

void BackgroundManager::SetRandomBackgroundObject() {
    SetBackgroundObject(Random::Range(0, static_cast<int>(m_BackgroundObjectList.size())));
}

void BackgroundManager::InitLineObstacle(float radius) {
    // The template is tested in the loop condition, so without one no pieces are made, yet the
    // region circle below is still sized.
    for (int i = 0; ObstacleLineObject && i < kRingPieces; ++i) {
        // Ten pieces stand 36 degrees apart, the first straight up; each is turned so that its up
        // side points away from the centre.
        const Vec3 outward = Rotated(kUp, -360.0f / kRingPieces * static_cast<float>(i));
        Node& piece = Instantiate(ObstacleLineObject, GetNode());
        piece.SetPosition({Vec2(outward) * radius, Constant::VX730_ObjectLayer_BackgroundObstacles});
        piece.SetUp(outward);
    }
    m_RegionCircle->SetScale(Vec2(Ratio(radius, m_RegionCircle->Size().x / 2)));
}

}  // namespace corvallen
