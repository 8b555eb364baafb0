#include "battle/ships/bullets/game_bullet_manager.h"

#include "engine/core/log.h"
#include "engine/core/prefetch.h"

namespace corvallen {

void GameBulletManager::ShootBullet(GamePlayBulletType type, float damage, Vec3 position, Vec3 velocity,
                                    float pushForce, float sizeRatio, int teamIndex, float lifeTime) {
    GameBulletObject* bullet = TakeOrClone(
        m_GameBulletObjectList, m_InActiveGameBulletObjectList, type, GetNode(),
        [this](GameBulletObject& clone) { clone.BulletGoneEvent.Add(*this, &GameBulletManager::BulletGoneEvent); });
    if (!bullet) return Log::Error("There is no template for bullets of kind {}", static_cast<int>(type));

    bullet->SetActive(true);
    bullet->Init(position, damage, velocity, pushForce, sizeRatio, teamIndex, lifeTime);
    bullet->m_Slot = m_ActiveGameBulletObjectList.size();
    m_ActiveGameBulletObjectList.push_back(bullet);
}

// The gaps close in the same pass, where each bullet learns its slot just before it is advanced: renumbering them
// afterwards would walk the whole crowd a second time.
void GameBulletManager::Process(float dt) {
    auto& list = m_ActiveGameBulletObjectList;
    std::size_t kept = 0;
    const auto keep = [&](GameBulletObject& bullet) {
        bullet.m_Slot = kept;
        list[kept++] = &bullet;
    };
    // By index and read afresh: a bullet may take another one back, or fire one, which waits for the next pass.
    const std::size_t count = list.size();
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (slot + kPrefetchAhead < count) Prefetch(list[slot + kPrefetchAhead]);
        // Each bullet moves its node, which it points to: ask for that once the bullet has come in.
        if (slot + kPrefetchAhead / 2 < count) {
            if (const GameBulletObject* soon = list[slot + kPrefetchAhead / 2]) soon->GetNode().PrefetchTransform();
        }
        if (GameBulletObject* bullet = list[slot]) {
            keep(*bullet);
            bullet->Process(dt);
        }
    }
    for (std::size_t slot = count; slot < list.size(); ++slot) {
        if (GameBulletObject* bullet = list[slot]) keep(*bullet);
    }
    list.resize(kept);
}

void GameBulletManager::BulletGoneEvent(GameBulletObject& bullet) {
    if (m_InActiveGameBulletObjectList.Return(bullet)) m_ActiveGameBulletObjectList[bullet.m_Slot] = nullptr;
}

std::vector<GameBulletObject*> GameBulletManager::ActiveBullets() const {
    std::vector<GameBulletObject*> bullets = m_ActiveGameBulletObjectList;
    std::erase(bullets, nullptr);
    return bullets;
}

}  // namespace corvallen
