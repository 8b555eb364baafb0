/*
 * Sets up a pick-up from its record and, while it touches an obstacle, slides it straight away
 * from the obstacle's position.
 */
#include "battle/stage/stage_item.h"

#include "battle/layers.h"
#include "engine/contacts/collider.h"

namespace corvallen {
namespace {

constexpr float kSlideSpeed = 5;

}  // namespace

void StageItem::Init(int teamindex, const StageItemData& itemdata) {
    TeamIndex = teamindex;
    m_StageItemData = itemdata;
    m_StageItemType = static_cast<StageItemType>(itemdata.EffectType());
}

void StageItem::OnContactStay(Collider& other) {
    if (other.Layer() != Layers::kObstacle) return;
    // Runs once for each step of contact, so the speed is scaled by the step: 0.02 seconds move
    // the item by 0.1.
    GetNode().Translate(Normalized(Flat(Position() - other.Position())) * (kSlideSpeed * Time::Delta()));
}

}  // namespace corvallen
