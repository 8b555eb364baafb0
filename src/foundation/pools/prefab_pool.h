#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace corvallen {

/// Any `Template<T>`, as a pool takes it.
using Prefab = std::function<void(Node& root)>;

/// The clones of one template. Each gets a `PoolObject` if the template gives it none, runs its create hooks and is
/// then hidden until it is taken.
class PrefabPool {
public:
    /// The template that is cloned. (The type is named in full: in here `Prefab` is this field.)
    corvallen::Prefab Prefab;

    explicit PrefabPool(corvallen::Prefab prefab);

    /// The `PrefabName` that the template sets, or else the name of its root.
    const std::string& PrefabName() const { return m_PrefabName; }
    int FreeCount() const { return static_cast<int>(Pool.size()); }

    int PreAlloc = 8;
    /// Clones made when none is free.
    int AllocBlock = 1;
    bool HardLimit = false;
    int Limit = 8;
    /// `Poll` thins out more than `CullAbove` free objects, once in `CullDelay` seconds.
    bool Cull = false;
    int CullAbove = 8;
    float CullDelay = 10;

    void Prepare();
    void Allocate(int count);
    /// Null at the limit.
    Node* Spawn();
    /// Nothing for an object of another pool, or one that is back already.
    void Despawn(Node& object);
    /// Take and return without showing or hiding.
    Node* Pop();
    void Push(Node& object);
    void Poll();

private:
    void DestroyTop();

    std::string m_PrefabName;
    std::vector<Handle<Node>> Pool;
    double TimeOfLastCull = std::numeric_limits<float>::lowest();
    int SpawnCount = 0;
};

}  // namespace corvallen
