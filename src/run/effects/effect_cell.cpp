/*
 * Carries a cell from launch to hiding and lets its owner use it again. ResetCellSpriteObject
 * places, tints and shows it; entering Move draws its speed and target; each update then advances
 * one progress value from which position and scale are computed. Its clip, its motion or both end
 * it, as CellMotion says. A hidden cell counts as free, which is how NextDueCell finds one, so the
 * active flag must not be used for anything else.
 */
#include "run/effects/effect_cell.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/sprite_animator.h"
#include "run/common/sprite_play.h"
#include "run/effects/random_picks.h"

namespace corvallen {
namespace {

constexpr float kTolerance = 0.00001f;
// An inward flight starts fast and slows down, so that it arrives some time after the cell has shrunk away.
constexpr float kInwardFactor = 0.9f;
constexpr float kInwardPower = 2.0f / 3;

// Gives the distance the side of the offset: 3 with an offset of -0.2 becomes -3. An offset of
// zero counts as positive.
float Signed(float distance, float offset) {
    return offset < 0 ? -distance : distance;
}

}  // namespace

// The animator may be null and is checked where it is stopped. The sprite is not checked, so a
// cell that scales or tints needs one on its node.
void EffectCell::OnCreate() {
    _thisGameObject = _thisTransform = &GetNode();
    _thisSprite = GetNode().Get<Sprite>();
    _thisAnimatedSprite = GetNode().Get<SpriteAnimator>();
}

void EffectCell::InitCellSpriteObject() {
    // An owner may free a cell before the cell's own creation hook has run.
    if (!_thisGameObject) OnCreate();
    SetActive(false);
}

// The end position is the point without scatter, which is where an inward flight goes. A cell that
// does not scatter still adds the offsets it holds. The lift lowers z only at the start.
void EffectCell::ResetCellSpriteObject(Vec3 createPosition) {
    _moveEndPosition = createPosition;
    if (m_Motion.scatters) {
        const Vec2 offset = RandomPoint(_minGapCreatePostion, _maxGapCreatePostion);
        randomPositionX = offset.x;
        randomPositionY = offset.y;
    }
    SetPosition(createPosition + Vec3(randomPositionX, randomPositionY, -m_Motion.lift));
    if (m_Motion.scaling) _thisSprite->SetScale(Vec2(m_Motion.scaling->atReset));
    SetActive(true);
    const Shades shades = Tints();
    if (shades.size() == 1) _thisSprite->SetColor(shades.front());
    if (shades.size() > 1) _thisSprite->SetColor(shades[Random::Range(0, static_cast<int>(shades.size()))]);
    if (!m_Motion.stateless) StartState(CellState::Idle);
}

// Or the next launch would take up a clip that was cut off in its middle.
void EffectCell::OnHide() {
    if (_thisAnimatedSprite) _thisAnimatedSprite->Stop();
}

void EffectCell::PlayOwnClip() {
    PlayClip(_thisAnimatedSprite, std::string(m_Motion.clipPrefix) + _animationName,
             {*this, &EffectCell::AnimationCompleteDelegate});
}

void EffectCell::AnimationCompleteDelegate() {
    if (m_Motion.clip == CellMotion::Clip::Hide) return SetActive(false);
    SetState(CellState::Gone);
}

// The start must be stored before DrawTarget, which measures from it. An empty drawn speed falls
// back to _moveSpeed.
void EffectCell::EnterState(CellState state) {
    if (state == CellState::Gone) SetActive(false);
    if (state != CellState::Move) return;
    if (m_Motion.clip != CellMotion::Clip::None) PlayOwnClip();
    m_DrawnSpeed = DrawSpeed();
    m_Start = Position();
    m_Target = DrawTarget();
    m_Progress = 0;
    m_IsDone = false;
}

void EffectCell::UpdateState(CellState state) {
    if (state != CellState::Move || m_IsDone) return;
    // Speed is a share of the motion per second, not a distance: at speed 2 progress reaches 1
    // after half a second, however far the target is.
    m_Progress += Time::Delta() * m_DrawnSpeed.value_or(_moveSpeed);
    // The angle grows by a step per update times the time scale, not by elapsed time.
    if (Spins()) GetNode().SetLocalAngle(GetNode().LocalAngle() + SpinDegrees() * Time::Scale());
    if (m_Motion.scaling) _thisSprite->SetScale(Vec2(MotionScale()));
    if (m_Motion.travel != CellMotion::Travel::None) SetPosition(TravelPosition());

    m_IsDone = HasEnded();
    // With Clip::Hide the finished cell rests here until its clip hides it.
    if (!m_IsDone || m_Motion.clip == CellMotion::Clip::Hide) return;
    SetState(CellState::Gone);
    // A cell that its clip would also end stops the clip as it arrives, a frame before it hides.
    if (m_Motion.clip == CellMotion::Clip::Gone && _thisAnimatedSprite) _thisAnimatedSprite->Stop();
}

Vec3 EffectCell::DrawTarget() const {
    if (m_Motion.travel == CellMotion::Travel::None) return m_Start;
    if (m_Motion.travel == CellMotion::Travel::Inward) return _moveEndPosition;
    const Vec2 gap = RandomPoint(_minGapMovePostion, _maxGapMovePostion);
    if (m_Motion.travel == CellMotion::Travel::Drift) return m_Start + Vec3(gap, 0);
    // Outward keeps to the side of the scatter: offset (-0.2, 0.1) with gap (3, 2) moves the cell
    // by (-3, 2).
    return m_Start + Vec3(Signed(gap.x, randomPositionX), Signed(gap.y, randomPositionY), 0);
}

// Inward, progress 0.125 already covers 0.9 * 0.25 = 0.225 of the way. Progress 1 covers 0.9, and
// arrival comes at about 1.17, so progress must be free to pass 1.
Vec3 EffectCell::TravelPosition() const {
    const bool inward = m_Motion.travel == CellMotion::Travel::Inward;
    const float share = inward ? kInwardFactor * std::pow(m_Progress, kInwardPower) : m_Progress;
    // Interpolation can miss its end by a rounding error, and the cell would never arrive.
    return share >= 1 ? m_Target : Lerp(m_Start, m_Target, share);
}

float EffectCell::MotionScale() const {
    const CellMotion::Scaling& scaling = *m_Motion.scaling;
    return Lerp(scaling.from, scaling.to, scaling.accelerates ? m_Progress * m_Progress : m_Progress);
}

bool EffectCell::HasEnded() const {
    switch (m_Motion.end) {
        case CellMotion::End::Never: return false;
        case CellMotion::End::Scaled:
            return glm::distance(Vec2(MotionScale()), Vec2(m_Motion.scaling->to)) < kTolerance;
        case CellMotion::End::Arrived: return glm::distance(TravelPosition(), m_Target) < kTolerance;
        // The exact comparison can succeed because TravelPosition returns the target itself once
        // the share reaches 1.
        case CellMotion::End::ArrivedInX: return TravelPosition().x == m_Target.x;
        case CellMotion::End::TimeUp: return m_Progress > 1;
    }
    return false;
}

// An empty template or a count of zero gives an empty list. The copies start hidden, hence free.
CellList CloneCells(const Template<EffectCell>& cell, int count, Node& parent) {
    CellList cells;
    for (int made = 0; cell && made < count; ++made) {
        cells.emplace_back(&Instantiate(cell, parent))->InitCellSpriteObject();
    }
    return cells;
}

EffectCell* NextDueCell(const CellList& cells, float& timer, float interval) {
    timer += Time::Delta();
    if (timer < interval) return nullptr;
    const auto free = std::ranges::find(cells, false, &EffectCell::IsActiveSpriteObject);
    if (free == cells.end()) return nullptr;
    timer = 0;
    return *free;
}

}  // namespace corvallen
