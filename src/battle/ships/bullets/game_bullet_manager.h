#pragma once

#include <vector>

#include "battle/ships/bullets/game_bullet_object.h"
#include "battle/ships/fleet/team.h"
#include "engine/scene/scenes.h"

namespace corvallen {

/// The battle's pool of bullets, which both fleets and the enemies fire through. Bullets move only in `Process`; their
/// contacts act regardless. A bullet is cloned only when none of its kind is free.
class GameBulletManager : public Component, public SceneSingleton<GameBulletManager> {
public:
    /// The templates by kind; the first of a kind is the one cloned.
    PoolTemplates<GameBulletObject, GamePlayBulletType> m_GameBulletObjectList;
    /// The bullets that have come back, each kind's oldest first: shelved by kind, so that a shot need not search.
    FreeObjects<GameBulletObject, GamePlayBulletType> m_InActiveGameBulletObjectList;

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
    /// A bullet that is gone leaves a null here until the next pass closes the gap.
    std::vector<GameBulletObject*> m_ActiveGameBulletObjectList;
};

}  // namespace corvallen
