#include "run/specials/weapon_support_attack.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/sprite_animator.h"
#include "engine/core/random.h"

namespace corvallen {
namespace {

constexpr float kProjectileDepth = -1;
constexpr float kColliderShortfall = 0.6f;
constexpr int kBombPercent = 50;
constexpr float kBombScatter = 0.2f;

}  // namespace

void SubmarineSpecialAttackWeaponSupportObject::Reset(Submarine& submarine, float /*damage*/) {
    _Submarine = submarine;
    const std::string spriteName = fmt::format("Bullet_{}_30", submarine.SubmarineNum);
    for (const Projectile& projectile : m_Projectiles) projectile.sprite->SetSprite(spriteName);
}

Routine SubmarineSpecialAttackWeaponSupportObject::ProcessSpecialAttack(float delaytime) {
    co_await Seconds{delaytime};
    LineUp();
    SetActive(true);
    while (true) {
        Advance();
        const bool crossed = HasCrossed();
        if (!crossed) DropBomb();
        if (!HideSpentBombs() && crossed) break;
        co_await NextFrame{};
    }
    SetActive(false);
}

void SubmarineSpecialAttackWeaponSupportObject::LineUp() {
    for (Projectile& projectile : m_Projectiles) {
        projectile.speed = projectile.startSpeed;
        projectile.sprite->SetPosition({StartPosition, projectile.sprite->Position().y, kProjectileDepth});
    }
    for (SpriteAnimator* bomb : _bombanims) bomb->SetPosition({StartPosition, 0, 0});
    _Collider->SetPosition({StartPosition, 0, 0});
    m_NextBomb = 0;
}

void SubmarineSpecialAttackWeaponSupportObject::Advance() {
    if (m_Projectiles.empty()) return;
    const float colliderX = _Collider->Position().x + m_Projectiles.front().speed * Time::Delta();
    _Collider->SetPosition({std::min(colliderX, EndPosition - kColliderShortfall), 0, 0});
    for (Projectile& projectile : m_Projectiles) {
        Node& node = projectile.sprite->GetNode();
        node.Translate(node.Right() * (projectile.speed * Time::Delta()));
        projectile.speed += projectile.acceleration * Time::Delta();
    }
}

bool SubmarineSpecialAttackWeaponSupportObject::HasCrossed() const {
    return std::ranges::all_of(m_Projectiles,
                               [this](const Projectile& each) { return each.sprite->Position().x >= EndPosition; });
}

void SubmarineSpecialAttackWeaponSupportObject::DropBomb() {
    if (_bombanims.empty() || Random::Range(0, 100) >= kBombPercent) return;
    SpriteAnimator& bomb = *_bombanims[m_NextBomb];
    if (bomb.IsActiveSelf()) return;
    Vec3 place = m_Projectiles[Random::Range(0, static_cast<int>(m_Projectiles.size()))].sprite->Position();
    place.x += Random::Range(-kBombScatter, kBombScatter);
    place.y += Random::Range(-kBombScatter, kBombScatter);
    bomb.SetActive(true);
    bomb.SetPosition(place);
    bomb.Restart();
    m_NextBomb = (m_NextBomb + 1) % _bombanims.size();
}

bool SubmarineSpecialAttackWeaponSupportObject::HideSpentBombs() {
    bool anyBursting = false;
    for (SpriteAnimator* bomb : _bombanims) {
        bomb->SetActive(bomb->IsPlaying());
        anyBursting |= bomb->IsPlaying();
    }
    return anyBursting;
}

void SubmarineSpecialAttackWeaponSupportObject::SetActive(bool shown) {
    for (const Projectile& projectile : m_Projectiles) projectile.sprite->SetActive(shown);
    for (SpriteAnimator* bomb : _bombanims) bomb->SetActive(shown);
    _Collider->SetActive(shown);
}

}  // namespace corvallen
