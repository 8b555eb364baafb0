#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// Plays the intro's music and leads on to the title. A first run watches to the end; later ones may skip after three
/// seconds.
class IntroManager : public Component {
public:
    /// The skip hint.
    Node* _skipImageTexture = nullptr;

    /// Marks the intro as seen and leaves it. The scene calls this when its film ends.
    void LeaveIntro();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Routine SkipTimmer();

    bool _initIntro = false;
    bool _skipAble = false;
};

}  // namespace corvallen
