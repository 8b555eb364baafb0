/*
 * Starts the clips of the cut-in together and picks its character picture and words.
 */
#include "battle/hud/booster_cut_in.h"

#include <fmt/format.h>

#include "engine/anim/clip_player.h"
#include "engine/render/sprite.h"

namespace corvallen {

void CutIn::Play(int index, int type) {
    constexpr std::string_view kWords[] = {"cutin_booster_text", "cutin_lastattack_text", "cutin_continue_text"};

    GetNode().Get<ClipPlayer>()->Play(kClip);
    m_CutInTextBackground->Play();
    m_CutInText->Play();
    m_BoosterType = type;
    spImage->SetSprite(fmt::format("cutin_character{}_booster", index));
    spCutInBgStar->Play(kStarClip);
    // The bounds check keeps a type such as -1 or 3 from reading outside the three words;
    // std::ssize is signed, so negatives compare correctly.
    if (type >= 0 && type < std::ssize(kWords)) m_CutInTextSprite->SetSprite(kWords[type]);
}

}  // namespace corvallen
