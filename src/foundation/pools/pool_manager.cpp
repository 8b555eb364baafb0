#include "foundation/pools/pool_manager.h"

#include "foundation/pools/pool_object.h"

namespace corvallen {

void PoolManager::CreatePrefabPool(Prefab prefab, int makeAllocCount, bool isLimit, int limitCount) {
    if (!prefab) return;
    PrefabPool pool(std::move(prefab));
    pool.PreAlloc = makeAllocCount;
    pool.HardLimit = isLimit;
    pool.Limit = limitCount;
    const std::string name = pool.PrefabName();
    // Registered before it is filled, because a clone's create hook may ask for pools, its own included.
    const auto [entry, isNew] = instance()->Pools.try_emplace(name, std::move(pool));
    if (isNew) entry->second.Prepare();
}

void PoolManager::InitPrefabPools() {
    if (!Registered()) return;
    Registered()->Pools.clear();
}

Node* PoolManager::Spawn(std::string_view name) {
    PrefabPool* pool = Find(name);
    return pool ? pool->Spawn() : nullptr;
}

Node* PoolManager::Spawn(const Node& object) {
    PrefabPool* pool = Find(object);
    return pool ? pool->Spawn() : nullptr;
}

void PoolManager::Despawn(Node& object) {
    if (PrefabPool* pool = Find(object)) pool->Despawn(object);
}

PrefabPool* PoolManager::Find(std::string_view name) {
    if (!Registered()) return nullptr;
    auto& pools = Registered()->Pools;
    const auto entry = pools.find(name);
    return entry != pools.end() ? &entry->second : nullptr;
}

PrefabPool* PoolManager::Find(const Node& object) {
    const auto* pooled = object.Get<PoolObject>();
    return pooled ? Find(pooled->PrefabName) : nullptr;
}

}  // namespace corvallen
