#include "foundation/pools/qx_create_pool_manager.h"

#include "foundation/pools/pool_manager.h"

namespace corvallen {
namespace {

using Stock = QXCreatePoolManager::Stock;

enum class Growth { Free, Capped };

void Prepare(const Stock& stock, Growth growth = Growth::Free) {
    if (stock.createNumber <= 0) return;
    PoolManager::CreatePrefabPool(stock.prefab, stock.createNumber, growth == Growth::Capped, stock.createNumber);
}

void Prepare(const std::vector<Stock>& stocks, Growth growth = Growth::Free) {
    for (const Stock& stock : stocks) Prepare(stock, growth);
}

void Prepare(const QXCreatePoolManager::Family& family, Growth growth = Growth::Free) {
    for (const Prefab& prefab : family.prefabs) Prepare(Stock{prefab, family.createNumber}, growth);
}

}  // namespace

void QXCreatePoolManager::OnCreate() {
    Prepare(feverTimeAlertObject, Growth::Capped);
    Prepare(feverBgStarEffectObject, Growth::Capped);
    Prepare(bossWarningSpriteObject);
    for (const Stock& stock : bossEnemyBulletObjects) PoolManager::CreatePrefabPool(stock.prefab, stock.createNumber);
    Prepare(bossEnemyMissileBulletObject);
    Prepare(bossEnemyMineBulletObject);
    Prepare(bossEnemyTridentBulletObject);
    Prepare(bossEnemyThornBulletObject);
    Prepare(bossEnemyInkBulletObject);
    Prepare(bossEnemyLaserBulletObjects);
    Prepare(bossEnemyEffectObject);
    Prepare(enemyEffectObject);
    Prepare(submarineEtcEffectObject);
    Prepare(subweaponEtcEffectObject);
    Prepare(dropItemObject, Growth::Capped);
    Prepare(dropItemGoldTypeObject);
    Prepare(allKillEffectGameObject);
    Prepare(CoinMagnetObject);
    Prepare(ItemUseEffectObjects, Growth::Capped);
    Prepare(meteorWaningObject);
    Prepare(meteorBulletObject);
}

}  // namespace corvallen
