#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"

namespace corvallen {

class Label;

/// One line of editable text, shown on a label with a caret. A tap gives it the focus; Enter, a tap elsewhere or
/// hiding it takes the focus away. What the input method is still composing counts as part of the value.
class TextInput : public TouchArea {
public:
    TextInput(Vec2 size, Label& label);

    std::string Value() const;
    /// Does not raise `Changed`.
    void SetValue(std::string_view value);
    void Focus();
    bool HasFocus() const;
    Label& GetLabel() const { return *m_Label; }

    /// Shown, dimmed, while there is neither a value nor the focus.
    std::string m_Placeholder;
    /// In characters; 0 for no limit.
    int m_CharacterLimit = 0;
    /// A tap elsewhere also submits, as a phone's keyboard does when it is put away.
    bool m_SubmitOnLeave = false;
    Signal<> Changed;
    Signal<> Submitted;

    void OnHide() override;
    void OnLateFrame() override { Refresh(); }

protected:
    void HandlePress() override { Focus(); }

private:
    friend class UiEvents;

    void Edit(const InputEvent& event);
    void Blur();
    /// The focus goes to a tap elsewhere.
    void Leave();
    std::u32string Limited(std::u32string text) const;
    void Refresh();

    Label* m_Label;
    std::u32string m_Typed;
    std::u32string m_Composing;
    double m_EditedAt = 0;
};

}  // namespace corvallen
