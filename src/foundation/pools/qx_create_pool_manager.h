#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/pools/prefab_pool.h"

namespace corvallen {

/// Prepares the submarine run's pools when it is created. A layout gives each kind its template and the number of
/// clones to make ahead; a kind without either gets no pool.
class QXCreatePoolManager : public Component {
public:
    struct Stock {
        Prefab prefab;
        int createNumber = 0;
    };
    /// Several templates with one number.
    struct Family {
        std::vector<Prefab> prefabs;
        int createNumber = 0;
    };

    // These pools never grow past their number.
    Stock feverTimeAlertObject;
    Stock feverBgStarEffectObject;
    std::vector<Stock> dropItemObject;
    Family ItemUseEffectObjects;

    Stock bossWarningSpriteObject;
    /// These get a pool even with a number of 0.
    std::vector<Stock> bossEnemyBulletObjects;
    Stock bossEnemyMissileBulletObject;
    Stock bossEnemyMineBulletObject;
    Stock bossEnemyTridentBulletObject{{}, 5};
    Stock bossEnemyThornBulletObject{{}, 10};
    Stock bossEnemyInkBulletObject{{}, 2};
    Family bossEnemyLaserBulletObjects;
    std::vector<Stock> bossEnemyEffectObject;
    std::vector<Stock> enemyEffectObject;
    std::vector<Stock> submarineEtcEffectObject;
    std::vector<Stock> subweaponEtcEffectObject;
    std::vector<Stock> dropItemGoldTypeObject;
    Stock allKillEffectGameObject;
    std::vector<Stock> CoinMagnetObject;
    Stock meteorWaningObject;
    Stock meteorBulletObject;

    void OnCreate() override;
};

}  // namespace corvallen
