#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/pools/prefab_pool.h"

namespace corvallen {

/// Prepares the submarine run's pools when it is created. A layout gives each kind its template and the number of
/// clones to make ahead; a kind without either gets no pool. Paired arrays count only when they are equally long.
class QXCreatePoolManager : public Component {
public:
    // These pools never grow past their number.
    Prefab feverTimeAlertObject;
    int feverTimeAlertObjectCreateNumber = 0;
    Prefab feverBgStarEffectObject;
    int feverBgStarEffectObjectCreateNumber = 0;

    Prefab bossWarningSpriteObject;
    int bossWarningSpriteObjectCreateNumber = 0;
    /// Not made ahead: the bosses come with the stage.
    std::vector<Prefab> bossEnemyObject;
    int bossEnemyObjectCreateNumber = 0;
    /// Every entry gets a pool, even with a number of 0; an entry without a number gets none.
    std::vector<Prefab> bossEnemyBulletObjects;
    std::vector<int> bossEnemyBulletObjectsNumber;
    Prefab bossEnemyMissileBulletObject;
    int bossEnemyMissileBulletObjectCreateNumber = 0;
    Prefab bossEnemyMineBulletObject;
    int bossEnemyMineBulletObjectCreateNumber = 0;
    Prefab bossEnemyTridentBulletObject;
    int bossEnemyTridentBulletObjectCreateNumber = 5;
    Prefab bossEnemyThornBulletObject;
    int bossEnemyThornBulletObjectCreateNumber = 10;
    Prefab bossEnemyInkBulletObject;
    int bossEnemyInkBulletObjectCreateNumber = 2;
    /// One number for all of them.
    std::vector<Prefab> bossEnemyLaserBulletObjects;
    int bossEnemyLaserBulletObjectsCreateNumber = 0;
    std::vector<Prefab> bossEnemyEffectObject;
    std::vector<int> bossEnemyEffectObjectCreateNumbers;
    std::vector<Prefab> enemyEffectObject;
    std::vector<int> enemyEffectObjectCreateNumbers;
    std::vector<Prefab> submarineEtcEffectObject;
    std::vector<int> submarineEtcEffectObjectCreateNumbers;
    std::vector<Prefab> subweaponEtcEffectObject;
    std::vector<int> subweaponEtcEffectObjectCreateNumbers;
    /// Capped at their numbers.
    std::vector<Prefab> dropItemObject;
    std::vector<int> dropItemObjectCreateNumbers;
    std::vector<Prefab> dropItemGoldTypeObject;
    std::vector<int> dropItemGoldTypeObjectCreateNumbers;
    Prefab allKillEffectGameObject;
    int allKillEffectGameObjectCreateNumber = 0;
    std::vector<Prefab> CoinMagnetObject;
    std::vector<int> CoinMagnetObjectCreateNumbers;
    /// One number for all of them, and capped at it.
    std::vector<Prefab> ItemUseEffectObjects;
    int ItemUseEffectObjectsCreateNumber = 0;
    Prefab meteorWaningObject;
    int meteorWaningObjectCreateNumber = 0;
    Prefab meteorBulletObject;
    int meteorBulletObjectCreateNumber = 0;

    void OnCreate() override;
};

}  // namespace corvallen
