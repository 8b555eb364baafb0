/*
 * Drives a drop item from its start to its return to the pool. Idle hands over to Move, which
 * draws a random speed and acceleration and then drifts and bounces frame by frame. A touch of the
 * magnet's field swaps the drift for a pull, and a crash or a dead action goes through Clash or
 * Dead. All of these end in Gone, which reports and gives the item back. Pausing holds the drift
 * and the pull, but not an item that is already leaving.
 */
#include "run/pickups/drop_item_object.h"

#include <cmath>

#include "engine/contacts/collider.h"
#include "engine/core/random.h"
#include "run/common/run_tags.h"
#include "run/pickups/pickup_effects.h"

namespace corvallen {
namespace {

constexpr float kBounceFloor = -0.6f;
constexpr float kBounceCeiling = 0.7f;
constexpr float kLeavingHeight = 1.1f;
constexpr int kLeftReport = 0;

}  // namespace

void DropItemObject::DropItemStartAction(Vec3 createPosition, float directionMoveInitMinPower,
                                         float directionMoveInitMaxPower, Vec2 directionMoveMinPower,
                                         Vec2 directionMoveMaxPower) {
    SetPosition(createPosition);
    _magnetTargetObject = nullptr;
    _isMove = true;
    _directionMoveInitMinPower = directionMoveInitMinPower;
    _directionMoveInitMaxPower = directionMoveInitMaxPower;
    _directionMoveMinPower = directionMoveMinPower;
    _directionMoveMaxPower = directionMoveMaxPower;
    // Started last, because Idle leads to Move, and BeginMove draws from the limits stored above.
    StartState(DropItemState::Idle);
}

void DropItemObject::DropItemPauseAction() {
    EffectPause();
    _isMove = false;
}

void DropItemObject::DropItemResumeAction() {
    EffectResume();
    _isMove = true;
}

void DropItemObject::OnContactEnter(Collider& other) {
    if (GetState() != DropItemState::Move || other.Tag() != RunTag::kMagnet) return;
    _magnetTargetObject = other.GetNode().Parent();
    // The pull is made ready before the state changes, since the Magnet state steps it.
    m_Pull = MagnetPull(_magnetTargetObject.Get());
    SetState(DropItemState::Magnet);
}

void DropItemObject::EnterState(DropItemState state) {
    switch (state) {
        case DropItemState::Idle: return SetState(DropItemState::Move);
        case DropItemState::Move: return BeginMove();
        case DropItemState::Clash: ShowPickUpEffect(Position()); [[fallthrough]];
        case DropItemState::Dead: return SetState(DropItemState::Gone);
        case DropItemState::Gone:
            // Reported before the item is given back, so the listener is not handed one that has
            // already returned to the pool.
            SpriteObjectStateDelegate(*this, kLeftReport);
            return DestroySpriteObject(kReturnToPool);
        default: return;
    }
}

bool DropItemObject::IsLeaving(DropItemState state) {
    return state == DropItemState::Clash || state == DropItemState::Dead;
}

// A leaving item goes a frame after it was told to, whatever it is told in that frame: picked up again, it would
// otherwise stay in Clash, and told to go without the effect, it would first run Dead.
void DropItemObject::UpdateState(DropItemState state) {
    if (IsLeaving(state)) return StartState(DropItemState::Gone);
    if (!_isMove) return;
    if (state == DropItemState::Move) {
        Move();
        if (HasLeftPlayArea()) SetState(DropItemState::Gone);
    }
    if (state == DropItemState::Magnet && m_Pull.Step(GetNode())) SetState(DropItemState::Gone);
}

void DropItemObject::ExitState(DropItemState state) {
    // Whatever state was written over Clash or Dead, Gone is what starts next.
    if (IsLeaving(state)) StartState(DropItemState::Gone);
}

void DropItemObject::BeginMove() {
    // The item starts level; only the acceleration gives it height. With a first speed of 1 and a
    // pull of 0.5, it turns left after two seconds.
    m_Velocity = {Random::Range(_directionMoveInitMinPower, _directionMoveInitMaxPower), 0};
    m_Acceleration.x = -Random::Range(_directionMoveMinPower.x, _directionMoveMaxPower.x);
    m_Acceleration.y = Random::Range(_directionMoveMinPower.y, _directionMoveMaxPower.y);
}

void DropItemObject::Move() {
    m_Velocity += m_Acceleration * Time::Delta();
    GetNode().Translate({m_Velocity * Time::Delta(), 0});
    const float y = Position().y;
    if (y >= kBounceFloor && y <= kBounceCeiling) return;
    const float inward = y < kBounceFloor ? 1 : -1;
    // The sign is set, not flipped, because the item is not moved back inside. At y = -0.7 a speed
    // of -0.4 becomes 0.4, and stays 0.4 if the next frame still finds it below the floor.
    m_Velocity.y = std::copysign(m_Velocity.y, inward);
    m_Acceleration.y = std::copysign(m_Acceleration.y, inward);
}

bool DropItemObject::HasLeftPlayArea() const {
    // There is no check on the right, where the pull to the left brings the item back. The height
    // limit lies outside the bounce band, so it catches a step that jumps well past it.
    return Position().x < -_screenSizeWidth / 2 || std::abs(Position().y) > kLeavingHeight;
}

void DropPaticleItemObject::DropItemStartAction(Vec3 createPosition, float directionMoveInitMinPower,
                                                float directionMoveInitMaxPower, Vec2 directionMoveMinPower,
                                                Vec2 directionMoveMaxPower) {
    DropItemObject::DropItemStartAction(createPosition, directionMoveInitMinPower, directionMoveInitMaxPower,
                                        directionMoveMinPower, directionMoveMaxPower);
    StartTwinkle(_commonEffectObjectTwinkle, Position(), SpriteSize());
}

}  // namespace corvallen
