#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Sprite;

/// Fades the sprite on its node. The fades are routines for the caller to start; while one runs it owns the alpha.
class QXSpriteExtend : public Component {
public:
    void InitSpriteShowState() { SetAlpha(1); }
    void InitSpriteHideState() { SetAlpha(0); }
    Routine FadeInFunction(float fadeInTime) { return Fade(0, 1, fadeInTime); }
    Routine FadeOutFunction(float fadeOutTime) { return Fade(1, 0, fadeOutTime); }

    void OnFirstFrame() override;

private:
    void SetAlpha(float alpha);
    Routine Fade(float from, float to, float seconds);

    /// The sprite on the node, from the first frame on.
    Sprite* thisSprite = nullptr;
};

}  // namespace corvallen
