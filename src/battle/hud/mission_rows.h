#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace corvallen {

class Button;
class Label;
class Sprite;

/// What the two kinds of mission row share: a name, a description and a progress text, which starts hidden.
class MissionRow : public Component {
public:
    Label* _missionListBoxTitleLabelObject = nullptr;
    Label* _missionListBoxExplainLabelObject = nullptr;
    Label* _cumulativeLabelObject = nullptr;
    Sprite* _cumulativeLabelBackgroundSpriteObject = nullptr;

    void OnCreate() override { ShowProgress(false); }

protected:
    void Describe(std::string_view name, std::string_view explanation);
    void ShowProgress(bool shown);
};

/// A mission with its reward, and the button that claims it.
class MissionGameUIListBoxObject : public MissionRow {
public:
    void DisplayMissionListBox(int indexNumber, int missionType, int gradeInfo, int missionCondition,
                               int cumulativeNumber, bool isAttain, std::string_view missionName,
                               std::string_view missionExplain);
    void DisplayNewMissionListBox(int indexNumber, int grade, std::string_view missionName,
                                  std::string_view missionExplain);
    /// A hidden button is left alone.
    void MissionRewardButtonEnable() { SetClaimable(true); }
    void MissionRewardButtonDisable() { SetClaimable(false); }

    Button* _missionRewardButton = nullptr;
    Sprite* _missionListBoxNewSpriteObject = nullptr;
    Sprite* m_MissionRewardImage = nullptr;
    /// Drawn by the layout alone.
    Sprite* m_MissionRewardBackground = nullptr;
    Label* m_MissionRewardLabel = nullptr;

    void OnCreate() override;

private:
    void SetClaimable(bool claimable);
    void DisplayReward(int indexNumber, int grade);
};

/// A mission's progress alone, for a pause panel.
class PauseGameUIListBoxObject : public MissionRow {
public:
    void DisplayMissionListBox(int indexNumber, int missionType, int gradeInfo, int missionCondition,
                               int cumulativeNumber, bool isAttain, std::string_view missionName,
                               std::string_view missionExplain);
};

}  // namespace corvallen
