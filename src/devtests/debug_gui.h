#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace corvallen {

class Label;

/// Bare labels, buttons and text fields over a scratch scene, laid out in rows from the top of the screen.
class DebugGui {
public:
    /// A row, and the part of the screen's width that the widget takes.
    struct Place {
        float row;
        float left = 0;
        float width = 1;
    };

    DebugGui(Node& owner, float rowHeight);

    Label& AddLabel(Place place, std::string_view text);
    /// Its node is named after the caption.
    void AddButton(Place place, const std::string& caption, Listener<> clicked = {});
    /// Edits `value`, which must live as long as the owner.
    void AddTextField(Place place, const std::string& name, std::string& value, Listener<> changed = {});

private:
    Vec2 SizeOf(Place place) const;

    Node* m_Canvas;
    float m_RowHeight;
};

/// Adds a line to an on-screen log, if there is one.
void AppendLine(Label* log, std::string_view line);

}  // namespace corvallen
