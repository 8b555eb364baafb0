/*
 * Reads the attendance offer out of a login's extension, shows its seven days and grants today's
 * reward on confirmation. Show_AttendPopupView fills the days and puts today's gift in m_Reward;
 * OnClickButton_Confirm takes it from there, grants it and starts the save, whose answer arrives
 * in OnSaved. An empty m_Reward means that there is nothing left to grant.
 */
#include "social/rewards/attend_popup_view.h"

#include "engine/anim/tween.h"
#include "engine/json/json.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTextAttendTitle = 42;
constexpr int kNoBestScore = 0;

}  // namespace

std::optional<Attendance> Attendance::FromExtension(std::string_view extension) {
    const Json attend = Json::ParseOrNull(extension)["attend"];
    const auto& items = attend["items"].Items();
    Attendance week;
    // A day that is missing or not a number becomes -1, which the range check below refuses.
    week.today = attend["day"].ToInt().value_or(-1);
    // Days run from 0 to 6. More than seven items are accepted, and those after the seventh are
    // ignored.
    if (attend["set_index"].AsText().empty() || week.today < 0 || week.today >= kDays || items.size() < kDays) {
        return std::nullopt;
    }
    for (int day = 0; day < kDays; ++day) {
        const auto code = items[day]["item_code"].ToInt();
        const auto count = items[day]["count"].ToInt();
        // One unreadable day voids the whole week. The test is for a missing value, not for zero:
        // a count of 0 passes here and is refused later by GrantSupplies.
        if (!code || !count) return std::nullopt;
        week.rewards[day] = {*code, *count};
    }
    return week;
}

void AttendPopupViewObject::Init(int _day, int _itemcode, int _amount, State _showstate) {
    m_DaySprite->SetSprite(ImageResourceManager::GetAttendDayImageName(_day));
    m_ItemSprite->SetSpriteIfKnown(ImageResourceManager::GetAttendPresentImageName(_itemcode));
    m_AmountLabel->SetText(COLOR_ATTEND_ITEMNAMELABEL + Grouped(_amount));
    // Earlier days and today carry the check; today's is also marked and animated.
    m_CheckSprite->SetActive(_showstate != State::Later);
    m_TodayMark->SetActive(_showstate == State::Today);
    if (_showstate == State::Today) m_CheckAnimation->Restart();
}

void AttendPopupView::OnCreate() {
    m_TitleLabel->SetText(COLOR_ATTEND_TITLE + Text(kTextAttendTitle));
}

bool AttendPopupView::Show_AttendPopupView(std::string_view extension) {
    const auto week = Attendance::FromExtension(extension);
    // A refused offer also hides a popup that was still open from before.
    SetActive(week.has_value());
    if (!week) return false;

    // Parsed again for the texts, which Attendance does not keep. The offer has passed its checks
    // by now, so the seven items read below exist.
    const Json attend = Json::ParseOrNull(extension)["attend"];
    strSet_index = attend["set_index"].AsText();
    strDay = attend["day"].AsText();
    strIs_init = attend["is_init"].AsText();
    intDay = week->today;

    using State = AttendPopupViewObject::State;
    for (int day = 0; day < Attendance::kDays; ++day) {
        const Json& item = attend["items"].Items()[day];
        array_Stritem_code[day] = item["item_code"].AsText();
        array_Stritem_count[day] = item["count"].AsText();
        // With today at 2, days 0 and 1 are Earlier, 2 is Today and 3 to 6 are Later. Init gets
        // the day counted from 1.
        const State state = day > week->today ? State::Later : day == week->today ? State::Today : State::Earlier;
        AttendObjectList[day]->Init(day + 1, week->rewards[day].code, week->rewards[day].count, state);
    }
    m_Reward = week->rewards[week->today];
    return true;
}

void AttendPopupView::OnClickButton_Confirm() {
    // A second press while the save is under way finds no reward and does nothing, so the gift is
    // granted once.
    if (!m_Reward) return;
    PlayButtonFX();
    // The result is not used: a reward that cannot be granted still goes on to the save, and so to
    // OnSaved.
    SetUserData_AttendReward(*m_Reward);
    m_Reward.reset();

    UserDataManager& player = *Managers::UserData();
    player.UpdateSequence = player.NextUpdateSequence();
    DataStreamManager& stream = *Managers::DataStream();
    stream.Event_Delegate_DataStreamManager_SaveUserData.Set(*this, &AttendPopupView::OnSaved);
    stream.Network_SaveUserData_Input_3(player.GetUserDataStruct(), kNoBestScore, /*boolAttendMode_Input=*/true);
}

bool AttendPopupView::SetUserData_AttendReward(Gift gift) {
    bool granted = false;
    // GrantSupplies makes its own check of the count, so a listed code can still give false.
    switch (gift.code) {
        case VX730_ITEM_HEART:
        case VX730_ITEM_COIN:
        case VX730_ITEM_JEWEL:
        case VX730_ITEM_SHOUT:
        case VX730_ITEM_SINGIJEON:
        case VX730_ITEM_REVIVE: granted = GrantSupplies(gift); break;
        default: break;
    }
    UserDataManager& player = *Managers::UserData();
    player.SetUserDataStruct(player.GetUserDataStruct());
    return granted;
}

void AttendPopupView::OnSaved(int code, const std::string& /*extension*/) {
    // Codes other than these three are merged into the user-data error, which keeps the listener's
    // cases few.
    const bool hasOwnMeaning = code == NETWORK_RESULTCODE_OK || code == NETWORK_RESULTCODE_Error_Network ||
                               code == NETWORK_RESULTCODE_Error_UserSequence;
    Event_AttendPopupView_NetworkResult(hasOwnMeaning ? code : NETWORK_RESULTCODE_Error_UserData);
    // The lobby may be absent, and then there is no top bar to refresh.
    if (GameUIManager* lobby = GameUIManager::Instance()) lobby->LoadGameGoldAndGameJewelInfo();
    Hide_AttendPopupView();
    Confirmed();
    Managers::DataStream()->Event_Delegate_DataStreamManager_SaveUserData.Clear();
}

void AttendPopupView::OnClickButton_Close() {
    PlayButtonFX();
    Hide_AttendPopupView();
    // Reports OK although nothing was saved, so the listener cannot tell closing from a successful
    // save by the code.
    Event_AttendPopupView_NetworkResult(NETWORK_RESULTCODE_OK);
}

bool AttendPopupView::OnEscapePress() {
    if (!IsActiveSelf()) return false;
    // The key counts as taken even when the reward is already gone and the confirmation does
    // nothing.
    OnClickButton_Confirm();
    return true;
}

}  // namespace corvallen
