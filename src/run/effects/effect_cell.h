#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "run/state_routines.h"

namespace corvallen {

class Sprite;
class SpriteAnimator;

/// What a kind of cell does once it is launched.
struct CellMotion {
    /// What follows when its clip ends.
    enum class Clip { None, Hide, Gone };
    /// By a distance from the move range, as drawn or away from the launch point; or back to the launch point.
    enum class Travel { None, Drift, Outward, Inward };
    /// When the motion is over. A cell whose clip hides it then stays until that ends; any other is gone.
    enum class End { Never, Scaled, Arrived, ArrivedInX, TimeUp };
    struct Scaling {
        float from;
        float to;
        bool accelerates = false;
        float atReset = from;
    };

    /// It starts at a random offset from the launch point.
    bool scatters = false;
    /// How much nearer than the launch point it lies.
    float lift = 0;
    Clip clip = Clip::None;
    std::string_view clipPrefix;
    Travel travel = Travel::None;
    std::optional<Scaling> scaling;
    /// Degrees a frame, not a second.
    float spin = 0;
    End end = End::Never;
    /// It has no states and no routines: a reset only places, shows and tints it.
    bool stateless = false;
};

enum class CellState { Idle, Move, Gone };
/// Each value names the routine that runs it.
inline constexpr std::array kCellStateNames{"Idle", "Move", "Gone"};
constexpr std::string_view StateName(CellState state) {
    return NameIn<CellState::Gone>(kCellStateNames, state);
}

/// One small sprite of an effect, hidden while it is free. Its owner resets and starts it in one frame; it first moves
/// two frames later, and hides itself when it has played out. Its node carries the sprite and, for a kind that plays a
/// clip, the animator. A kind reads only the fields that its motion needs.
class EffectCell : public StateRoutines<CellState> {
public:
    /// A kind with two states never reaches Gone.
    using FSMState = CellState;
    /// The colours of which a reset draws one; with none the sprite keeps its colour.
    using Shades = std::span<const Color>;

    std::string _animationName;
    Vec2 _minGapCreatePostion{0};
    Vec2 _maxGapCreatePostion{0};
    Vec2 _minGapMovePostion{0};
    Vec2 _maxGapMovePostion{0};
    /// The share of the motion that it covers in a second.
    float _moveSpeed = 0;

    Node* ThisGameObject() const { return _thisGameObject; }
    Node* ThisTransform() const { return _thisTransform; }
    void SetActiveSpriteObject(bool active) { SetActive(active); }
    bool IsActiveSpriteObject() const { return IsActiveSelf(); }
    /// Frees it. It must come before the first reset.
    void InitCellSpriteObject();
    /// Places, shows and tints it. It keeps the angle at which it was last seen.
    void ResetCellSpriteObject(Vec3 createPosition);
    virtual void StartMoveAcation() { SetState(CellState::Move); }
    virtual void SetTransformPosition(Vec3 newPosition) { SetPosition(newPosition); }

    void OnCreate() override;
    void OnHide() override;

protected:
    explicit EffectCell(const CellMotion& motion) : StateRoutines(_fsmState), m_Motion(motion) {}

    virtual Shades Tints() const { return {}; }
    virtual bool Spins() const { return true; }
    /// Degrees a frame, before the time scale.
    virtual float SpinDegrees() const { return m_Motion.spin; }
    /// A speed drawn once as it starts to move; without one it goes at `_moveSpeed`, read at every step.
    virtual std::optional<float> DrawSpeed() const { return std::nullopt; }
    void PlayOwnClip();

private:
    void EnterState(CellState state) override;
    void UpdateState(CellState state) override;
    Vec3 DrawTarget() const;
    Vec3 TravelPosition() const;
    float MotionScale() const;
    bool HasEnded() const;
    void AnimationCompleteDelegate();

    const CellMotion m_Motion;
    Node* _thisGameObject = nullptr;
    Node* _thisTransform = nullptr;
    Sprite* _thisSprite = nullptr;
    SpriteAnimator* _thisAnimatedSprite = nullptr;
    FSMState _fsmState = FSMState::Idle;
    /// The launch point, to which an inward cell is drawn.
    Vec3 _moveEndPosition{0};
    /// The create offset of the last reset.
    float randomPositionX = 0;
    float randomPositionY = 0;
    Vec3 m_Start{0};
    Vec3 m_Target{0};
    std::optional<float> m_DrawnSpeed;
    float m_Progress = 0;
    bool m_IsDone = false;
};

using CellList = std::vector<EffectCell*>;

/// Makes that many free cells under the parent; none without a template.
CellList CloneCells(const Template<EffectCell>& cell, int count, Node& parent);
/// One frame of a launcher's timer. Once the interval has passed and a cell is free, gives the first such cell and
/// restarts the timer.
EffectCell* NextDueCell(const CellList& cells, float& timer, float interval);

}  // namespace corvallen
