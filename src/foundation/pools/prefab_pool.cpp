#include "foundation/pools/prefab_pool.h"

#include <algorithm>

#include "engine/text/strings.h"
#include "foundation/pools/pool_object.h"

namespace corvallen {
namespace {

// A template's name is only known by running it. The sample never enters the scene, so none of its hooks runs.
std::string NameOf(const Prefab& prefab) {
    Node sample("Clone");
    prefab(sample);
    const auto* pooled = sample.Get<PoolObject>();
    return pooled && !Trim(pooled->PrefabName).empty() ? pooled->PrefabName : sample.Name();
}

}  // namespace

PrefabPool::PrefabPool(corvallen::Prefab prefab) : Prefab(std::move(prefab)), m_PrefabName(NameOf(Prefab)) {}

void PrefabPool::Prepare() {
    Pool.reserve(static_cast<std::size_t>(std::max(PreAlloc, 0)));
    Allocate(PreAlloc);
}

void PrefabPool::Allocate(int count) {
    if (HardLimit) count = std::min(count, Limit - FreeCount());
    const Template<PoolObject> build = [this](Node& root) -> PoolObject& {
        Prefab(root);
        auto* own = root.Get<PoolObject>();
        PoolObject& pooled = own ? *own : root.Add<PoolObject>();
        pooled.PrefabName = m_PrefabName;
        return pooled;
    };
    for (; count > 0; --count) {
        Pool.emplace_back(Instantiate(build).GetNode());
    }
}

Node* PrefabPool::Pop() {
    if (HardLimit && SpawnCount >= Limit) return nullptr;
    // A free object goes with the node that it was left under.
    while (!Pool.empty() && !Pool.back()) Pool.pop_back();
    // At least one, or a take from an empty pool would allocate nothing and try again for ever.
    if (Pool.empty()) Allocate(std::max(AllocBlock, 1));
    Node* object = Pool.back();
    Pool.pop_back();
    ++SpawnCount;
    return object;
}

void PrefabPool::Push(Node& object) {
    if (HardLimit && FreeCount() >= Limit) return;
    SpawnCount = std::max(SpawnCount - 1, 0);
    Pool.emplace_back(object);
}

Node* PrefabPool::Spawn() {
    Node* object = Pop();
    if (object) object->Get<PoolObject>()->OnSpawn();
    return object;
}

void PrefabPool::Despawn(Node& object) {
    auto* pooled = object.Get<PoolObject>();
    // One that is back already would go on the stack a second time and be handed out twice.
    if (!pooled || pooled->PrefabName != m_PrefabName || !pooled->IsSpawned()) return;
    pooled->OnDespawn();
    Push(object);
}

void PrefabPool::Poll() {
    if (!Cull || FreeCount() <= CullAbove || Time::Now() <= TimeOfLastCull + CullDelay) return;
    TimeOfLastCull = Time::Now();
    for (int culled = CullAbove; culled <= FreeCount() && !Pool.empty(); ++culled) DestroyTop();
}

void PrefabPool::DestroyTop() {
    Node* object = Pool.back();
    Pool.pop_back();
    if (object) object->Destroy();
}

}  // namespace corvallen
