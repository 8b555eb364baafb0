#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/pools/mono_singleton.h"
#include "foundation/pools/prefab_pool.h"

namespace corvallen {

/// The scene's object pools, by the name that each template gives its root. They end with the scene.
///
///     PoolManager::CreatePrefabPool(BuildSplash, 8);
///     if (auto* splash = PoolManager::Spawn<Splash>("Splash")) splash->ResetEffectObject(place);
class PoolManager : public MonoSingleton<PoolManager> {
public:
    /// Nothing for an empty template, or when its name has a pool.
    static void CreatePrefabPool(Prefab prefab, int makeAllocCount, bool isLimit = false, int limitCount = 0);
    /// Forgets every pool. Their objects, free or taken, stay in the scene as they are and can no longer be returned.
    static void InitPrefabPools();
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

private:
    static PrefabPool* Find(std::string_view name);
    static PrefabPool* Find(const Node& object);

    // Kept by the scene's registry rather than for the whole run: the clones end with the scene, and a capped pool
    // that outlived them would count them as taken and hand out nothing in the next one.
    std::map<std::string, PrefabPool, std::less<>> Pools;
};

}  // namespace corvallen
