#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "online/pvp/pvp_records.h"

namespace corvallen {

class Label;
class Sprite;

/// A row about another player, who can be fought and befriended from it. While their fleet is under repair, a plate
/// with the time left takes the fight button's place.
class PlayerRow : public Component {
public:
    Sprite* m_CharacterSprite = nullptr;
    Sprite* m_ShipSprite = nullptr;
    Sprite* m_FlagSprite = nullptr;
    Label* m_NickNameLabel = nullptr;
    Label* m_ShipLevelLabel = nullptr;
    Node* m_FightButton = nullptr;
    Node* m_FixButton = nullptr;
    Label* m_FixTimeLabel = nullptr;
    /// The add button, whose picture also marks a friend.
    Node* m_AddFriendButton = nullptr;
    Sprite* m_AddFriendSprite = nullptr;
    /// The player is a friend, or this row has asked to add them.
    bool friend_addedflag = false;

    void OnClickFightButton();
    void OnClickAddFriendButton();
    void OnClickRemoveFriendButton();

protected:
    /// The player shown, out of the record that the row keeps.
    virtual const UserInfoData& ShownPlayer() const = 0;
    /// Fills the labels and pictures from `ShownPlayer`, once the row has taken its record.
    void ShowPlayer();
    /// The row's own label after the ship's level, if it has one.
    virtual void ShowReward() {}
    /// Then the repair plate or the fight button, and the friend mark.
    void ShowAvailability();
    void ShowRepair(bool underRepair);

private:
    bool IsAwaitingAnswer() const { return m_AskedAbout == ShownPlayer().UserIndex(); }
    bool IsFriendOrAsked() const;
    void ShowFriendMark();
    /// Notes that a request about this row's player is out, and gives the listener for its answer.
    Listener<int> AwaitAnswer(int successAlert);

    /// By the time of the answer the row may show somebody else.
    std::optional<int> m_AskedAbout;
};

/// A recommended opponent, a friend or a search result. A recommended row is set with `SetAsRecommend` after `Init`,
/// and can then be fought whatever the repair time; the lists' rows are set before they are filled, and the fill then
/// shows the fight button or the repair plate.
class PVPUI_UserInfoObject : public PlayerRow {
public:
    Label* m_RewardLabel = nullptr;
    Node* m_RemoveFriendButton = nullptr;
    /// The player shown.
    UserInfoData m_UserInfoData;

    void Init(const UserInfoData& _userinfodata);
    void SetAsRecommend() { ShowButtons(true, true, false); }
    void SetAsFriend() { ShowButtons(true, false, true); }
    void SetAsFriendSearch() { ShowButtons(false, true, false); }

private:
    const UserInfoData& ShownPlayer() const override { return m_UserInfoData; }
    void ShowReward() override;
    /// The repair plate goes.
    void ShowButtons(bool fight, bool addFriend, bool removeFriend);
};

/// A past battle. Its fight button is the revenge, which is offered after a win too.
class PVPUI_History_UserInfoObject : public PlayerRow {
public:
    /// The revenge is the row's fight button, and the add-friend picture its friend mark.
    Node*& m_RevengeButton = m_FightButton;
    Sprite* m_RevengeSprite = nullptr;
    Sprite*& m_FriendAddSprite = m_AddFriendSprite;
    Label* m_ResultLabel = nullptr;
    Sprite* m_ResultSprite = nullptr;
    Label* m_FightTime = nullptr;
    /// The battle shown, with the other player in it.
    UserHistoryData m_UserInfoData;

    void Init(const UserHistoryData& battle);
    void OnClickRevengeButton() { OnClickFightButton(); }

private:
    const UserInfoData& ShownPlayer() const override { return m_UserInfoData.m_UserInfoData; }
};

/// "01d 02h 03m ago".
std::string TimeAgoText(int seconds);

}  // namespace corvallen
