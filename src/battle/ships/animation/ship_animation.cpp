#include "battle/ships/animation/ship_animation.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/anim/sprite_animator.h"

namespace corvallen {
namespace {

/// Degrees a second.
constexpr float kLevelRate = 20;
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
constexpr Vec3 kShadowOffset{0, -0.3f, 2};
constexpr std::size_t kPortPosition = 0;
constexpr std::size_t kStarboardPosition = 2;

}  // namespace

void ShipAnimation::OnCreate() {
    InitAnimation();
    PlayIdleAnimation();
}

void ShipAnimation::PlayIdleAnimation() {
    ShowAfloat(true);
    if (m_Idle == Idle::Restart) {
        m_ShipAnimation->Restart(m_IdleClip);
    } else {
        m_ShipAnimation->Play(m_IdleClip);
    }
    if (m_Idle == Idle::Level) Level();
}

// The sinking starts afresh at every call. The enemies' own "unless it is playing" that follows it can never start
// anything, so it is not repeated here.
void ShipAnimation::PlayDeadAnimation() {
    m_ShipAnimation->Restart(kDeadClip);
    ShowAfloat(false);
}

void ShipAnimation::ShowWaves(bool left, bool right) {
    if (m_WaveLAnimation) m_WaveLAnimation->SetActive(left);
    if (m_WaveRAnimation) m_WaveRAnimation->SetActive(right);
}

void ShipAnimation::ShowAfloat(bool afloat) {
    ShowWaves(afloat, afloat);
    if (m_Afloat) m_Afloat->SetActive(afloat);
    if (m_Wreck) m_Wreck->SetActive(!afloat);
}

// The angle is read from 0 to 360, so a sprite that points straight down, at 180 or at -180 alike, turns clockwise.
void ShipAnimation::Level() {
    float angle = std::fmod(GetNode().Angle(), kFullTurn);
    if (angle < 0) angle += kFullTurn;
    const float step = kLevelRate * Time::kFixedStep;
    if (angle > kHalfTurn) {
        GetNode().SetAngle(angle + step);
    } else if (angle > 0) {
        GetNode().SetAngle(angle - step);
    }
}

ShipAnimation_PlayerShip_Index::ShipAnimation_PlayerShip_Index(int index)
    : ShipAnimation(fmt::format("PlayerShip{}_Idle", index), Idle::Continue),
      m_Index(index),
      m_LeftClip(fmt::format("PlayerShip{}_Left", index)),
      m_RightClip(fmt::format("PlayerShip{}_Right", index)) {}

void ShipAnimation_PlayerShip_Index::PlayMoveLeftAnimation() {
    m_ShipAnimation->Play(m_LeftClip);
    m_Still = Still::Port;
}

void ShipAnimation_PlayerShip_Index::PlayMoveRightAnimation() {
    m_ShipAnimation->Play(m_RightClip);
    m_Still = Still::Starboard;
}

void ShipAnimation_PlayerShip_Index::PlayDeadAnimation() {
    ShipAnimation::PlayDeadAnimation();
    m_Still = Still::All;
}

void ShipAnimation_PlayerShip_Index::PlayWaveAnimation(bool row) {
    m_Rowing = row;
    m_Still = Still::None;
}

bool ShipAnimation_PlayerShip_Index::IsStill(std::size_t position) const {
    return m_Still == Still::All || (m_Still == Still::Port && position == kPortPosition) ||
           (m_Still == Still::Starboard && position == kStarboardPosition);
}

// A turning ship shows and stills one side in every step. Only the outcome reaches the nodes, or their clips would
// start again each time.
void ShipAnimation_PlayerShip_Index::OnLateFrame() {
    for (std::size_t i = 0; i < m_RowAnimationList.size(); ++i) {
        m_RowAnimationList[i]->SetActive(m_Rowing && !IsStill(i));
    }
    for (std::size_t i = 0; i < m_WaveAnimationList.size(); ++i) {
        m_WaveAnimationList[i]->SetActive(!m_Rowing && !IsStill(i));
    }
    if (m_tempshadow) m_tempshadow->SetPosition(Position() + kShadowOffset);
}

}  // namespace corvallen
