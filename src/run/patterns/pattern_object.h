#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Sprite;

enum class PatternObjectType { NONE, TRAP, ENEMY, ITEM, COIN };

/// Whether a pattern object's code is one that sets, rollings and the pattern manager pass on.
constexpr bool IsRelayedPatternCode(int code) {
    return code >= 100 && code <= 200;
}

/// A member of a pattern set: an enemy, a trap or a coin. It lives as long as its set and moves with it; each use of
/// the set resets it, and it ends by hiding.
class PatternObject : public Component {
public:
    using PatternObjectDelegate = Slot<PatternObject&, int>;

    PatternObjectType patternObjectType = PatternObjectType::NONE;
    /// For the codes that subclasses report. The set listens.
    PatternObjectDelegate PatternObjectStateDelegate;

    Node* ThisGameObject() const { return _thisGameObject; }
    Node* ThisTransform() const { return _thisTransform; }
    /// The first one at or below the node.
    Sprite* ThisSprite() const { return _thisSprite; }
    /// Half extents.
    Vec2 SpriteSize() const { return _spriteSize; }
    Vec2 SpriteCenter() const { return _spriteCenter; }

    virtual void SetActivePatternObject(bool isActivePatternObject) { SetActive(isActivePatternObject); }
    virtual void ResetPatternObject() {}
    virtual void ResetPatternObject(float /*settingValue*/) {}
    virtual void ResetPatternObject(float /*settingValue*/, float /*weightLevel*/) {}
    /// Takes a `DestroyType`.
    virtual void DestroyPatternObject(int destroyType);
    /// Nothing calls it. An enemy that a stop kills dies at its next step, which it never takes if its set is put away
    /// at once.
    virtual void CheckPatternObjectState() {}
    virtual void StartPatternObject() {}
    virtual void StopPatternObject() {}

    virtual void AnimationPlay() {}
    virtual void AnimationStop() {}
    virtual void AnimationPause() {}
    virtual void AnimationResume() {}

    void OnCreate() override;
    /// An object moves on its own only while `_isMove`, which nothing sets: it moves with its set.
    void OnFixedStep() override;

protected:
    bool _isMove = false;
    float _movespeed = 0;
    float _movespeedfactor = 0;

private:
    Node* _thisGameObject = nullptr;
    Node* _thisTransform = nullptr;
    Sprite* _thisSprite = nullptr;
    Vec2 _spriteSize{0};
    Vec2 _spriteCenter{0};
};

/// A mark that a set's template may carry.
class Obstacle_Line : public Component {};

}  // namespace corvallen
