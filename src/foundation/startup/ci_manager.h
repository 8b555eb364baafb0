#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// Holds the splash scene for a moment, then goes on to the content download.
class CIManager : public Component {
public:
    float _ciLogoDuration = 1;

    void OnFirstFrame() override;

private:
    Routine CILogoAction();
};

}  // namespace corvallen
