#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class Sprite;
struct GameMissionData;
struct MissionInfoData;

/// The row of one of the player's three missions: its progress, or a button for its reward.
class MissionPopupViewListBoxObject : public Component {
public:
    Label* m_TitleLabel = nullptr;
    Label* m_ExplainLabel = nullptr;
    Label* m_ProgressLabel = nullptr;
    Node* m_ProgressBackground = nullptr;
    Node* m_RewardButton = nullptr;
    Node* m_NewMark = nullptr;
    Sprite* m_RewardSprite = nullptr;
    /// Behind the reward picture; left as the template places it.
    Node* m_RewardBackground = nullptr;
    Label* m_RewardLabel = nullptr;
    /// The reward button was pressed: the row and its mission slot.
    Slot<MissionPopupViewListBoxObject&, int> MissionPopupViewListBoxObjectDelegate;

    void InitLoadMissionPopupViewListBoxObject();
    void LoadMissionPopupViewListBoxObject(int missionGradeType);
    void SetMissionPopupViewListBoxObject();
    void DisplayMissionListBox(const GameMissionData& mission, std::string_view name, std::string_view explanation,
                               const MissionInfoData& reward);
    void DisplayNewMissionListBox(int indexNumber, int grade, std::string_view name, std::string_view explanation);
    void OnClickMissionRewardButton();

private:
    void Describe(std::string_view name, std::string_view explanation);
    /// Gold or crystals; any other reward leaves the picture and the label as they were.
    void ShowReward(const MissionInfoData& reward);

    int _missionGradeType = 0;
};

/// Shows what a mission has paid.
class MissionRewardPopupView : public Component {
public:
    Label* m_RewardTextLabel = nullptr;
    Label* m_ValueLabel = nullptr;
    Sprite* m_RewardSprite = nullptr;
    /// The light behind the reward; left as the template places it.
    Node* m_LightSprite = nullptr;
    /// Nothing reports to it.
    Slot<MissionRewardPopupView&> MissionRewardPopupViewDelegate;

    void InitLoadMissionRewardPopupView() { SetActive(false); }
    /// Type 1 is gold, 2 crystals.
    void LoadMissionRewardPopupView(int compensationType, int compensationNumber);
    void RemoveMissionRewardPopupView() { SetActive(false); }
    void OnClickRewardOkButton();
};

}  // namespace corvallen
