#include "battle/ships/bullets/game_bullet_manager.h"

#include "engine/core/log.h"

namespace corvallen {

void GameBulletManager::ShootBullet(GamePlayBulletType type, float damage, Vec3 position, Vec3 velocity,
                                    float pushForce, float sizeRatio, int teamIndex, float lifeTime) {
    GameBulletObject* bullet = m_Bullets.Take(type, GetNode(), [this](GameBulletObject& clone) {
        clone.BulletGoneEvent.Add(*this, &GameBulletManager::BulletGoneEvent);
    });
    if (!bullet) return Log::Error("There is no template for bullets of kind {}", static_cast<int>(type));

    bullet->Init(position, damage, velocity, pushForce, sizeRatio, teamIndex, lifeTime);
    bullet->SetActive(true);
    bullet->m_Slot = m_ActiveGameBulletObjectList.size();
    m_ActiveGameBulletObjectList.push_back(bullet);
}

void GameBulletManager::Process(float dt) {
    for (std::size_t slot = 0, count = m_ActiveGameBulletObjectList.size(); slot < count; ++slot) {
        if (GameBulletObject* bullet = m_ActiveGameBulletObjectList[slot]) bullet->Process(dt);
    }
    CloseGaps();
}

void GameBulletManager::BulletGoneEvent(GameBulletObject& bullet) {
    if (m_Bullets.Return(bullet)) m_ActiveGameBulletObjectList[bullet.m_Slot] = nullptr;
}

std::vector<GameBulletObject*> GameBulletManager::ActiveBullets() const {
    std::vector<GameBulletObject*> bullets = m_ActiveGameBulletObjectList;
    std::erase(bullets, nullptr);
    return bullets;
}

void GameBulletManager::CloseGaps() {
    if (std::erase(m_ActiveGameBulletObjectList, nullptr) == 0) return;
    std::size_t slot = 0;
    for (GameBulletObject* bullet : m_ActiveGameBulletObjectList) bullet->m_Slot = slot++;
}

}  // namespace corvallen
