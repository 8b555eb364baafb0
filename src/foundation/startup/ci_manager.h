#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvallen {

/// Holds the splash scene for a moment, then goes on to the content download.
class CIManager : public Component {
public:
    float _ciLogoDuration = 1;
    /// Set to the content download's scene on the first frame, whatever the scene gave it.
    std::string _nextLevel;

    /// The logo is the scene's own; nothing changes it.
    void setImage_BI() {}

    void OnFirstFrame() override;

private:
    Routine CILogoAction();
};

}  // namespace corvallen
