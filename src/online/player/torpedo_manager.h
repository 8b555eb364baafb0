#pragma once

#include "engine/scene/component.h"
#include "foundation/scrambled.h"

namespace corvallen {

/// The play energy. Below the balance's cap one torpedo comes back every interval of server time, also while the game
/// is closed. The count and the due time lie in the player's data; whoever changes them saves.
class TorpedoManager : public Component {
public:
    /// Catches up and keeps recharging from then on. Call it once the player's data is loaded.
    void StartCheckTorpedo();
    /// Adds the torpedoes that have fallen due.
    void RechargeInitTorpedo();

    bool HaveTorpedo() const { return GetTorpedoCount() > 0; }
    int GetTorpedoCount() const;
    /// In seconds.
    int GetRegenInterval() const;
    bool IsRechargeAble() const { return m_IsRechargeAble; }

    /// False when there is none.
    bool ConsumeTorpedo();
    /// Never leaves more than the cap.
    void AddTorpedo(int _heart);
    /// May go beyond the cap.
    void RechargeTorpedo(int rechargeCount);
    void RechargeAllTorpedo();

    void OnResume() override;

private:
    Routine CheckTorpedo();
    void SetCount(int count);

    Scrambled<bool> m_IsRechargeAble;
    RoutineHandle m_Tick;
};

}  // namespace corvallen
