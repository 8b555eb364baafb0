#pragma once

#include <cstdint>

#include "drive/tally.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"

namespace corvallen {

class Driver;

/// A seeded player without a plan. It prefers the buttons that it has tapped least, lets the pilot fight some battles
/// out, slows the network down, and leaves the game for hours. After every action it checks what must always hold, and
/// throws `DriveError` when that does not; a frame that never ends kills the process.
class Monkey {
public:
    /// A screen without a way out is one from which this many actions do not lead back to the lobby's menu.
    static constexpr int kMostActionsAway = 5000;

    Monkey(Driver& driver, std::uint32_t seed) : m_Driver(driver), m_Random(seed) {}

    void Play(int actions);
    const Tally& GetTally() const { return m_Tally; }

private:
    void Act();
    void TapButton();
    void TapAnywhere();
    void Drag();
    void TurnWheel();
    void PressBack();
    void PressKey();
    void PressKeyUnderFinger();
    void Type();
    void Linger();
    void ChangeLatency();
    void SwitchAway();
    void Leave();
    void Stay();
    void ComeBack();

    void Check();
    void CheckWayOut();
    void CheckSave();

    Vec2 AnyPoint();
    bool MayLeave() const;

    Driver& m_Driver;
    RandomStream m_Random;
    Tally m_Tally;
    DrawList m_Picture;
    int m_Actions = 0;
    /// Actions since the lobby's menu was last within reach.
    int m_ActionsAway = 0;
};

}  // namespace corvallen
