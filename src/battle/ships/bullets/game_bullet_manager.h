#pragma once

#include <deque>
#include <map>
#include <vector>

#include "battle/ships/bullets/bullet_type.h"
#include "battle/ships/fleet/team.h"
#include "engine/scene/scenes.h"

namespace corvallen {

class GameBulletObject;

/// The battle's pool of bullets, which both fleets and the enemies fire through. Bullets move only in `Process`; their
/// contacts act regardless. A bullet is cloned only when none of its kind is free.
class GameBulletManager : public Component, public SceneSingleton<GameBulletManager> {
public:
    std::map<GamePlayBulletType, Template<GameBulletObject>> m_GameBulletObjectList;

    /// A kind without a template is logged and not fired.
    void ShootBullet(GamePlayBulletType type, float damage, Vec3 position, Vec3 velocity, float pushForce,
                     float sizeRatio, int teamIndex, float lifeTime);
    /// Advances the bullets that are in flight when it is called.
    void Process(float dt);
    /// Takes a bullet back; one that is back already stays as it is.
    void BulletGoneEvent(GameBulletObject& bullet);

    /// A copy, in the order in which they were fired.
    std::vector<GameBulletObject*> ActiveBullets() const;

private:
    GameBulletObject* Take(GamePlayBulletType type);
    void CloseGaps();

    /// A bullet that is gone leaves a null here until the next pass ends.
    std::vector<GameBulletObject*> m_ActiveGameBulletObjectList;
    /// By kind, the longest rested first.
    std::map<GamePlayBulletType, std::deque<GameBulletObject*>> m_InActiveGameBulletObjectList;
};

}  // namespace corvallen
