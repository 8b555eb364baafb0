/*
 * Plays three special attacks that reach enemies through collider contacts. The shout pushes them
 * off, the volley's blasts share one handler and one list of objects already hit, and the
 * whirlpool keeps a list of the enemies inside it. Shout and volley run as routines on fixed
 * steps, while the whirlpool moves on only when its owner calls Process. Each effect needs its
 * Init before it is played.
 */
#include "battle/effects/special_attack_effects.h"

#include <algorithm>

#include "battle/effects/collider_notifier.h"
#include "battle/effects/game_play_fx_manager.h"
#include "battle/layers.h"
#include "battle/ships/bullets/singijeon_bullet.h"
#include "battle/stage/game_stage_enemy_object.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "foundation/constant_codes.h"

namespace corvallen {
namespace {

constexpr float kShoutSeconds = 0.5f;
constexpr float kMissileInterval = 0.15f;
constexpr const char* kProcessSpecialAttack = "ProcessSpecialAttack";

// Null for a collider on another layer or without an enemy component, so each contact handler can
// pass on whatever touched it.
GameStageEnemyObject* EnemyOf(const Collider& collider) {
    return collider.Layer() == Layers::kEnemy ? collider.Get<GameStageEnemyObject>() : nullptr;
}

// Switching it off first makes whatever is inside already begin a new contact.
void Reopen(Collider& area) {
    area.SetEnabled(false);
    area.SetEnabled(true);
}

constexpr float kFeverDurationTime = 5;

// Walks depth first, a node before its children, which fixes the order of the missiles in a
// volley. It appends without clearing, so a second walk over the same node would list everything
// twice.
template <class T>
void Collect(const Node& node, std::vector<T*>& found) {
    if (T* own = node.Get<T>()) found.push_back(own);
    for (const auto& child : node.Children()) Collect(*child, found);
}

}  // namespace

void ShoutEffect::Init(float pushforce) {
    PushForce = pushforce;
    m_Sprite->SetActive(false);
    m_Collider->SetEnabled(false);
}

void ShoutEffect::PlayEffect(Vec3 position) {
    SetActive(true);
    SetPosition({position.x, position.y, Constant::VX730_ObjectLayer_FX});
    StartRoutine(Shout());
}

Routine ShoutEffect::Shout() {
    GamePlayFXManager::Instance()->StartParticleFX(GamePlayParticleFX_Type::SHOUT_FX, Position());
    m_Collider->SetEnabled(true);
    m_Sprite->GetNode().SetLocalScale(0);
    for (float timer = 0; timer < kShoutSeconds;) {
        co_await NextFixedStep{};
        timer += Time::kFixedStep;
    }
    m_Collider->SetEnabled(false);
    m_Sprite->SetActive(false);
}

void ShoutEffect::OnContactEnter(Collider& other) {
    // The offset is not normalised, so the force grows with distance: with a PushForce of 2, an
    // enemy 3 units away gets a push of 6.
    if (auto* enemy = EnemyOf(other)) enemy->AddHitForce(Position(), (enemy->Position() - Position()) * PushForce);
}

void SingijeonEffect::Init(float damage) {
    AttackDamage = damage;
    Collect(GetNode(), m_ColliderList);
    Collect(GetNode(), m_Missiles);
    for (ColliderNotifier* blast : m_ColliderList) blast->ColliderEnterEvent.Add(*this, &SingijeonEffect::OnEnemyEnter);
    HideMissiles();
}

void SingijeonEffect::Play(float /*delaytime*/) {
    SetActive(true);
    // Enemies hit by the last volley can be damaged again by this one.
    m_HitObjects.clear();
    StopAllRoutines();

    for (SingijeonBullet* missile : m_Missiles) missile->SetActive(true);

    const float halfHeight = m_GamePlayCamera->m_HalfHeight;
    const Vec3 centre{Vec2(m_GamePlayCamera->Position()), Constant::VX730_ObjectLayer_FX};
    float place = 0;
    for (SingijeonBullet* missile : m_Missiles) {
        // The place counts from 0 for the angle and from 1 for the time. Of four missiles, the
        // first ends straight above the centre and gets 0.15 s, the second ends 90 degrees
        // clockwise from there and gets 0.3 s.
        const float clockwise = 360 * place / static_cast<float>(m_Missiles.size());
        const Vec3 end = centre + Rotated(kUp, -clockwise) * (halfHeight / 2);
        missile->ShootBullet(++place * kMissileInterval, {end.x, -2 * halfHeight, end.z}, end);
    }
    StopRoutines(kProcessSpecialAttack);
    StartRoutine(ProcessSpecialAttack(), kProcessSpecialAttack);
}

Routine SingijeonEffect::ProcessSpecialAttack() {
    IsPlaying = true;
    while (true) {
        for (SingijeonBullet* missile : m_Missiles) missile->Process();
        // Checked after the step, so the volley ends in the same step as its last missile. Without
        // any missiles it ends at once.
        if (std::ranges::none_of(m_Missiles, &SingijeonBullet::isPlaying)) break;
        co_await NextFixedStep{};
    }
    IsPlaying = false;
    HideMissiles();
}

float SingijeonEffect::GetDamage(const Node& object) {
    if (std::ranges::find(m_HitObjects, &object) != m_HitObjects.end()) return 0;
    // Asking for the damage uses up the object's hit, so a caller must apply what it gets.
    m_HitObjects.push_back(&object);
    return AttackDamage;
}

void SingijeonEffect::OnEnemyEnter(Collider& other) {
    // A repeated contact still calls DoDamage, with 0.
    if (auto* enemy = EnemyOf(other)) enemy->DoDamage(GetDamage(other.GetNode()));
}

void SingijeonEffect::HideMissiles() {
    for (SingijeonBullet* missile : m_Missiles) missile->SetActive(false);
}

void FeverEffect::Init(float durationtime) {
    FeverDurationTime = durationtime;
    m_ParticleSystem->Stop();
    m_Collider->SetEnabled(false);
    m_IsPlaying = false;
    m_FeverTime = 0;
}

// Gives the whirlpool a working length from the start; a later Init replaces it.
void FeverEffect::OnCreate() {
    Init(kFeverDurationTime);
}

void FeverEffect::PlayFever(Vec3 worldpos) {
    // Emptied before the area reopens, so that the contacts which that begins fill a fresh list.
    m_EnemyList.clear();
    SetPosition({worldpos.x, worldpos.y, Constant::VX730_ObjectLayer_BackgroundFX});
    m_IsPlaying = true;
    // Only enabling the area would keep the contacts of a whirlpool started anew while it runs, and the enemies that
    // never left it, no longer in the emptied list, would sit in it unswirled.
    Reopen(*m_Collider);
    m_FeverTime = 0;
    m_ParticleSystem->Play();
}

void FeverEffect::Process(float dt) {
    // The battle steps both of its whirlpools whether they run or not, so an idle one must let no
    // time pass.
    if (!m_IsPlaying) return;
    m_FeverTime += dt;
    if (m_FeverTime >= FeverDurationTime) Stop();
    for (GameStageEnemyObject* enemy : m_EnemyList) enemy->OnSwirlStay(Position());
}

void FeverEffect::Stop() {
    m_IsPlaying = false;
    m_Collider->SetEnabled(false);
    m_ParticleSystem->Stop();
}

void FeverEffect::OnContactEnter(Collider& other) {
    auto* enemy = EnemyOf(other);
    // An enemy listed twice would be swirled twice in a step.
    if (enemy && std::ranges::find(m_EnemyList, enemy) == m_EnemyList.end()) m_EnemyList.push_back(enemy);
}

void FeverEffect::OnContactExit(Collider& other) {
    // For anything but an enemy this looks for null, which OnContactEnter never lists, so nothing
    // is removed.
    std::erase(m_EnemyList, EnemyOf(other));
}

}  // namespace corvallen
