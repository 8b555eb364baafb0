#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class PatternObject;
class PatternObjectSet;

enum class GamePatternSetRollingMode { NONE, MAIN, FEVER };

/// A short queue of pattern sets, of which only the head moves. A subclass chooses the sets in `CreatePatternSet`;
/// while that gives none, the rolling is idle. This base never goes on to the second set: see
/// `PatternSetRelationRolling`.
class PatternSetRolling : public Component {
public:
    /// What `PatternSetStop` reports when the head set has left: the next one follows, or the rolling has ended.
    static constexpr int kNextSet = 100;
    static constexpr int kEnded = 0;

    GamePatternSetRollingMode currentGamePatternSetRollingMode = GamePatternSetRollingMode::NONE;
    int numberOfPatternSet = 2;
    /// A set gets the levels when it joins the queue, and the speed when it becomes the head.
    void PatternObjectSetMoveSpeed(float speed) { _patternObjectSetMoveSpeed = speed; }
    void PatternLevel(int level) { _patternLevel = level; }
    void WeightLevel(float level) { _weightLevel = level; }

    using PatternSetRollingDelegate = Slot<PatternSetRolling&, PatternObjectSet&, PatternObject&, int>;
    using PatternSetStateDelegate = Slot<int>;

    PatternSetRollingDelegate PatternSetRollingStateDelegate;
    PatternSetStateDelegate PatternSetStop;

    /// Fills the queue now, and sets the head going after the delay.
    void StartPatternManager(float delayTime);
    /// The two halves of that, without the wait.
    void InitSettingPatternManager() { InitPatternObjectSet(); }
    void InitStartPatternManager();
    /// At once, with a `DestroyType` for the head's objects and without a report; or when the head has left the screen.
    void StopPatternManager(bool immediatelyStop, int destroyType);
    void PausePatternManager() { PausePatternObjectSet(); }
    void ResumePatternManager() { ResumePatternObjectSet(); }
    /// An active rolling replaces a set that leaves.
    bool IsPatternManagerActive() const { return _isPatternManagerActive; }
    void SetActivePatternManager(bool isActive) { _isPatternManagerActive = isActive; }

    void StartPatternObjectSet();
    void StoptPatternObjectSet();
    void PausePatternObjectSet();
    void ResumePatternObjectSet();
    void ChangePatternObjectSetMoveSpeed(float moveSpeed);
    void ChangePatternObjectSetPatternLevel(int patternLevel) { _patternLevel = patternLevel; }
    void ChangePatternObjectSetWeightLevel(float weightLevel) { _weightLevel = weightLevel; }
    void DestroyCurrentPatternObjects(int destroyType);
    /// Returns every queued set to its pool.
    void ClearPatternObejctSet();
    virtual void CreateMeteorBulletObject(Vec3 /*createPosition*/) {}

    /// Null while it is idle.
    PatternObjectSet* CurrentPatternObjectSet() const { return _currentPatternObjectSet; }

protected:
    /// Takes a set from its pool and passes it through `PatternObjectSetConnectDelegate`. May give null.
    virtual PatternObjectSet* CreatePatternSet() { return nullptr; }
    /// Listens to the set on that node. Null when there is no node, or no set on it.
    PatternObjectSet* PatternObjectSetConnectDelegate(Node* node);

    virtual void PatternSetMoveScreenOut(PatternObjectSet& /*set*/) {}
    virtual void PatternSetMoveScreenEnd(PatternObjectSet& /*set*/) {}
    virtual void PatternSetMoveScreenStart(PatternObjectSet& /*set*/) {}
    virtual void PatternSetMoveScreenDestination(PatternObjectSet& /*set*/) {}

    /// Puts the head away, and starts the next set or ends.
    void Advance();

private:
    void PatternObjectSetStateDelegate(PatternObjectSet& set, PatternObject& object, int state);
    void InitPatternObjectSet();
    void EnqueueSet();
    void TakeHead();
    void ReturnOldestSet();
    void End();

    std::deque<Handle<PatternObjectSet>> _patternObjectSetQueue;
    Handle<PatternObjectSet> _currentPatternObjectSet;
    bool _isPatternManagerActive = true;
    float _patternObjectSetMoveSpeed = 0;
    int _patternLevel = 0;
    float _weightLevel = 0;
    /// The starts still waiting for their delay.
    std::vector<RoutineHandle> m_StartDelays;
    bool m_HeadHasSetOut = false;
    /// Tells whether a listener has cleared the queue behind the caller's back.
    int m_Clearings = 0;
};

/// The rolling whose sets follow one another, each entering when the one before has left.
class PatternSetRelationRolling : public PatternSetRolling {
protected:
    void PatternSetMoveScreenOut(PatternObjectSet& /*set*/) override { Advance(); }
};

}  // namespace corvallen
