#include "foundation/pools/pool_object.h"

#include "engine/render/drawable.h"
#include "foundation/pools/pool_manager.h"

namespace corvallen {

void PoolObject::OnCreate() {
    RefreshCache();
    SetActive(false);
}

void PoolObject::RefreshCache() {
    GameObjectCache.clear();
    RendererCache.clear();
    Collect(GetNode());
}

void PoolObject::Collect(Node& node) {
    GameObjectCache.emplace_back(node);
    for (const auto& component : node.Components()) {
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) RendererCache.emplace_back(drawable);
    }
    for (const auto& child : node.Children()) {
        if (child->IsActiveSelf()) Collect(*child);
    }
}

void PoolObject::SetActive(bool active) {
    for (Node* node : GameObjectCache) {
        if (node) node->SetActive(active);
    }
    for (Drawable* drawable : RendererCache) {
        if (drawable) drawable->SetEnabled(active);
    }
}

void PoolObject::OnSpawn() {
    if (std::exchange(m_isSpawned, true)) return;
    m_timeLastSpawned = Time::Now();
    // The return hid every part, so a rebuild now would find the root alone and the parts would stay hidden for
    // good: the parts of the last use are shown first, and the rebuild then adds what has joined since.
    if (IsDynamic) {
        SetActive(true);
        RefreshCache();
    }
    SetActive(true);
    Spawned(*this);
}

void PoolObject::OnDespawn() {
    if (!std::exchange(m_isSpawned, false)) return;
    HasDespawnTimer = false;
    m_timeLastDespawned = Time::Now();
    DespawnTimerInitialized = DespawnDelay = -1;
    StopAllRoutines();
    if (IsDynamic) RefreshCache();
    SetActive(false);
    Despawned(*this);
}

void PoolObject::Despawn() {
    PoolManager::Despawn(GetNode());
}

void PoolObject::DespawnAfterSeconds(float delay) {
    if (!m_isSpawned) return;
    DespawnTimerInitialized = Time::Now();
    DespawnDelay = delay - Time::Delta();
    // Hiding the node ends the routine without a return, so the flag alone could leave the object out for good.
    if (!HasDespawnTimer || !m_DespawnTimer.IsRunning()) m_DespawnTimer = StartRoutine(DespawnTimer());
}

Routine PoolObject::DespawnTimer() {
    HasDespawnTimer = true;
    while (Time::Now() < DespawnTimerInitialized + DespawnDelay) co_await NextFrame{};
    Despawn();
}

float PoolObject::Age() const {
    return m_isSpawned ? static_cast<float>(Time::Now() - m_timeLastSpawned) : -1;
}

float PoolObject::AgeAsScalar() const {
    return m_isSpawned ? Ratio(static_cast<float>(Time::Now() - DespawnTimerInitialized), DespawnDelay, 1) : -1;
}

}  // namespace corvallen
