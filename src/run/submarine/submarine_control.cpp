#include "engine/contacts/collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "run/common/run_tags.h"
#include "run/pickups/drop_item_object.h"
#include "run/submarine/submarine.h"

namespace corvallen {
namespace {

// The submarine moves this much farther than the finger.
constexpr float kDragGain = 1.5f;
constexpr Rect kSteeringBox{{-1.3f, -0.6f}, {1.3f, 0.8f}};
constexpr int kByContact = 1;

bool IsHarmful(const std::string& tag) {
    using namespace RunTag;
    return tag == kEnemy || tag == kEnemyExplosion || tag == kBossLaser || tag == kBossMine || tag == kBossMissile;
}

}  // namespace

bool Submarine::IsSteerable() const {
    using enum CharacterState;
    const CharacterState state = GetState();
    return IsTouchable &&
           (state == StartBooster || state == Play || state == Fever || state == Booster || state == LastBooster);
}

void Submarine::OnFrame() {
    if (!IsSteerable() || !Input::PointerHeld()) {
        m_Anchor.reset();
        submarinedestinationposition.reset();
        return;
    }
    const Vec3 touch = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    // Not at the press, which may have come while the submarine could not be steered.
    if (!m_Anchor) m_Anchor = Anchor{touch, Position()};
    submarinedestinationposition = m_Anchor->submarine + (touch - m_Anchor->touch) * kDragGain;
}

void Submarine::OnFixedStep() {
    if (!IsSteerable()) return;
    const Vec2 goal = submarinedestinationposition.value_or(Position());
    SetPosition({glm::clamp(goal, kSteeringBox.min, kSteeringBox.max), Position().z});
}

void Submarine::OnTriggerEnterEx(Collider& other) {
    if (other.Tag() != RunTag::kDropItem) return OnTriggerStayEx(other);
    auto* item = other.Get<DropItemObject>();
    if (item && GetState() != CharacterState::GameOver) PickUp(*item);
}

void Submarine::OnTriggerStayEx(Collider& other) {
    if (_isInvincibilityAction || GetState() != CharacterState::Play || !IsHarmful(other.Tag())) return;
    PlayFX(FX_SOUND::FX_Submarine_Damaged);
    SubmarineCrashEvent(*this, kByContact);
    if (_Health > 0) InvincibilityActionStart();
}

void Submarine::PickUp(DropItemObject& item) {
    item.DropItemCrashAction();
    switch (item._dropItemType) {
        case DropItemType::Gold: return SubmarineGetCoinEvent(*this, kGold, kByContact);
        case DropItemType::BigGold: return SubmarineGetCoinEvent(*this, kBigGold, kByContact);
        default: return SubmarineGetItemEvent(*this, item, kByContact);
    }
}

void Submarine::ReduceHealth(float damage, bool vibrate, bool ignoreInvincible, int type) {
    if (vibrate && _Health > 0 && Managers::UserData()) Managers::UserData()->Vibrate();
    if (_isInvincibilityAction && !ignoreInvincible) return;
    _Health -= damage;
    SubmarineHealthReducedEvent(*this, type);
}

void Submarine::InvincibilityActionStart() {
    InvincibilityStart();
    _submarineBody->InvincibilityActionStart();
}

void Submarine::InvincibilityActionDone(int state) {
    if (state == SubmarineBody::kBlinkEnded || state == SubmarineBody::kBlinkStopped) InvincibilityStop();
}

}  // namespace corvallen
