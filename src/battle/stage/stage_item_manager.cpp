/*
 * Turns the key of a drop table into a floating item. The table's weights decide the item key, the
 * key gives a record, and the record's picture picks the free item or the template to use. An item
 * is filled from its record first, then shown, then placed.
 */
#include "battle/stage/stage_item_manager.h"

#include "battle/stage/weighted_pick.h"
#include "data/game_balance_data_manager.h"
#include "foundation/managers.h"

namespace corvallen {

void StageItemManager::TrySpawnItem(int teamindex, int spawnitemindex, Vec3 worldpos) {
    if (spawnitemindex == 0) return;
    const GameBalanceDataManager& balance = *Managers::GameBalanceData();
    const StageItemSpawnData table = balance.GetStageItemSpawnData(spawnitemindex);
    // PickDrop answers 0 for a table without keys, which the next line takes as no drop.
    const int key = PickDrop(table.StageItemIndexList, table.StageItemRatioList, DrawWeight(table.StageItemRatioList));
    if (key != 0) SpawnStageItem(teamindex, balance.GetStageItemData(key), worldpos);
}

StageItem* StageItemManager::SpawnStageItem(int teamindex, const StageItemData& data, Vec3 worldpos) {
    StageItem* item = GetStageItem(teamindex, data);
    if (!item) return nullptr;
    item->SetActive(true);
    item->SetPosition(worldpos);
    return item;
}

StageItem* StageItemManager::GetStageItem(int teamindex, const StageItemData& stageitemdata) {
    // The free list is sorted by this picture, not by the effect, so one object can serve items of
    // different effects in turn; Init therefore sets the team, the record and the effect anew.
    const auto picture = static_cast<StageItemImageType>(stageitemdata.ImageIndex());
    StageItem* item = TakeOrClone(m_StageItemObjectList, m_StageItem_Unused, picture, GetNode());
    if (item) item->Init(teamindex, stageitemdata);
    return item;
}

}  // namespace corvallen
