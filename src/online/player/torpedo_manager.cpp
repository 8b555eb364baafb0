#include "online/player/torpedo_manager.h"

#include "data/game_balance_data_manager.h"
#include "foundation/managers.h"
#include "online/player/saturating.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

constexpr const char* kCheckTorpedo = "CheckTorpedo";

int Cap() {
    return Managers::GameBalanceData()->TorpedoMaxValue();
}

int Now() {
    return Managers::UserData()->GetSyncServerTime();
}

Scrambled<int>& DueTime() {
    return Managers::UserData()->TorpedoRechargeNextTime;
}

}  // namespace

int TorpedoManager::GetTorpedoCount() const {
    return Managers::UserData()->TorpedoCount;
}

int TorpedoManager::GetRegenInterval() const {
    return Managers::GameBalanceData()->NextRechargeTorpedoBaseTime();
}

void TorpedoManager::StartCheckTorpedo() {
    RechargeInitTorpedo();
    StopRoutines(kCheckTorpedo);
    m_Tick = StartRoutine(CheckTorpedo(), kCheckTorpedo);
}

// Nothing recharges before the player's data is in and the title has started the tick, so only a running tick makes a
// return from the background catch up.
void TorpedoManager::OnResume() {
    if (m_Tick.IsRunning()) RechargeInitTorpedo();
}

// The catch-up leaves the timer running or resting as it was, unless it fills the count to the cap.
void TorpedoManager::RechargeInitTorpedo() {
    const int now = Now();
    while (DueTime() <= now) {
        if (GetTorpedoCount() >= Cap()) {
            DueTime() = now;
            return;
        }
        Managers::UserData()->TorpedoCount = GetTorpedoCount() + 1;
        if (GetTorpedoCount() < Cap()) {
            // From the old due time, so that the part of an interval that has passed still counts.
            DueTime() = SaturatingAdd(DueTime(), GetRegenInterval());
        } else {
            DueTime() = now;
            m_IsRechargeAble = false;
        }
    }
}

Routine TorpedoManager::CheckTorpedo() {
    m_IsRechargeAble = GetTorpedoCount() < Cap();
    co_await NextFrame{};
    while (true) {
        if (m_IsRechargeAble && DueTime() <= Now()) {
            DueTime() = SaturatingAdd(Now(), GetRegenInterval());
            const int count = GetTorpedoCount();
            SetCount(count < Cap() ? count + 1 : count);
        }
        co_await Seconds{1};
    }
}

bool TorpedoManager::ConsumeTorpedo() {
    if (!HaveTorpedo()) return false;
    // A running timer keeps its due time, even when a screen has filled the count directly meanwhile.
    if (!m_IsRechargeAble) DueTime() = SaturatingAdd(Now(), GetRegenInterval());
    SetCount(GetTorpedoCount() - 1);
    return true;
}

void TorpedoManager::AddTorpedo(int count) {
    SetCount(std::min(SaturatingAdd(GetTorpedoCount(), count), Cap()));
}

void TorpedoManager::RechargeTorpedo(int rechargeCount) {
    SetCount(SaturatingAdd(GetTorpedoCount(), rechargeCount));
}

void TorpedoManager::RechargeAllTorpedo() {
    SetCount(std::max(GetTorpedoCount(), Cap()));
}

/// The timer runs below the cap and rests from there on.
void TorpedoManager::SetCount(int count) {
    Managers::UserData()->TorpedoCount = count;
    m_IsRechargeAble = count < Cap();
    if (!m_IsRechargeAble) DueTime() = Now();
}

}  // namespace corvallen
