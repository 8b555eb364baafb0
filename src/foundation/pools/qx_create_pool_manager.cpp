/*
 * Registers the pools of a submarine run in one pass, when the component is created. The list
 * forms of Prepare hand each template to the single form, which drops empty templates and numbers
 * of 0 or less before it calls PoolManager. The registry keeps the first pool of a name, so if two
 * templates share one, the order of the calls in OnCreate decides which counts.
 */
#include "foundation/pools/qx_create_pool_manager.h"

#include <algorithm>

#include "foundation/pools/pool_manager.h"

namespace corvallen {
namespace {

enum class Growth { Free, Capped };

void Prepare(const Prefab& prefab, int createNumber, Growth growth = Growth::Free) {
    if (!prefab || createNumber <= 0) return;
    // The number is both stock and limit: with 5, five clones are made ahead, and a sixth taking
    // gives null while all five are out.
    if (growth == Growth::Capped)
        return PoolManager::instance()->CreatePrefabPool(prefab, createNumber, true, createNumber);
    PoolManager::instance()->CreatePrefabPool(prefab, createNumber);
}

void Prepare(const std::vector<Prefab>& prefabs, int createNumber, Growth growth = Growth::Free) {
    if (prefabs.empty() || createNumber <= 0) return;
    for (const Prefab& prefab : prefabs) Prepare(prefab, createNumber, growth);
}

void Prepare(const std::vector<Prefab>& prefabs, const std::vector<int>& createNumbers, Growth growth = Growth::Free) {
    if (prefabs.empty() || prefabs.size() != createNumbers.size()) return;
    for (std::size_t i = 0; i < prefabs.size(); ++i) Prepare(prefabs[i], createNumbers[i], growth);
}

}  // namespace

void QXCreatePoolManager::OnCreate() {
    Prepare(feverTimeAlertObject, feverTimeAlertObjectCreateNumber, Growth::Capped);
    Prepare(feverBgStarEffectObject, feverBgStarEffectObjectCreateNumber, Growth::Capped);
    Prepare(bossWarningSpriteObject, bossWarningSpriteObjectCreateNumber);
    // Unequal lengths are cut to the shorter here, not refused: four templates with three numbers
    // give three pools.
    const std::size_t numbered = std::min(bossEnemyBulletObjects.size(), bossEnemyBulletObjectsNumber.size());
    for (std::size_t i = 0; i < numbered; ++i) {
        // Bypasses Prepare, which would drop a number of 0. Such a pool starts empty and makes its
        // first clone when one is taken.
        PoolManager::instance()->CreatePrefabPool(bossEnemyBulletObjects[i], bossEnemyBulletObjectsNumber[i]);
    }
    Prepare(bossEnemyMissileBulletObject, bossEnemyMissileBulletObjectCreateNumber);
    Prepare(bossEnemyMineBulletObject, bossEnemyMineBulletObjectCreateNumber);
    Prepare(bossEnemyTridentBulletObject, bossEnemyTridentBulletObjectCreateNumber);
    Prepare(bossEnemyThornBulletObject, bossEnemyThornBulletObjectCreateNumber);
    Prepare(bossEnemyInkBulletObject, bossEnemyInkBulletObjectCreateNumber);
    Prepare(bossEnemyLaserBulletObjects, bossEnemyLaserBulletObjectsCreateNumber);
    Prepare(bossEnemyEffectObject, bossEnemyEffectObjectCreateNumbers);
    Prepare(enemyEffectObject, enemyEffectObjectCreateNumbers);
    Prepare(submarineEtcEffectObject, submarineEtcEffectObjectCreateNumbers);
    Prepare(subweaponEtcEffectObject, subweaponEtcEffectObjectCreateNumbers);
    // The cap holds for each template, not for the list as a whole.
    Prepare(dropItemObject, dropItemObjectCreateNumbers, Growth::Capped);
    Prepare(dropItemGoldTypeObject, dropItemGoldTypeObjectCreateNumbers);
    Prepare(allKillEffectGameObject, allKillEffectGameObjectCreateNumber);
    Prepare(CoinMagnetObject, CoinMagnetObjectCreateNumbers);
    Prepare(ItemUseEffectObjects, ItemUseEffectObjectsCreateNumber, Growth::Capped);
    Prepare(meteorWaningObject, meteorWaningObjectCreateNumber);
    Prepare(meteorBulletObject, meteorBulletObjectCreateNumber);
}

}  // namespace corvallen
