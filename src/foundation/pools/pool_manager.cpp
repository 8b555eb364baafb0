/*
 * Keeps one PrefabPool for each template name and passes takes and returns on to it. An object
 * finds its pool through the PrefabName on its PoolObject, so a return needs only the object.
 */
#include "foundation/pools/pool_manager.h"

#include "foundation/pools/pool_object.h"

namespace corvallen {

void PoolManager::CreatePrefabPool(Prefab prefab, int makeAllocCount) {
    if (!prefab) return;
    PrefabPool pool(std::move(prefab));
    pool.PreAlloc = makeAllocCount;
    Register(std::move(pool));
}

void PoolManager::CreatePrefabPool(Prefab prefab, int makeAllocCount, bool isLimit, int limitCount) {
    if (!prefab) return;
    PrefabPool pool(std::move(prefab));
    pool.PreAlloc = makeAllocCount;
    pool.HardLimit = isLimit;
    pool.Limit = limitCount;
    Register(std::move(pool));
}

void PoolManager::Register(PrefabPool pool) {
    // A copy, because the pool that owns the name is itself moved into the map.
    const std::string name = pool.PrefabName();
    const auto [entry, isNew] = Pools.try_emplace(name, std::move(pool));
    // For a known name the first pool stays, with its own settings. Map entries do not move, so a
    // create hook may register other pools while this one fills.
    if (isNew) entry->second.Prepare();
}

// The clones end with the registry's scene. A pool that outlived them would count them as taken, and a capped one
// would hand out nothing in the next scene.
void PoolManager::OnDestroy() {
    // A duplicate that never registered must not clear pools still in use.
    if (HasRegistered()) Pools.clear();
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
    const auto entry = Pools.find(name);
    return entry != Pools.end() ? &entry->second : nullptr;
}

PrefabPool* PoolManager::Find(const Node& object) {
    const auto* pooled = object.Get<PoolObject>();
    return pooled ? Find(pooled->PrefabName) : nullptr;
}

}  // namespace corvallen
