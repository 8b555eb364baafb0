#include "social/pvp/ranking_tab.h"

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_colors.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "online/pvp/pvp_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "social/pvp/pvp_ui.h"

namespace corvallen {
namespace {

using Images = ImageResourceManager;

constexpr int kTextRankingTitle = 257;
constexpr int kTextRewards = 258;
constexpr int kTextRewardsDescription = 259;
constexpr int kTextWorldRank = 266;
constexpr int kTextFriendRank = 267;
constexpr std::string_view kRewardsTag = "[7c3500]";
constexpr int kTextWins = 248;
constexpr int kTextLosses = 249;

constexpr int kLastMedalRank = 3;
constexpr int kLastNumberedRank = 999;

const std::vector<UserPVPRankInfoData>& Ranking(bool world) {
    const PVPDataManager& store = *PVPDataManager::Instance();
    return world ? store.m_WorldRankList : store.m_FriendRankList;
}

}  // namespace

void PVPUI_Rank_InfoObject::InitUI(bool _ismine, int _rank, const std::string& _nickname, int _characterindex,
                                   int _shipindex, int _shiplevel, int _win, int _lose, const std::string& _country) {
    m_BackgroundSprite->SetSprite(_ismine ? "pvp_rank_myranking_list_bg" : "pvp_list_bg");
    m_FlagSprite->SetSpriteIfKnown(Images::GetFlagSpriteName(_country));
    m_CharacterSprite->SetSpriteIfKnown(Images::GetWorldRankingCharacterImage(std::to_string(_characterindex)));
    m_NickNameLabel->SetText(_nickname);
    ShowRank(_rank);

    const ShipDescriptionInfo ship = Managers::GameBalanceData()->GetShipDescriptionInfo(_shipindex);
    // A ship that this game's balance does not know names no text, and its row would read the table's "null" words.
    const std::string shipName = ship.ShipIndex != 0 ? Text(ship.ShipNameTextIndex) : "";
    m_ShipLabel->SetText(fmt::format("[f8c751]{} LV. {}", shipName, _shiplevel));
    // The record runs wins, their word, losses, their word, with nothing between. The two words are the battle result's
    // too, which puts a blank of its own between the counts; so the table keeps them bare and this row adds none.
    m_RateLabel->SetText(GroupedOrZero(_win) + Text(kTextWins) + GroupedOrZero(_lose) + Text(kTextLosses));
}

void PVPUI_Rank_InfoObject::ShowRank(int rank) {
    const bool medal = rank >= 1 && rank <= kLastMedalRank;
    m_RankSprite->SetActive(medal);
    m_RankLabel->SetActive(!medal);
    if (medal) {
        m_RankSprite->SetSprite(Images::GetPVPRankImage(rank));
        return m_RankSprite->UseNaturalSize();
    }
    m_RankLabel->SetText(rank <= kLastNumberedRank ? std::to_string(rank) : "999+");
}

void PVPUI_Rank_RewardObject::InitUI(const std::string& _wintext, int _imageindex, const std::string& _rewardtext) {
    m_WinLabel->SetText(_wintext);
    m_RewardSprite->SetSpriteIfKnown(Images::GetPVPRankRewardImage(_imageindex));
    m_RewardSprite->UseNaturalSize();
    m_RewardLabel->SetText(_rewardtext);
}

void PVPUI_Rank_RewardDisplayer::Fill(Row& row, const PVPRewardData& tier, int) {
    row.InitUI(fmt::format("[{}]{}{}", tier.WinColor, tier.WinCount(), Text(kTextWins)), tier.ImageIndex(),
               tier.RewardString);
}

void PVPUI_RankingDisplay::OnClickSearchPlayer() {
    PlayButtonFX();
}

// An empty ranking is one still to come: after a failure it is not asked for again in this visit, and the spinner
// goes on turning over it.
void PVPUI_RankingDisplay::UpdateSpinner() {
    TurnSpinner(*m_LoadingSprite, m_LoadingCurFrame, m_LoadingUpdateframe, !m_Entries || m_Entries->empty());
}

void PVPUI_Rank_RewardDisplayer::OnClickCloseButton() {
    PlayButtonFX();
    GameUIManager::Instance()->m_PVPUI->m_PVPRankingUI->ShowRankUI();
}

void PVPUI_Rank_RewardDisplayer::InitUI() {
    InitList(PVPDataManager::Instance()->m_RewardList);
}

void PVPUI_Ranking::OnCreate() {
    m_TitleLabel->SetText(Constant::COLOR_SUBSHIP_SUBTITLE + Text(kTextRankingTitle));
    m_WorldRankingLabel->SetText(Text(kTextWorldRank));
    m_FriendRankingLabel->SetText(Text(kTextFriendRank));
    m_RewardDisplayer->m_TapLabel->SetText(std::string(kRewardsTag) + Text(kTextRewards));
    m_RewardDisplayer->m_DescriptionLabel->SetText(Constant::COLOR_GOLD + Text(kTextRewardsDescription));
}

void PVPUI_Ranking::ShowRanking(bool world) {
    m_ShowsWorld = world;
    m_WorldRankBlackImage->SetActive(!world);
    m_FriendRankBlackImage->SetActive(world);

    const auto request = [world] {
        if (world) return Managers::DataStream()->PVP_Request_WorldRank();
        Managers::DataStream()->PVP_Request_FriendRank();
    };
    // The PVP answers share one listener, that of the ranking asked for last, which may thus hear the other ranking's
    // answer, also after the player has gone back to that one. It shows its ranking only while that one is chosen, so
    // that one ranking's rows never stand beneath the other's header.
    const auto onLoaded = [this, world] {
        if (m_ShowsWorld == world) m_RankDisplayer->InitRankList(Ranking(world));
    };
    LazyList& ranking = world ? m_WorldRank : m_FriendRank;
    bool& requested = world ? m_WorldRankInitFlag : m_FriendRankInitFlag;
    if (!requested) ranking.Fetch(request, {*this, onLoaded});
    requested = true;
    m_RankDisplayer->InitRankList(Ranking(world));
}

void PVPUI_Ranking::ShowRankUI() {
    m_RankPage->SetActive(true);
    m_RewardPage->SetActive(false);
}

void PVPUI_Ranking::ShowRewardUI() {
    m_RankPage->SetActive(false);
    m_RewardPage->SetActive(true);
    m_RewardDisplayer->InitUI();
}

void PVPUI_Ranking::OnClickWorldRankButton() {
    PlayButtonFX();
    ShowWorldRank();
}

void PVPUI_Ranking::OnClickFriendRankButton() {
    PlayButtonFX();
    ShowFriendRank();
}

void PVPUI_Ranking::OnClickRewardButton() {
    PlayButtonFX();
    ShowRewardUI();
}

}  // namespace corvallen
