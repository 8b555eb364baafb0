#pragma once

#include "battle/free_list.h"
#include "data/stage_records.h"

namespace corvallen {

enum class StageItemImageType { HEAL = 1, ATTACK_POWER, COIN, GOLD_BAR, HEALTH_INCREASE, ATTACK_RATE = 9 };
enum class StageItemType { NONE, HEAL, ATTACK_POWER, COIN, GOLD_BAR, ATTACK_RATE = 100, INVINCIBLE, HEALTH_INCREASE };

/// A pick-up that floats until a flagship of its team takes it. It slides out of obstacles.
class StageItem : public Reusable {
public:
    void Init(int teamindex, const StageItemData& itemdata);
    /// Moves the item there; the one operation that a kind of item may replace.
    virtual void SetPosition(Vec3 worldpos) { Component::SetPosition(worldpos); }

    int TeamIndex = 0;
    StageItemImageType m_ItemImageType{};
    StageItemType m_StageItemType = StageItemType::NONE;
    StageItemData m_StageItemData;

    void OnContactStay(Collider& other) override;
};

}  // namespace corvallen
