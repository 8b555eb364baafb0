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

    /// Shown, dimmed, while there is no value.
    std::string m_Placeholder;
    /// In characters; 0 for no limit.
    int m_CharacterLimit = 0;
    Signal<> Changed;
    Signal<> Submitted;
};

}  // namespace corvallen
