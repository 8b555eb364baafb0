/*
 * Scales a circle sprite to a range and shows or hides it.
 */
#include "battle/ships/animation/game_play_range_displayer.h"

#include "engine/render/sprite.h"

namespace corvallen {

void GamePlayRangeDisplayer::Init(float range) {
    // Half the natural width is the unscaled radius.
    m_CircleSprite->SetScale(Vec2(Ratio(range, m_CircleSprite->NaturalSize().x / 2)));
}

void GamePlayRangeDisplayer::UpdateUI(bool show) {
    m_CircleSprite->SetActive(show);
}

}  // namespace corvallen
