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
    return state == StartBooster || state == Play || state == Fever || state == Booster || state == LastBooster;
}

void Submarine::OnFrame() {
    if (!IsTouchable()) {
        _isMove = false;
        return;
    }
    if (!IsSteerable()) {
        submarinedestinationposition = Position();
        m_Anchored = false;
        return;
    }
    if (Input::PointerHeld()) {
        const Vec3 touch = Camera::Main()->ScreenToWorld(Input::PointerPosition());
        // The drag starts at the press, or at the first frame of a hold in which the submarine can be steered: an
        // anchor left from an earlier press would make it jump by all that the finger moved meanwhile.
        if (Input::PointerDown() || !m_Anchored) TakeAnchor(touch);
        newPosition = touchcurrentposition = touch;
        submarinedestinationposition =
            submarinetouchedstartposition + (touchcurrentposition - touchstartposition) * kDragGain;
        submarinedestinationposition.z = Position().z;
        touchpreviousposition = touchcurrentposition;
    } else {
        submarinedestinationposition = Position();
        m_Anchored = false;
    }
    if (Input::PointerUp()) _isMove = false;
}

void Submarine::TakeAnchor(Vec3 touch) {
    _isMove = m_Anchored = true;
    currentPosition = newPosition = touchstartposition = touchcurrentposition = touchpreviousposition = touch;
    submarinetouchedstartposition = Position();
}

void Submarine::OnFixedStep() {
    if (!IsTouchable()) {
        _isMove = false;
        return;
    }
    if (!IsSteerable()) return;
    // Without a finger the destination is where the submarine is at this step, not where it was in the last frame:
    // a move made in between (the booster shape's jump to the left edge, a first step before any frame) would be
    // undone.
    if (!m_Anchored) submarinedestinationposition = Position();
    const Vec2 goal = submarinedestinationposition;
    SetPosition({glm::clamp(goal, kSteeringBox.min, kSteeringBox.max), submarinedestinationposition.z});
}

void Submarine::OnTriggerEnterEx(Collider& other) {
    if (other.Tag() != RunTag::kDropItem) return OnTriggerStayEx(other);
    auto* item = other.Get<DropItemObject>();
    if (item && GetState() != CharacterState::GameOver) PickUp(*item);
}

void Submarine::OnTriggerStayEx(Collider& other) {
    if (_isInvincibilityAction || GetState() != CharacterState::Play || !IsHarmful(other.Tag())) return;
    PlayFX(FX_SOUND::FX_Submarine_Damaged);
    _submarineCrashDelegate(*this, kByContact);
    if (_Health > 0) InvincibilityActionStart();
}

void Submarine::PickUp(DropItemObject& item) {
    item.DropItemCrashAction();
    switch (item._dropItemType) {
        case DropItemType::Gold: return _submarineGetCoinDelegate(*this, kGold, kByContact);
        case DropItemType::BigGold: return _submarineGetCoinDelegate(*this, kBigGold, kByContact);
        default: return _submarineGetItemDelegate(*this, item, kByContact);
    }
}

void Submarine::ReduceHealth(float damage, bool vibrate, bool ignoreInvincible, int type) {
    if (vibrate && _Health > 0 && Managers::UserData()) Managers::UserData()->Vibrate();
    if (_isInvincibilityAction && !ignoreInvincible) return;
    _Health -= damage;
    _submarineHealthReducedDelegate(*this, type);
}

void Submarine::InvincibilityActionStart() {
    InvincibilityStart();
    _submarineBody->InvincibilityActionStart();
}

void Submarine::InvincibilityActionDone(int state) {
    if (state == SubmarineBody::kBlinkEnded || state == SubmarineBody::kBlinkStopped) InvincibilityStop();
}

}  // namespace corvallen
