/*
 * Routes the run's commands to one of two rollings and funnels the reports of both into two
 * events. OnCreate finds the rollings, subscribes to them and makes the main one current, so it
 * must run before any command. After that only Switch changes the current rolling, and it keeps
 * the pointer and the mode in step.
 */
#include "run/patterns/game_pattern_manager.h"

#include "run/patterns/pattern_object.h"

namespace corvallen {
namespace {

using Mode = GamePatternSetRollingMode;

// The speed is only stored here: a head already moving keeps its own until the rolling resumes it
// or takes the next head.
void SetUp(PatternSetRolling* rolling, float gameSpeed, int patternLevel, std::optional<float> weightLevel) {
    if (!rolling) return;
    rolling->PatternObjectSetMoveSpeed(gameSpeed);
    rolling->PatternLevel(patternLevel);
    if (weightLevel) rolling->WeightLevel(*weightLevel);
}

}  // namespace

void GamePatternManager::OnCreate() {
    _mainPatternSetRolling = patternSetRolling_main ? patternSetRolling_main->Get<PatternSetRolling>() : nullptr;
    _feverPatternSetRolling = patternSetRolling_fever ? patternSetRolling_fever->Get<PatternSetRolling>() : nullptr;
    for (PatternSetRolling* rolling : {_mainPatternSetRolling, _feverPatternSetRolling}) {
        if (!rolling) continue;
        rolling->PatternSetStop.Set(*this, &GamePatternManager::PatternSetStop);
        rolling->PatternSetRollingStateDelegate.Set(*this, &GamePatternManager::PatternSetRollingStateDelegate);
    }
    // Commands reach a rolling through this pointer, so the main one has to exist, while a missing
    // fever one only makes the switch to it refused.
    _currentPatternSetRolling = _mainPatternSetRolling;
    currentGamePatternSetRollingMode = Mode::MAIN;
}

void GamePatternManager::InitSettingMainPatternSetRolling(float gameSpeed, int patternLevel,
                                                          std::optional<float> weightLevel) {
    SetUp(_mainPatternSetRolling, gameSpeed, patternLevel, weightLevel);
}

void GamePatternManager::InitSettingFeverPatternSetRolling(float gameSpeed, int patternLevel,
                                                           std::optional<float> weightLevel) {
    SetUp(_feverPatternSetRolling, gameSpeed, patternLevel, weightLevel);
}

void GamePatternManager::ChangePatternSetFromMainToFever(int type) {
    Switch(Mode::MAIN, _feverPatternSetRolling, type);
}

void GamePatternManager::ChangePatternSetFromFeverToMain(int type) {
    Switch(Mode::FEVER, _mainPatternSetRolling, type);
}

void GamePatternManager::Switch(Mode from, PatternSetRolling* to, int destroyType) {
    // Without the rolling to switch to, every later command would go to no rolling at all: the switch is refused.
    if (currentGamePatternSetRollingMode != from || !to) return;
    // The old rolling must be stopped while it is still current. An immediate stop raises no
    // kEnded, so PatternManagerStageState stays silent about the switch.
    Current().StopPatternManager(true, destroyType);
    _currentPatternSetRolling = to;
    // The mode comes from the rolling's own field, which must read FEVER on the fever rolling, or
    // the switch back to main is refused.
    currentGamePatternSetRollingMode = to->currentGamePatternSetRollingMode;
}

void GamePatternManager::CreateMeteorBulletObject(Vec3 createPosition) {
    if (Current().currentGamePatternSetRollingMode == Mode::MAIN) Current().CreateMeteorBulletObject(createPosition);
}

void GamePatternManager::PatternSetStop(int state) {
    if (state == PatternSetRolling::kNextSet || state == PatternSetRolling::kEnded) PatternManagerStageState(state);
}

void GamePatternManager::PatternSetRollingStateDelegate(PatternSetRolling& /*rolling*/, PatternObjectSet& /*set*/,
                                                        PatternObject& object, int state) {
    if (IsRelayedPatternCode(state)) PatternManagerStateDelegate(object, state);
}

}  // namespace corvallen
