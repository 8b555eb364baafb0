/*
 * Fills the rows that show one mission each. The caller passes the mission's state to a Display
 * method, which sets the texts and switches nodes on or off; the rows keep no copy of that state.
 * Both kinds share the name, explanation and progress label of the base class. The row with a
 * reward also looks up the compensation by index number and grade, which the pause row ignores.
 * Claiming is switched separately, after the row has been displayed.
 */
#include "battle/hud/mission_rows.h"

#include <algorithm>

#include "data/game_mission_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_texts.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

// A crystal reward reads text 171 and a gold reward text 172, the ids that the alert box reads for its purchase and
// torpedo-refill messages: the text table holds one set of words for both, and the row shows what it holds there.
constexpr int kTextPurchased = 171;
constexpr int kTextRefillTorpedoes = 172;

// Values of CompensationType. DisplayReward leaves the row's picture and label as they were for
// any other value.
constexpr int kGoldCompensation = 1;
constexpr int kCrystalCompensation = 2;
/// Of the reward picture's own size.
constexpr float kRewardScale = 0.5f;

/// The missions whose progress adds up over battles.
bool IsCounted(int missionType) {
    // The same numbers as the types that MissionProgress advances through Add. For an open mission
    // of another type, the reward row shows the failure text and the pause row hides its progress.
    constexpr int kCountedTypes[] = {12, 22, 32, 42, 62};
    return std::ranges::count(kCountedTypes, missionType) > 0;
}

std::string ProgressText(int reached, int target) {
    return fmt::format("[ffffff]{}[ffffff]/[d3a8d3]{}", GroupedOrZero(reached), GroupedOrZero(target));
}

// The player's language code picks the words, with "En" standing in while there is no player data.
std::string FailureText() {
    const UserDataManager* player = Managers::UserData();
    return Constant::COLOR_WHITE + Constant::MissionFailureTextLabelString(player ? player->LanguageCode : "En");
}

}  // namespace

void MissionRow::Describe(std::string_view name, std::string_view explanation) {
    _missionListBoxTitleLabelObject->SetText(name);
    _missionListBoxExplainLabelObject->SetText(explanation);
}

void MissionRow::ShowProgress(bool shown) {
    _cumulativeLabelBackgroundSpriteObject->SetActive(shown);
    _cumulativeLabelObject->SetActive(shown);
}

// The base call hides the progress text. The button and the new mark stay hidden as well until a
// Display method decides about them.
void MissionGameUIListBoxObject::OnCreate() {
    MissionRow::OnCreate();
    _missionRewardButton->SetActive(false);
    _missionListBoxNewSpriteObject->SetActive(false);
}

void MissionGameUIListBoxObject::DisplayMissionListBox(int indexNumber, int missionType, int gradeInfo,
                                                       int missionCondition, int cumulativeNumber, bool isAttain,
                                                       std::string_view missionName, std::string_view missionExplain) {
    // A row that showed a new mission before may be filled again here, so its mark has to go.
    _missionListBoxNewSpriteObject->SetActive(false);
    Describe(missionName, missionExplain);
    ShowProgress(!isAttain);
    _missionRewardButton->SetActive(isAttain);
    if (!isAttain) {
        // An open mission of type 12 with 300 of 1000 shows both figures, while one of type 11
        // shows the failure text. An attained mission skips this, since its progress label is
        // hidden and the button stands in for it.
        _cumulativeLabelObject->SetText(IsCounted(missionType) ? ProgressText(cumulativeNumber, missionCondition)
                                                               : FailureText());
    }
    DisplayReward(indexNumber, gradeInfo);
}

void MissionGameUIListBoxObject::DisplayNewMissionListBox(int indexNumber, int grade, std::string_view missionName,
                                                          std::string_view missionExplain) {
    // ShowProgress would switch both nodes alike, but here the background stays without its label,
    // so each is set on its own.
    _cumulativeLabelBackgroundSpriteObject->SetActive(true);
    _cumulativeLabelObject->SetActive(false);
    _missionListBoxNewSpriteObject->SetActive(true);
    _missionRewardButton->SetActive(false);
    Describe(missionName, missionExplain);
    DisplayReward(indexNumber, grade);
}

void MissionGameUIListBoxObject::SetClaimable(bool claimable) {
    // Only a button that is switched on itself takes the change, so the row must be displayed as
    // attained before this has an effect.
    if (_missionRewardButton->IsActiveSelf()) _missionRewardButton->SetInteractable(claimable);
}

void MissionGameUIListBoxObject::DisplayReward(int indexNumber, int grade) {
    const MissionInfoData mission = Managers::GameMissionData()->GetMissionInfoData(indexNumber, grade);
    const bool crystals = mission.CompensationType == kCrystalCompensation;
    if (!crystals && mission.CompensationType != kGoldCompensation) return;

    m_MissionRewardImage->SetSprite(crystals ? "pop_img_crystal1" : "pop_img_gold2");
    // The size is taken after the sprite is set, so that the scale applies to the new picture and
    // not to the one before.
    m_MissionRewardImage->UseNaturalSize();
    m_MissionRewardImage->SetScale(Vec2(kRewardScale));
    const std::string amount = GroupedOrZero(mission.CompensationNumber);
    m_MissionRewardLabel->SetText(Text(crystals ? kTextPurchased : kTextRefillTorpedoes, amount));
}

void PauseGameUIListBoxObject::DisplayMissionListBox(int /*indexNumber*/, int missionType, int /*gradeInfo*/,
                                                     int missionCondition, int cumulativeNumber, bool isAttain,
                                                     std::string_view missionName, std::string_view missionExplain) {
    Describe(missionName, missionExplain);
    // Switched on first, so that the two branches with a text need only set it. The last branch
    // hides the label and background again.
    ShowProgress(true);
    if (isAttain) {
        _cumulativeLabelObject->SetText("[ffffff]Complete");
    } else if (IsCounted(missionType)) {
        _cumulativeLabelObject->SetText(ProgressText(cumulativeNumber, missionCondition));
    } else {
        ShowProgress(false);
    }
}

}  // namespace corvallen
