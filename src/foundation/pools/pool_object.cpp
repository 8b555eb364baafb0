#include "foundation/pools/pool_object.h"

#include "engine/render/drawable.h"
#include "foundation/pools/pool_manager.h"

namespace corvallen {

// One that no pool has made is free as well.
void PoolObject::OnFirstFrame() {
    if (GameObjectCache.empty() && !m_isSpawned) PutAway();
}

void PoolObject::PutAway() {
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

// The root comes last, so that the show hooks find the whole object in place.
void PoolObject::Show() {
    for (Drawable* drawable : RendererCache) {
        if (drawable) drawable->SetEnabled(true);
    }
    for (auto node = GameObjectCache.rbegin(); node != GameObjectCache.rend(); ++node) {
        if (*node) (*node)->SetActive(true);
    }
}

void PoolObject::OnSpawn() {
    if (std::exchange(m_isSpawned, true)) return;
    m_timeLastSpawned = Time::Now();
    if (IsDynamic || GameObjectCache.empty()) RefreshCache();
    Show();
    Spawned(*this);
}

void PoolObject::OnDespawn() {
    if (!std::exchange(m_isSpawned, false)) return;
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
    if (!m_DespawnTimer.IsRunning()) m_DespawnTimer = StartRoutine(DespawnTimer());
}

Routine PoolObject::DespawnTimer() {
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
