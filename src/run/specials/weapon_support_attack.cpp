/*
 * Carries one sweep from start to end. The base class starts the routine, which waits, puts
 * everything back at the start, then once a frame moves the row, drops and clears bombs, and
 * speeds the row up. Projectiles and their speeds are paired by index, and the bombs are reused in
 * turn.
 */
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
    const std::string spriteName = fmt::format("Bullet_{}_30", submarine.SubmarineNum());
    for (Sprite* sprite : _sprites) sprite->SetSprite(spriteName);
}

Routine SubmarineSpecialAttackWeaponSupportObject::ProcessSpecialAttack(float delaytime) {
    co_await Seconds{delaytime};
    LineUp();
    // This activates the bombs too, so DropBomb finds none free until HideSpentBombs has put away
    // those that are not playing.
    SetActive(true);
    while (true) {
        Advance();
        const bool crossed = HasCrossed();
        if (!crossed) DropBomb();
        // HideSpentBombs stands first so that it runs every frame, not just after the crossing.
        // The loop outlives the crossing until the last burst is over.
        if (!HideSpentBombs() && crossed) break;
        Accelerate();
        co_await NextFrame{};
    }
    SetActive(false);
}

void SubmarineSpecialAttackWeaponSupportObject::LineUp() {
    // Accelerate has changed the speeds during an earlier sweep, so they start over here.
    std::ranges::copy(_initmovespeed, _movespeed.begin());
    for (Sprite* sprite : _sprites) sprite->SetPosition({_startposition, sprite->Position().y, kProjectileDepth});
    for (SpriteAnimator* bomb : _bombanims) bomb->SetPosition({_startposition, 0, 0});
    _Collider->SetPosition({_startposition, 0, 0});
    m_NextBomb = 0;
}

void SubmarineSpecialAttackWeaponSupportObject::Advance() {
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        Node& node = _sprites[i]->GetNode();
        node.Translate(node.Right() * (_movespeed[i] * Time::Delta()));
    }
    if (_movespeed.empty()) return;
    const float colliderX = _Collider->Position().x + _movespeed.front() * Time::Delta();
    // With the default end of 1.8 the collider halts at 1.2, while the row goes on.
    _Collider->SetPosition({std::min(colliderX, _endposition - kColliderShortfall), 0, 0});
}

void SubmarineSpecialAttackWeaponSupportObject::Accelerate() {
    for (std::size_t j = 0; j < accel.size(); ++j) _movespeed[j] += accel[j] * Time::Delta();
}

bool SubmarineSpecialAttackWeaponSupportObject::HasCrossed() const {
    // The slowest projectile decides. An empty row counts as crossed, which also keeps DropBomb
    // from picking out of an empty list.
    return std::ranges::all_of(_sprites, [this](const Sprite* each) { return each->Position().x >= _endposition; });
}

void SubmarineSpecialAttackWeaponSupportObject::DropBomb() {
    if (_bombanims.empty() || Random::Range(0, 100) >= kBombPercent) return;
    SpriteAnimator& bomb = *_bombanims[m_NextBomb];
    // A next bomb that is still bursting is not cut short: the turn stays with it and this frame
    // drops none.
    if (bomb.IsActiveSelf()) return;
    Vec3 place = _sprites[Random::Range(0, static_cast<int>(_sprites.size()))]->Position();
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
    for (Sprite* sprite : _sprites) sprite->SetActive(shown);
    for (SpriteAnimator* bomb : _bombanims) bomb->SetActive(shown);
    _Collider->SetActive(shown);
}

}  // namespace corvallen
