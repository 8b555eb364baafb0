#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/pools/mono_singleton.h"
#include "foundation/pools/prefab_pool.h"

namespace corvallen {

/// The object pools, by the name that each template gives its root. They end with the scene of the registry.
///
///     PoolManager::instance()->CreatePrefabPool(BuildSplash, 8);
///     if (auto* splash = PoolManager::Spawn<Splash>("Splash")) splash->ResetEffectObject(place);
class PoolManager : public MonoSingleton<PoolManager> {
public:
    /// Nothing for an empty template, or when its name has a pool.
    void CreatePrefabPool(Prefab prefab, int makeAllocCount);
    /// The same, at most `limitCount` objects out at once when `isLimit` is set.
    void CreatePrefabPool(Prefab prefab, int makeAllocCount, bool isLimit, int limitCount);
    /// Forgets every pool. Their objects, free or taken, stay in the scene as they are and can no longer be returned.
    void InitPrefabPools() { Pools.clear(); }
    /// Nothing: the pools are made by those who need them.
    void InitializePrefabPools() {}

    static bool PoolExists(std::string_view name) { return Find(name) != nullptr; }
    static bool PoolExists(const Node& object) { return Find(object) != nullptr; }

    /// Null when the name has no pool, or its pool is at its limit.
    static Node* Spawn(std::string_view name);
    /// Another one from the pool that this object came from.
    static Node* Spawn(const Node& object);
    template <class T>
    static T* Spawn(std::string_view name) {
        Node* object = Spawn(name);
        return object ? object->Get<T>() : nullptr;
    }
    /// Nothing for an object that is of no pool, or is back already.
    static void Despawn(Node& object);

    void OnDestroy() override;

protected:
    void Init() override {}

private:
    static PrefabPool* Find(std::string_view name);
    static PrefabPool* Find(const Node& object);
    /// Registered before it is filled, because a clone's create hook may ask for pools, its own included.
    void Register(PrefabPool pool);

    static inline std::map<std::string, PrefabPool, std::less<>> Pools;
};

}  // namespace corvallen
