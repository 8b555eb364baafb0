#include "run/patterns/pattern_set_rolling.h"

#include <algorithm>

#include "foundation/pools/pool_manager.h"
#include "run/patterns/pattern_object.h"
#include "run/patterns/pattern_object_set.h"

namespace corvallen {

void PatternSetRolling::StartPatternManager(float delayTime) {
    InitPatternObjectSet();
    // A second start does not cancel the first: each sets the head going after its own delay.
    std::erase_if(m_StartDelays, [](const RoutineHandle& delay) { return !delay.IsRunning(); });
    m_StartDelays.push_back(After(delayTime, [this] { InitStartPatternManager(); }));
}

void PatternSetRolling::InitStartPatternManager() {
    SetActivePatternManager(true);
    StartPatternObjectSet();
}

void PatternSetRolling::StopPatternManager(bool immediatelyStop, int destroyType) {
    const bool wasWaiting = std::ranges::any_of(m_StartDelays, &RoutineHandle::IsRunning);
    for (RoutineHandle& delay : m_StartDelays) delay.Stop();
    m_StartDelays.clear();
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
    if (!_isPatternManagerActive) return End();
    const int clearings = m_Clearings;
    PatternSetStop(kNextSet);
    // An immediate stop by the listener has emptied the queue, and a set started behind it would cross the screen of a
    // stopped rolling. A gentle one lets the next set cross first, as it lets a moving head.
    if (m_Clearings != clearings) return;
    EnqueueSet();
    TakeHead();
    StartPatternObjectSet();
}

void PatternSetRolling::End() {
    ClearPatternObejctSet();
    PatternSetStop(kEnded);
}

}  // namespace corvallen
