#include "battle/stage/game_stage_enemy_health_displayer.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "foundation/constant_codes.h"

namespace corvallen {
namespace {

// The share of the fill's clip. A maximum of 0 shows the bar full, as a value past any maximum does, rather than as a
// width without end; one below 0 shows it empty.
float ClipWidth(float value, float maximum) {
    if (maximum == 0) return 1;
    return std::max(value / maximum, 0.0f);
}

}  // namespace

void GameStageEnemyHealthDisplayer::UpdateHealth(float curhealth, float maxhealth) {
    const bool shown = curhealth > 0;
    if (shown != m_HealthSprite->IsActiveSelf()) {
        for (Sprite* part : {m_BackSprite, m_FrontSprite, m_HealthSprite}) part->SetActive(shown);
    }
    if (!shown) return;
    // Past the maximum the clip reaches beyond the sprite, which is then drawn whole.
    Rect& clip = m_HealthSprite->m_Clip;
    clip.max.x = clip.min.x + ClipWidth(curhealth, maxhealth);
}

void GameStageEnemyHealthDisplayer::OnFirstFrame() {
    SetPosition({Vec2(Position()), Constant::VX730_ObjectLayer_EnemyEnergy});
}

}  // namespace corvallen
