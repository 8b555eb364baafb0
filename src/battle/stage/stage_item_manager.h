#pragma once

#include "battle/stage/stage_item.h"
#include "engine/scene/scenes.h"

namespace corvallen {

/// Drops the battle's pick-ups and takes them back. A missing drop table, record or template drops nothing.
class StageItemManager : public Component, public SceneSingleton<StageItemManager> {
public:
    /// Draws from the drop table; the key 0 is no table.
    void TrySpawnItem(int teamindex, int spawnitemindex, Vec3 worldpos);
    /// Null without a template for the record's picture.
    StageItem* SpawnStageItem(int teamindex, const StageItemData& data, Vec3 worldpos);
    /// The same, but hidden and not placed.
    StageItem* GetStageItem(int teamindex, const StageItemData& stageitemdata);
    void ReturnStageItem(StageItem& item) { m_StageItem_Unused.Return(item); }

    /// The item templates by picture kind.
    PoolTemplates<StageItem, StageItemImageType> m_StageItemObjectList;
    /// The items given back and free for reuse, each picture kind in the order they came back.
    FreeObjects<StageItem, StageItemImageType> m_StageItem_Unused;
};

}  // namespace corvallen
