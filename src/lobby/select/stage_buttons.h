#pragma once

#include <vector>

#include "data/stage_records.h"
#include "engine/scene/component.h"

namespace corvallen {

class Label;
class Sprite;
class StageSelectUI;

/// What the two kinds of stage button share: a stage, and the panel that hears of its choice.
class StageButton : public Component {
public:
    Label* m_StageNameLabel = nullptr;

    void InitUI(StageSelectUI& stageSelectUI, const StageData& stageData);
    virtual void UpdateUI() = 0;
    void OnClickStage();
    const StageData& Stage() const { return m_StageData; }

protected:
    void Keep(StageSelectUI& stageSelectUI, const StageData& stageData);

private:
    StageSelectUI* m_StageSelectUI = nullptr;
    StageData m_StageData;
};

/// A stage on the map. A locked one shows neither mark.
class StageSelectUI_Object : public StageButton {
public:
    Node* m_ClearSprite = nullptr;
    /// For a stage that is open and not cleared yet.
    Node* m_CurrentStageSprite = nullptr;

    /// Also writes the stage's number, which the marks leave alone.
    void InitUI(StageSelectUI& stageSelectUI, const StageData& stageData);
    void UpdateUI() override;
};

/// A stage as the row of a list.
class StageSelectUIObject : public StageButton {
public:
    Sprite* m_StageBackgroundSprite = nullptr;
    Sprite* m_LockedSprite = nullptr;
    Sprite* m_ClearSprite = nullptr;

    void UpdateUI() override;
};

/// One page of the map. Its buttons take the names of their places ("Stage41"), also those past the last stage.
class StageSelectUI_Pivot : public Component {
public:
    StageSelectUI* m_StageSelectUI = nullptr;
    std::vector<StageSelectUI_Object*> m_StageSelectUIObjectList;

    void Init(int startIndex);
    void UpdateUI();
};

/// Open for the player, and not locked by the balance.
bool IsStagePlayable(const StageData& stage);

}  // namespace corvallen
