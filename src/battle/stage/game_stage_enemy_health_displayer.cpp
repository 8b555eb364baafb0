#include "battle/stage/game_stage_enemy_health_displayer.h"

#include "engine/render/sprite.h"
#include "foundation/constant_codes.h"

namespace corvallen {

void GameStageEnemyHealthDisplayer::UpdateHealth(float curhealth, float maxhealth) {
    const bool shown = curhealth > 0;
    if (shown != m_HealthSprite->IsActiveSelf()) {
        for (Sprite* part : {m_BackSprite, m_FrontSprite, m_HealthSprite}) part->SetActive(shown);
    }
    // The fill stops at the frame: a value over the maximum shows a full bar, not one that runs past its end.
    if (shown) m_HealthSprite->SetFillAmount(Ratio(curhealth, maxhealth));
}

void GameStageEnemyHealthDisplayer::OnFirstFrame() {
    SetPosition({Vec2(Position()), Constant::VX730_ObjectLayer_EnemyEnergy});
}

}  // namespace corvallen
