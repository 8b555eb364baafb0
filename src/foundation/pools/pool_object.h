#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Drawable;

/// Ties its node to a pool: hidden while it is free, shown while it is taken. Each taking shows again the parts that
/// were shown when it was made, whatever the last use hid. A fresh clone hides itself when it is created, so the
/// create hooks of what comes after it run at its first taking.
class PoolObject : public Component {
public:
    std::string PrefabName;
    /// Looks for the shown parts anew at each taking and return.
    bool IsDynamic = false;
    Signal<PoolObject&> Spawned;
    Signal<PoolObject&> Despawned;

    bool IsSpawned() const { return m_isSpawned; }
    /// Game times; -1 for never.
    double TimeLastSpawned() const { return m_timeLastSpawned; }
    double TimeLastDespawned() const { return m_timeLastDespawned; }
    /// Seconds since it was taken; -1 while it is free.
    float Age() const;
    /// How much of a timed return has passed: 1 without one, -1 while it is free.
    float AgeAsScalar() const;

    void Despawn();
    /// A second call moves the deadline.
    void DespawnAfterSeconds(float delay);

    // For the pool.
    void OnSpawn();
    void OnDespawn();
    void RefreshCache();
    /// Shows or hides every cached part and switches every cached renderer on or off.
    void SetActive(bool active);

    /// Notes the shown parts and hides them.
    void OnCreate() override;

private:
    void Collect(Node& node);
    Routine DespawnTimer();

    std::vector<Handle<Node>> GameObjectCache;
    std::vector<Handle<Drawable>> RendererCache;
    bool m_isSpawned = false;
    double m_timeLastSpawned = -1;
    double m_timeLastDespawned = -1;
    bool HasDespawnTimer = false;
    RoutineHandle m_DespawnTimer;
    double DespawnTimerInitialized = -1;
    float DespawnDelay = -1;
};

}  // namespace corvallen
