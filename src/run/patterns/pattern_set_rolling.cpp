#include "run/patterns/pattern_set_rolling.h"

#include "foundation/pools/pool_manager.h"
#include "run/patterns/pattern_object.h"
#include "run/patterns/pattern_object_set.h"

namespace corvallen {

void PatternSetRolling::StartPatternManager(float delayTime) {
    InitPatternObjectSet();
    m_StartDelay.Stop();
    m_StartDelay = After(delayTime, [this] { InitStartPatternManager(); });
}

void PatternSetRolling::InitStartPatternManager() {
    SetActivePatternManager(true);
    StartPatternObjectSet();
}

void PatternSetRolling::StopPatternManager(bool immediatelyStop, int destroyType) {
    const bool wasWaiting = m_StartDelay.IsRunning();
    m_StartDelay.Stop();
    SetActivePatternManager(false);
    if (!immediatelyStop) {
        // A stop during the start's wait ends the wait too, or the start would make the rolling active again. The
        // head, which has not set out, would then never leave the screen: the rolling ends here.
        if (wasWaiting && !m_HeadHasSetOut) End();
        return;
    }
    StoptPatternObjectSet();
    DestroyCurrentPatternObjects(destroyType);
    ClearPatternObejctSet();
}

void PatternSetRolling::PausePatternObjectSet() {
    if (!_currentPatternObjectSet) return;
    _currentPatternObjectSet->MovePatternSet(false, PatternMove::Pause);
    _currentPatternObjectSet->PatternSetMoveSpeed(0);
}

void PatternSetRolling::ResumePatternObjectSet() {
    if (!_currentPatternObjectSet) return;
    _currentPatternObjectSet->PatternSetMoveSpeed(_patternObjectSetMoveSpeed);
    _currentPatternObjectSet->MovePatternSet(true, PatternMove::Resume);
}

void PatternSetRolling::StartPatternObjectSet() {
    if (!_currentPatternObjectSet) return;
    m_HeadHasSetOut = true;
    _currentPatternObjectSet->MovePatternSet(true, PatternMove::Start);
}

void PatternSetRolling::StoptPatternObjectSet() {
    if (_currentPatternObjectSet) _currentPatternObjectSet->MovePatternSet(false, PatternMove::Stop);
}

void PatternSetRolling::ChangePatternObjectSetMoveSpeed(float moveSpeed) {
    _patternObjectSetMoveSpeed = moveSpeed;
    if (_currentPatternObjectSet) _currentPatternObjectSet->PatternSetMoveSpeed(moveSpeed);
}

void PatternSetRolling::DestroyCurrentPatternObjects(int destroyType) {
    if (_currentPatternObjectSet) _currentPatternObjectSet->DestroyPatternObjects(destroyType);
}

PatternObjectSet* PatternSetRolling::PatternObjectSetConnectDelegate(Node* node) {
    auto* set = node ? node->Get<PatternObjectSet>() : nullptr;
    if (!set) return nullptr;
    set->PatternSetMoveScreenOut.Set(*this, &PatternSetRolling::PatternSetMoveScreenOut);
    set->PatternSetMoveScreenEnd.Set(*this, &PatternSetRolling::PatternSetMoveScreenEnd);
    set->PatternSetMoveScreenStart.Set(*this, &PatternSetRolling::PatternSetMoveScreenStart);
    set->PatternSetMoveScreenDestination.Set(*this, &PatternSetRolling::PatternSetMoveScreenDestination);
    set->PatternObjectSetStateDelegate.Set(*this, &PatternSetRolling::PatternObjectSetStateDelegate);
    return set;
}

void PatternSetRolling::PatternObjectSetStateDelegate(PatternObjectSet& set, PatternObject& object, int state) {
    if (IsRelayedPatternCode(state)) PatternSetRollingStateDelegate(*this, set, object, state);
}

void PatternSetRolling::InitPatternObjectSet() {
    for (int i = 0; i < numberOfPatternSet; ++i) EnqueueSet();
    TakeHead();
}

void PatternSetRolling::EnqueueSet() {
    PatternObjectSet* set = CreatePatternSet();
    if (!set) return;
    set->ResetPatternObjects(_patternObjectSetMoveSpeed, _patternLevel, _weightLevel);
    _patternObjectSetQueue.emplace_back(set);
}

void PatternSetRolling::TakeHead() {
    if (_patternObjectSetQueue.empty()) return;
    _currentPatternObjectSet = _patternObjectSetQueue.front();
    ChangePatternObjectSetMoveSpeed(_patternObjectSetMoveSpeed);
}

void PatternSetRolling::ReturnOldestSet() {
    _currentPatternObjectSet = nullptr;
    m_HeadHasSetOut = false;
    if (_patternObjectSetQueue.empty()) return;
    PatternObjectSet* set = _patternObjectSetQueue.front();
    _patternObjectSetQueue.pop_front();
    if (!set) return;
    set->MovePatternSet(false, PatternMove::Stop);
    PoolManager::Despawn(set->GetNode());
}

void PatternSetRolling::ClearPatternObejctSet() {
    ++m_Clearings;
    while (!_patternObjectSetQueue.empty()) ReturnOldestSet();
}

void PatternSetRolling::Advance() {
    ReturnOldestSet();
    const int clearings = m_Clearings;
    if (_isPatternManagerActive) PatternSetStop(kNextSet);
    // The listener may have stopped the rolling, in either way.
    if (m_Clearings != clearings) return;
    if (!_isPatternManagerActive) return End();
    EnqueueSet();
    TakeHead();
    StartPatternObjectSet();
}

void PatternSetRolling::End() {
    ClearPatternObejctSet();
    PatternSetStop(kEnded);
}

}  // namespace corvallen
