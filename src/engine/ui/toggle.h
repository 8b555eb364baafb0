#pragma once

#include "engine/ui/button.h"

namespace corvallen {

/// A button that flips between on and off with each click, and shows one node for each state.
class Toggle : public Button {
public:
    using Button::Button;

    /// Does not raise `Changed`.
    void SetOn(bool on);

    /// Either may be null.
    Node* m_OnMark = nullptr;
    Node* m_OffMark = nullptr;
    Signal<bool> Changed;

    void OnCreate() override { SetOn(m_On); }

protected:
    void HandleClick() override;

private:
    bool m_On = false;
};

}  // namespace corvallen
