#pragma once

#include "engine/scene/scenes.h"

namespace corvallen {

/// Handlers for a control that loads a scene by its build position.
class SceneSwitcher : public Component {
public:
    void LoadScene1() { Scenes::Load(1); }
    void LoadScene2() { Scenes::Load(2); }
};

}  // namespace corvallen
