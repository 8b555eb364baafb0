#pragma once

#include <optional>

#include "battle/free_list.h"
#include "battle/ships/bullets/bullet_type.h"
#include "foundation/audio/sounds.h"

namespace corvallen {

class FleetShip;
class GameStageEnemyObject;
class PlayerShip;
class PlayerSubShip;
class Sprite;

/// What sets one kind of bullet apart: whom it hits, and how that looks and sounds.
struct BulletKind {
    /// A ball bursts on its target and splashes when it misses; a dart splinters where it strikes.
    enum class Impact { None, Ball, Dart };

    GamePlayBulletType type;
    bool enemySide;
    Impact impact;
    FX_SOUND hitSound;
    /// In place of `hitSound` on a flagship or an escort.
    std::optional<FX_SOUND> fleetHitSound = {};
};

/// A shot or a mine of the battle's pool. It is gone after its first hit, at an obstacle or when its life runs out.
class GameBulletObject : public Reusable {
public:
    using BulletGoneDelegate = Listener<GameBulletObject&>;

    const GamePlayBulletType m_Type;
    Vec3 m_MoveSpeed{0};
    float m_Damage = 0;
    float m_PushForce = 0;
    /// From the template.
    Sprite* m_BulletSprite = nullptr;
    /// The life time; `processedtimer` is how much of it has passed.
    float m_RemainTimer = 0;
    int TeamIndex = 0;
    float processedtimer = 0;

    Signal<GameBulletObject&> BulletGoneEvent;

    virtual void Init(Vec3 position, float damage, Vec3 velocity, float pushForce, float sizeRatio, int teamIndex,
                      float lifeTime);
    virtual void Process(float dt);
    /// Its life is over.
    virtual void OnBorderHit();
    bool IsEnemySide() const { return m_Traits.enemySide; }

    void OnContactEnter(Collider& other) override;

protected:
    explicit GameBulletObject(BulletKind kind) : m_Type(kind.type), m_Traits(kind) {}

    /// Pushes and damages the enemy.
    virtual void Strike(GameStageEnemyObject& enemy);
    virtual void HitObstacle();
    Vec3 Push() const { return Normalized(m_MoveSpeed) * m_PushForce; }
    void Leave() { BulletGoneEvent(*this); }

private:
    friend class GameBulletManager;

    void HitEnemy(GameStageEnemyObject& enemy);
    void HitFlagship(PlayerShip& ship);
    void HitEscort(PlayerSubShip& escort);
    /// All of a hit on a flagship or an escort but the damage; false when the bullet passes through.
    bool BeginHit(FleetShip& ship);
    void ShowHit(Vec3 target, FX_SOUND sound) const;

    BulletKind m_Traits;
    /// Its place in the pool's list of bullets in flight.
    std::size_t m_Slot = 0;
};

}  // namespace corvallen
