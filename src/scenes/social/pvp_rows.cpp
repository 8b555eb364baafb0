/*
 * Builds the node trees for the player cards and list rows of the PVP screen, and stores pointers
 * to the parts in the component that drives them. The friend and history rows start from one
 * shared template and then add their own parts, while the opponent card, rank row and reward row
 * are laid out directly. The builders receive no player data, so names, faces, flags and ships are
 * left without content here. Clicks on the player rows go to PlayerRow handlers.
 */
#include "scenes/lobby/lobby_layout.h"
#include "scenes/social/pvp_parts.h"
#include "social/pvp/player_rows.h"
#include "social/pvp/ranking_tab.h"

namespace corvallen {
namespace {

constexpr int kTextChallenge = 2555;
constexpr int kTextWinReward = 2556;

constexpr kit::Style kNickname = kit::kNumber.Sized(18).Left().Verbatim();
// The fight button and the repair plate of a list row share this x, so the plate lies over the
// button.
constexpr float kFightX = 172;
constexpr float kFriendButtonX = 110;

/// A round face with the country's flag at its foot.
template <class Row>
void AddFace(Row& row, Vec2 at, float diameter) {
    // Offsets and sizes scale with the diameter: at 56 the flag sits 16.8 right of and 22.4 below
    // the centre and measures about 26.3. Row is a template parameter since the rank row uses this
    // too and needs nothing but the two sprite fields.
    row.m_CharacterSprite = &kit::Picture(row, "Captain", at, "", Vec2(diameter));
    row.m_FlagSprite = &kit::Picture(row, "Flag", at + Vec2(0.3f, -0.4f) * diameter, "", Vec2(0.47f * diameter));
}

void AddFriendButton(PlayerRow& row, Vec2 at) {
    const auto button =
        kit::PictureButton(row, "AddFriend", at, "pvp_list_add").OnClick(row, &PlayerRow::OnClickAddFriendButton);
    row.m_AddFriendButton = &button.node;
    row.m_AddFriendSprite = &button.face;
}

// Both callers pass the same point as for the add button, so the two overlap. Neither is hidden
// here; the row's component holds both nodes and can switch between them.
void AddRemoveButton(PVPUI_UserInfoObject& row, Vec2 at) {
    row.m_RemoveFriendButton = &kit::MenuButton(row, "RemoveFriend", at, "icon_trash", kit::kNoText, 46)
                                    .OnClick(row, &PlayerRow::OnClickRemoveFriendButton)
                                    .node;
}

// The icon and the time are children of the plate, so switching the node kept in m_FixButton takes
// them along.
void AddRepairPlate(PlayerRow& row, Vec2 at) {
    Sprite& plate = kit::Panel(row, "Repair", at, {66, 60}, kit::kSmoke);
    kit::Picture(plate, "Icon", {0, 11}, "icon_repair", {30, 30});
    row.m_FixTimeLabel = &kit::Text(plate, "Time", {0, -16}, kit::kOnWood.Sized(15).Within(58));
    row.m_FixButton = &plate.GetNode();
}

/// Leaves the place beneath the nickname to the caller.
template <class Row>
Row& BuildPlayerRow(kit::Parent list, std::string name) {
    // Placement is left to the list, hence the zero position. The row spans x from -218 to 218,
    // and its parts must share that width: face, ship, nickname, friend button, fight button.
    auto& row = kit::Panel(list, std::move(name), {0, 0}, kPVPRowSize, kit::kIndigo).GetNode().Add<Row>();
    AddFace(row, {-176, 2}, 56);
    row.m_ShipSprite = &kit::Picture(row, "Ship", {-105, 10}, "", {62, 50});
    row.m_ShipLevelLabel = &kit::Text(row, "Level", {-105, -24}, kit::kOnWood.Sized(14).Within(68));
    row.m_NickNameLabel = &kit::Text(row, "Nickname", {-62, 17}, kNickname.Within(142));
    AddFriendButton(row, {kFriendButtonX, 0});
    row.m_FightButton = &kit::PictureButton(row, "Fight", {kFightX, 0}, "pvp_list_pvp_button")
                             .OnClick(row, &PlayerRow::OnClickFightButton)
                             .node;
    AddRepairPlate(row, {kFightX, 0});
    return row;
}

}  // namespace

PVPUI_UserInfoObject& BuildOpponentCard(kit::Parent parent, std::string name, Vec2 at) {
    Sprite& board = kit::Panel(parent, std::move(name), at, kOpponentCardSize, kit::kIndigo);
    auto& card = board.GetNode().Add<PVPUI_UserInfoObject>();
    Sprite& sea = BuildSeaWindow(card, {-119, 0}, {170, 160});
    card.m_ShipSprite = &kit::Picture(sea, "Ship", {0, 8}, "", {152, 128});
    kit::Bob(*card.m_ShipSprite);
    card.m_ShipLevelLabel = &kit::Text(sea, "Level", {0, -62}, kit::kNumber.Sized(20).Within(150));

    AddFace(card, {4, 50}, 56);
    card.m_NickNameLabel = &kit::Text(card, "Nickname", {44, 50}, kNickname.Sized(22).Within(158));
    kit::Caption(card, "RewardTitle", {-22, -2}, kit::kOnWood.Sized(16).Left().Within(96), kTextWinReward);
    card.m_RewardLabel = &kit::Amount(card, "Reward", {143, -2}, "icon_gold", 118).label;

    // Two spots carry four controls: add and remove share kFriend, the fight button and the repair
    // plate share kFight.
    constexpr Vec2 kFight{118, -53};
    constexpr Vec2 kFriend{2, -53};
    AddFriendButton(card, kFriend);
    AddRemoveButton(card, kFriend);
    card.m_FightButton = &kit::Button(card, "Fight", kFight, kit::kPrimary.Sized({168, 54}), kTextChallenge)
                              .WithIcon("icon_battle")
                              .OnClick(card, &PlayerRow::OnClickFightButton)
                              .node;
    AddRepairPlate(card, kFight);
    return card;
}

PVPUI_UserInfoObject& BuildFriendRow(kit::Parent list, std::string name) {
    auto& row = BuildPlayerRow<PVPUI_UserInfoObject>(list, std::move(name));
    row.m_RewardLabel = &kit::Amount(row, "Reward", {-4, -15}, "icon_gold", 106).label;
    AddRemoveButton(row, {kFriendButtonX, 0});
    return row;
}

PVPUI_History_UserInfoObject& BuildHistoryRow(kit::Parent list, std::string name) {
    auto& row = BuildPlayerRow<PVPUI_History_UserInfoObject>(list, std::move(name));
    row.m_RevengeSprite = row.m_RevengeButton->Get<Sprite>();
    // Lifts the nickname from the template's y of 17 to 22, which makes room for the result tag
    // and the time beneath it.
    row.m_NickNameLabel->GetNode().SetLocalPosition({-62, 22, 0});
    row.m_FightTime = &kit::Text(row, "When", {-62, -24}, kit::kOnWood.Sized(12).Left().Within(142));
    // A button's face at half its size serves as the tag.
    row.m_ResultSprite = &kit::Panel(row, "Tag", {-27, -2}, {140, 48}, "button_jade");
    // Scaling turns 140 by 48 into 70 by 24, so the tag runs from x -62 to 8 and lines up with the
    // nickname's left edge. The result text is a child of the row, not of the tag, and so keeps
    // its full size.
    row.m_ResultSprite->SetScale(Vec2(0.5f));
    row.m_ResultLabel = &kit::Text(row, "Result", {-27, -1}, kit::kOnWood.Sized(14).Within(60));
    return row;
}

PVPUI_Rank_InfoObject& BuildRankRow(kit::Parent list, std::string name) {
    constexpr float kRankX = -180;
    Sprite& paper = kit::ListRow(list, std::move(name), {0, 0}, kPVPRowSize);
    auto& row = paper.GetNode().Add<PVPUI_Rank_InfoObject>();
    row.m_BackgroundSprite = &paper;
    // Medal and number share one spot; the row's component gets both, and no choice between them
    // is made here.
    row.m_RankSprite = &kit::Picture(row, "Medal", {kRankX, 0});
    row.m_RankLabel = &kit::Text(row, "Rank", {kRankX, 0}, kit::kTitleOnPaper.Within(52));
    AddFace(row, {-120, 2}, 56);
    row.m_NickNameLabel = &kit::Text(row, "Nickname", {-78, 17}, kit::kOnPaper.Heavy().Left().Verbatim().Within(176));
    Sprite& pill = kit::Panel(row, "Ship", {11, -15}, {182, 28}, "price_tag");
    row.m_ShipLabel = &kit::Text(pill, "Label", {0, 0}, kit::kOnWood.Sized(14).Within(164));
    row.m_RateLabel = &kit::Text(row, "Record", {204, 0}, kit::kOnPaper.Heavy().Right().Within(94));
    return row;
}

PVPUI_Rank_RewardObject& BuildRewardRow(kit::Parent list, std::string name) {
    Sprite& board = kit::Panel(list, std::move(name), {0, 0}, kPVPRowSize, kit::kIndigo);
    auto& row = board.GetNode().Add<PVPUI_Rank_RewardObject>();
    row.m_WinLabel = &kit::Text(row, "Wins", {-142, 0}, kit::kNumber.Sized(28).Within(116));
    row.m_RewardSprite = &kit::Picture(row, "Picture", {-32, 0});
    row.m_RewardLabel = &kit::Text(row, "Reward", {16, 0}, kit::kOnWood.Sized(21).Left().Verbatim().Within(184));
    return row;
}

}  // namespace corvallen
