#pragma once

#include "engine/core/service.h"
#include "engine/ui/button.h"

namespace corvallen {

/// Hands the frame's input to the touch areas.
class UiEvents : public Service<UiEvents> {
public:
    /// The area that a press at this screen point would reach, or null.
    static TouchArea* AreaAt(Vec2 screenPoint);

    void Dispatch();
};

}  // namespace corvallen
