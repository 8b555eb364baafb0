#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace corvallen {

class ClipPlayer;
class Sprite;

/// The cut-in of a booster, made of clips; its own is on the `ClipPlayer` of its node. No battle plays it.
class CutIn : public Component {
public:
    static constexpr std::string_view kClip = "BoosterAni";
    static constexpr std::string_view kStarClip = "CutInBackgroundFXAnim";

    /// Type 0 is the booster, 1 the last attack and 2 the continue; any other keeps the words as they are.
    void Play(int index, int type);

    /// The clips call these at their keys; the balloon and the stars show and hide by the clips alone.
    void AnimBooster_TextBalloon_Show() {}
    void AnimBooster_TextBalloon_Hide() {}
    void AnimLastAttack_TextBalloon_Show() {}
    void AnimLastAttack_TextBalloon_Hide() {}
    void AnimBooster_BgStar_Show() {}
    void AnimBooster_BgStar_Hide() {}

    ClipPlayer* spCutInBgStar = nullptr;
    Sprite* spImage = nullptr;
    ClipPlayer* m_CutInTextBackground = nullptr;
    ClipPlayer* m_CutInText = nullptr;
    Sprite* m_CutInTextSprite = nullptr;
    int m_BoosterType = 0;
};

}  // namespace corvallen
