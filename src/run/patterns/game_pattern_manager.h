#pragma once

#include <optional>

#include "run/patterns/pattern_set_rolling.h"

namespace corvallen {

/// Holds the run's two rollings, for the main play and for fever. Commands go to the current one, at first the main
/// one, and what either reports comes out of the two events here.
class GamePatternManager : public Component {
public:
    /// The objects that carry the two rollings. The fever one may be missing.
    Node* patternSetRolling_main = nullptr;
    Node* patternSetRolling_fever = nullptr;
    /// Found on those objects when the manager is created.
    PatternSetRolling* _mainPatternSetRolling = nullptr;
    PatternSetRolling* _feverPatternSetRolling = nullptr;

    using PatternManagerDelegate = Slot<PatternObject&, int>;
    using PatternManagerStageStateDelegate = Slot<int>;

    /// A pattern object's code, such as a kill.
    PatternManagerDelegate PatternManagerStateDelegate;
    /// `PatternSetRolling::kNextSet` or `kEnded`.
    PatternManagerStageStateDelegate PatternManagerStageState;

    GamePatternSetRollingMode CurrentMode() const { return currentGamePatternSetRollingMode; }

    /// Without a weight level, the rolling keeps the one it has.
    void InitSettingMainPatternSetRolling(float gameSpeed, int patternLevel, std::optional<float> weightLevel = {});
    void InitSettingFeverPatternSetRolling(float gameSpeed, int patternLevel, std::optional<float> weightLevel = {});

    void StartCurrentPatternSetRolling(float delayStartTime) { Current().StartPatternManager(delayStartTime); }
    void StopCurrentPatternSetRolling(bool immediatelyStop, int destroyType) {
        Current().StopPatternManager(immediatelyStop, destroyType);
    }
    void PauseCurrentPatternSetRolling() { Current().PausePatternManager(); }
    void ResumeCurrentPatternSetRolling() { Current().ResumePatternManager(); }
    void ChangeCurrentPatternObjectSetMoveSpeed(float speed) { Current().ChangePatternObjectSetMoveSpeed(speed); }
    void ChangeCurrentPatternObjectSetPatternLevel(int level) { Current().ChangePatternObjectSetPatternLevel(level); }
    void ChangeCurrentPatternObjectSetWeightLevel(float level) { Current().ChangePatternObjectSetWeightLevel(level); }
    void DestroyCurrentPatternObjects(int destroyType) { Current().DestroyCurrentPatternObjects(destroyType); }
    bool CheckCurrentPatternSetRollingActiveState() const { return Current().IsPatternManagerActive(); }

    /// Stops the old rolling at once, with that `DestroyType`, and leaves the new one to be started.
    void ChangePatternSetFromMainToFever(int type = 0);
    void ChangePatternSetFromFeverToMain(int type = 0);
    /// Only the main play has meteors.
    virtual void CreateMeteorBulletObject(Vec3 createPosition);

    void OnCreate() override;

private:
    PatternSetRolling& Current() const { return *_currentPatternSetRolling; }
    void Switch(GamePatternSetRollingMode from, PatternSetRolling* to, int destroyType);
    void PatternSetStop(int state);
    void PatternSetRollingStateDelegate(PatternSetRolling& rolling, PatternObjectSet& set, PatternObject& object,
                                        int state);

    PatternSetRolling* _currentPatternSetRolling = nullptr;
    GamePatternSetRollingMode currentGamePatternSetRollingMode = GamePatternSetRollingMode::NONE;
};

}  // namespace corvallen
