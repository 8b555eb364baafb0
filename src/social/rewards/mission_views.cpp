/*
 * Fills the rows of the mission list and the popup that shows a paid reward. A loaded row
 * remembers its slot number, looks that mission up in the player's data, takes the name,
 * explanation and reward from the mission table, and then shows either the progress or the reward
 * button. A press of that button only reports the row and its slot to the delegate; nothing is
 * paid here. A row can also be filled as a new mission from an index and a grade, and both ways
 * share the helpers for texts and reward.
 */
#include "social/rewards/mission_views.h"

#include <algorithm>

#include "data/game_mission_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_texts.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

// A crystal reward reads text 171, a gold reward text 172 and a mission counted within one battle text 173: the ids
// that the alert box reads for its purchase, torpedo-refill and recharge-time messages. The text table holds one set
// of words for both, and the row shows what it holds there, as the battle's mission rows do.
constexpr int kTextPurchased = 171;
constexpr int kTextRefillTorpedoes = 172;
constexpr int kTextRechargeTime = 173;

constexpr int kGold = 1;
constexpr int kCrystals = 2;
/// Of the reward picture's own size.
constexpr float kRewardScale = 0.5f;
/// The mission types whose count adds up over battles.
constexpr int kCumulativeTypes[] = {12, 22, 32, 42, 62};

// The type decides which text appears. Type 12 with 3 of 10 done reads 3/10 between the bracketed
// codes; type 13 is not in the list, so it gets text 173 and its counts are not shown.
std::string ProgressText(const GameMissionData& mission) {
    if (std::ranges::count(kCumulativeTypes, mission.MissionType.Get()) == 0) return Text(kTextRechargeTime);
    return fmt::format("[ffffff]{}[ffffff]/[d3a8d3]{}", GroupedOrZero(mission.CumulativeNumber),
                       GroupedOrZero(mission.MissionCondition));
}

}  // namespace

void MissionPopupViewListBoxObject::InitLoadMissionPopupViewListBoxObject() {
    // These parts depend on the state of the mission, so they stay hidden until one of the display
    // methods has decided which of them belong on the row.
    for (Node* part : {&m_ProgressLabel->GetNode(), m_ProgressBackground, m_RewardButton, m_NewMark}) {
        part->SetActive(false);
    }
}

void MissionPopupViewListBoxObject::LoadMissionPopupViewListBoxObject(int missionGradeType) {
    _missionGradeType = missionGradeType;
    SetMissionPopupViewListBoxObject();
}

void MissionPopupViewListBoxObject::SetMissionPopupViewListBoxObject() {
    // Without either manager the row keeps what it showed. The slot number is already stored by
    // then, so calling this method again later fills the row without another load.
    if (Managers::UserData() == nullptr || Managers::GameMissionData() == nullptr) return;
    const UserDataManager& player = *Managers::UserData();
    const GameMissionDataManager& table = *Managers::GameMissionData();
    const GameMissionData mission = player.GetGameMissionData(_missionGradeType);
    // A name or message that the table lacks in the player's language becomes an empty label, not
    // a skipped row.
    DisplayMissionListBox(mission, table.GetMissionName(mission.IndexNumber, player.LanguageCode).value_or(""),
                          table.GetMissionMessage(mission.IndexNumber, player.LanguageCode).value_or(""),
                          table.GetMissionInfoData(mission.IndexNumber, mission.GradeInfo));
}

void MissionPopupViewListBoxObject::DisplayMissionListBox(const GameMissionData& mission, std::string_view name,
                                                          std::string_view explanation, const MissionInfoData& reward) {
    m_NewMark->SetActive(false);
    Describe(name, explanation);
    // Rows are filled again and again, so each branch sets both sides: a row that last showed the
    // button must lose it when its slot holds an unfinished mission.
    if (mission.IsAttain) {
        m_ProgressLabel->SetActive(false);
        m_ProgressBackground->SetActive(false);
        m_RewardButton->SetActive(true);
    } else {
        m_RewardButton->SetActive(false);
        m_ProgressBackground->SetActive(true);
        m_ProgressLabel->SetActive(true);
        m_ProgressLabel->SetText(ProgressText(mission));
    }
    ShowReward(reward);
}

void MissionPopupViewListBoxObject::DisplayNewMissionListBox(int indexNumber, int grade, std::string_view name,
                                                             std::string_view explanation) {
    // The progress background stays without its label, since a new mission has no count to show
    // yet. The stored slot number is left alone: the reward button would still report the slot of
    // the last load, but it is hidden here.
    m_ProgressBackground->SetActive(true);
    m_NewMark->SetActive(true);
    m_ProgressLabel->SetActive(false);
    m_RewardButton->SetActive(false);
    Describe(name, explanation);
    ShowReward(Managers::GameMissionData()->GetMissionInfoData(indexNumber, grade));
}

void MissionPopupViewListBoxObject::Describe(std::string_view name, std::string_view explanation) {
    m_TitleLabel->SetText(name);
    m_ExplainLabel->SetText(explanation);
}

void MissionPopupViewListBoxObject::ShowReward(const MissionInfoData& reward) {
    const bool gold = reward.CompensationType == kGold;
    if (!gold && reward.CompensationType != kCrystals) return;
    m_RewardSprite->SetSprite(gold ? "pop_img_gold2" : "pop_img_crystal1");
    // Has to follow SetSprite, because the natural size is that of the current picture. The scale
    // then halves it, so a picture of 100 by 80 shows as 50 by 40.
    m_RewardSprite->UseNaturalSize();
    m_RewardSprite->SetScale(Vec2(kRewardScale));
    m_RewardLabel->SetText(
        Text(gold ? kTextRefillTorpedoes : kTextPurchased, GroupedOrZero(reward.CompensationNumber)));
}

void MissionPopupViewListBoxObject::OnClickMissionRewardButton() {
    PlayButtonFX();
    MissionPopupViewListBoxObjectDelegate(*this, _missionGradeType);
}

void MissionRewardPopupView::LoadMissionRewardPopupView(int compensationType, int compensationNumber) {
    PlayFX(FX_SOUND::FX_Etc_Gain);
    SetActive(true);
    m_RewardTextLabel->SetText(
        Constant::MissionRewardPopupViewRewardTextLabelString(Managers::UserData()->LanguageCode));
    // Another type keeps the earlier picture, yet the amount below is written all the same;
    // ShowReward in the row skips both.
    if (compensationType == kGold) m_RewardSprite->SetSprite("item_gold_B");
    if (compensationType == kCrystals) m_RewardSprite->SetSprite("item_TopCrystal_B");
    m_ValueLabel->SetText(Grouped(compensationNumber));
}

void MissionRewardPopupView::OnClickRewardOkButton() {
    PlayButtonFX();
    RemoveMissionRewardPopupView();
}

}  // namespace corvallen
