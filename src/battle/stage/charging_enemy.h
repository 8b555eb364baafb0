#pragma once

#include <vector>

#include "battle/ships/bullets/bullet_type.h"
#include "battle/stage/game_stage_enemy_object.h"

namespace corvallen {

/// An enemy that fills a charge and shoots when it is full. It holds what all armed kinds have in common: the charge
/// and its bar, the muzzles, and the firing of one bullet.
class ChargingEnemy : public GameStageEnemyObject {
public:
    /// How many muzzles the kind's template must have at least.
    virtual std::size_t MuzzlesNeeded() const { return 0; }

    /// A muzzle fires along its up axis, unless the kind aims it.
    std::vector<Node*> m_ShootTransform;
    GameStageEnemyHealthDisplayer* m_SpecialGauge = nullptr;
    float CurSpecialGauge = 0;

protected:
    struct Shot {
        GamePlayBulletType type = GamePlayBulletType::ENEMY_BULLET;
        float damage = 0;
        float speed = 0;
        float push = 0;
        float size = 1;
        float life = 1;
    };

    /// Charges; a full charge is emptied and discharged.
    void ProcessAttack(float dt) override;
    void UpdateGauges() override;
    /// What a full charge does.
    virtual void Discharge() { Shoot(); }

    /// Adds that many seconds' worth to the gauge; true when it is then over `fullness` times the maximum.
    bool Charge(float& gauge, float seconds, float fullness = 1) const;
    /// A cannon ball with the record's own damage, speed and push.
    Shot RecordShot() const { return {.damage = m_Stats.effect, .speed = m_Stats.reach, .push = m_Stats.push}; }
    /// `direction` is a unit vector.
    static void Fire(const Shot& shot, Vec3 from, Vec3 direction);
    static void Fire(const Shot& shot, const Node& muzzle) { Fire(shot, muzzle.Position(), muzzle.Up()); }
    /// From the middle of the deck.
    void FireFromDeck(const Shot& shot, Vec3 direction) const { Fire(shot, Position(), direction); }

    /// The event, and the smoke and sound of a cannon on its deck.
    void OpenShot();
    void Boom(Vec3 smokeAt) const;
    /// The cannon's sound, fading with the distance from the flagship.
    void PlayCannonSound() const;
    /// From 1 beside the flagship to 0 at that distance from it.
    float Loudness(float silentFrom) const;
    /// Afloat, and nearer than the record's range.
    bool IsInRange(const Component& ship) const;
    /// Nearer than the record's range, afloat or sunk.
    bool IsInReach(const Component& ship) const;
};

}  // namespace corvallen
