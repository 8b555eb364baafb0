#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "online/pvp/pvp_records.h"

namespace corvallen {

class Label;
class Sprite;

/// A popup of the main screen that presents another player: captain, nickname and flagship.
class RivalPopup : public Component {
public:
    Label* m_TitleLabel = nullptr;
    Label* m_DescriptionLabel1 = nullptr;
    Label* m_DescriptionLabel2 = nullptr;
    Label* m_TimerLabel = nullptr;
    Label* m_OkLabel = nullptr;
    Label* m_CloseLabel = nullptr;
    Label* m_NickNameLabel = nullptr;
    Label* m_ShipLabel = nullptr;
    Sprite* m_CharacterSprite = nullptr;
    Sprite* m_ShipSprite = nullptr;

    void ShowUI() { SetActive(true); }
    bool OnEscapePress();
    virtual void OnClickOkButton() = 0;
    virtual void OnClickCloseButton() = 0;

protected:
    /// The title, the two descriptions and the OK button's texts; the close button's is the same for both.
    void SetTexts(int title, int description1, int description2, int ok);
    /// `gap` stands between the ship's name and its level.
    void ShowPlayer(const UserInfoData& player, std::string_view gap);
};

/// Tells of the last attack on the player's fleet. OK leads to the history of defences.
class Main_AttackAlertPopup : public RivalPopup {
public:
    /// The attack shown.
    UserHistoryData m_UserInfoData;

    void OnCreate() override;
    void InitUI(const UserHistoryData& attack);
    void RemoveUI() { SetActive(false); }
    void OnClickOkButton() override;
    void OnClickCloseButton() override;

private:
    void OnPVPLists(bool loaded);

    bool m_ClickOk = false;
};

/// Suggests friends, one after another. Accepting the last one leads to the list of friends.
class Main_FriendAddPopup : public RivalPopup {
public:
    void OnCreate() override;
    void InitUI(std::vector<UserHistoryData> suggestions);
    void UpdateUI();
    /// Goes on to the next suggestion; false when the one shown is the last.
    bool CheckMoreUser();
    /// Is done with the suggestion shown.
    void RemoveUI(bool added);
    void OnClickOkButton() override;
    void OnClickCloseButton() override;

private:
    void OnFriendAdded(int code);
    void OnPVPLists(bool loaded);

    /// The one shown comes first.
    std::vector<UserHistoryData> m_UserInfoDataList;
    /// The request to add the one shown is out, and both buttons wait for its answer.
    bool m_AddingFriend = false;
    /// Counts the requests sent after the last suggestion; only the answer to the latest one acts.
    int m_LastRequest = 0;
};

}  // namespace corvallen
