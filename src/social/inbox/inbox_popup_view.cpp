/*
 * Runs the inbox popup: it fetches the message list, receives one gift or all of them, and shows a
 * notice on success. Each request marks the popup busy, sets its answer handler and starts the
 * network routine; the handler updates messages and rows and then ends the busy state. Messages
 * live twice, in _getMessageListDataList and as copies in the rows, and both have to be updated
 * together. Gifts are granted here on the client after the server has answered OK, and the
 * player's data is then saved.
 */
#include "social/inbox/inbox_popup_view.h"

#include <algorithm>

#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "online/player/saturating.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "social/inbox/inbox_list.h"
#include "social/popup_states.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTextTitle = 79;
constexpr int kTextDescription = 80;
constexpr int kTextReceiveAll = 82;
constexpr int kTextReceived = 83;
constexpr int kTextOk = 147;
// Fifteen steps make a full turn, since 15 * 24 = 360.
constexpr float kSpinnerStepDegrees = -24;

}  // namespace

void PresentReceivePopupView::OnCreate() {
    m_OkLabel->SetText(COLOR_POPUP_BUTTON + Text(kTextOk));
}

void PresentReceivePopupView::LoadPresentReceivePopupView(int alertType) {
    SetActive(true);
    _alertType = alertType;
    if ((alertType == kOneGift || alertType == kAllGifts) && Managers::UserData()) {
        m_MessageLabel->SetText(COLOR_BLACK + Text(kTextReceived));
    }
}

void PresentReceivePopupView::OnClickPresentReceivePopupViewOkButton() {
    PlayButtonFX();
    RemovePresentReceivePopupView();
}

// Returns false when the notice is not showing, which lets InboxPopupView::OnEscapePress go on to
// close the inbox itself.
bool PresentReceivePopupView::OnEscapePress() {
    if (!IsActiveSelf()) return false;
    RemovePresentReceivePopupView();
    return true;
}

void InboxPopupView::OnCreate() {
    _getMessageListDataList.clear();
    m_ReceivedNotice->InitLoadPresentReceivePopupView();
    m_ListPanel->InboxListPanelDelegate.Set(*this, &InboxPopupView::InboxListPanelDelegate);
    m_TitleLabel->SetText(COLOR_MAIL_TITLE + Text(kTextTitle));
    m_DescriptionLabel->SetText(COLOR_MAIL_INFO + Text(kTextDescription));
    m_ReceiveAllLabel->SetText(COLOR_MAIL_RECEIVE_ALL + Text(kTextReceiveAll));
}

void InboxPopupView::OnFrame() {
    // Turns the spinner once every m_LoadingUpdateframe frames: with a value of 5, on frames 5, 10
    // and 15. The value must not be zero, as it is the divisor.
    if (++m_LoadingCurFrame % m_LoadingUpdateframe != 0) return;
    m_Spinner->SetLocalAngle(m_Spinner->LocalAngle() + kSpinnerStepDegrees);
}

void InboxPopupView::LoadInboxPopupView() {
    SetActive(true);
    SetInboxPopupView();
}

void InboxPopupView::SetInboxPopupView() {
    // Loading appends rows, so the old ones, with or without gifts, go first; otherwise reopening
    // the popup would list messages twice.
    m_ListPanel->DeleteAllInboxListGrid(false);
    m_Spinner->SetActive(false);
    SetBusy(true);
    DataStreamManager& stream = *Managers::DataStream();
    // The handler is set before the routine starts, so that an answer cannot arrive ahead of it.
    stream.Event_Delegate_DataStreamManager_GetMessageList.Set(*this, &InboxPopupView::OnListAnswer);
    StartRoutine(stream.Network_GetMessageList());
    m_Spinner->SetActive(true);
}

void InboxPopupView::OnListAnswer(const std::string& messages, int code) {
    if (code == NETWORK_RESULTCODE_OK) {
        // List and rows are filled before SetBusy(false), which reads both to decide on the
        // receive-all button and the empty note.
        _getMessageListDataList = GetMessageListDataStruct::ListFromJson(messages);
        m_ListPanel->LoadInboxListPanel(_getMessageListDataList);
    }
    SetBusy(false);
    m_Spinner->SetActive(false);
}

void InboxPopupView::RemoveInboxPopupView() {
    m_ReceivedNotice->RemovePresentReceivePopupView();
    SetActive(false);
    Removed();
}

void InboxPopupView::ShowPresentList() {
    Managers::UserData()->InboxMessageCountNew = 0;
}

// Besides switching the cover, this recomputes the button and the note from the current messages
// and rows, so it belongs after any change to them. The note stays hidden while busy, when an
// empty list only means that no answer has come. The button follows the gifts alone; its click
// handler tests IsBusy itself.
void InboxPopupView::SetBusy(bool busy) {
    m_Cover->SetActive(busy);
    m_ReceiveAllButton->SetInteractable(HasGifts());
    m_EmptyNote->SetActive(!busy && m_ListPanel->Cells().empty());
    InboxPopupViewDelegate(*this, busy ? PopupState::kBusy : PopupState::kIdle);
}

bool InboxPopupView::HasGifts() const {
    return std::ranges::any_of(_getMessageListDataList,
                               [](const GetMessageListDataStruct& message) { return message.HasGift(); });
}

void InboxPopupView::InboxListPanelDelegate(InboxListPanel& /*panel*/, InboxListGrid& /*grid*/, InboxListCell& cell,
                                            int state) {
    if (state == InboxListCell::kReceivePressed) Receive(cell);
}

void InboxPopupView::Receive(InboxListCell& cell) {
    // One request at a time: a second press before the answer would ask the server to open the
    // message again.
    if (IsBusy()) return;
    SetBusy(true);
    DataStreamManager& stream = *Managers::DataStream();
    stream.Event_Delegate_DataStreamManager_OpenMessage.Set(cell,
                                                            [this, &cell](int code) { OnReceiveAnswer(cell, code); });
    StartRoutine(stream.Network_OpenMessage(cell.Message().MsgSeq.Get()));
}

// A gift that grants nothing keeps its message, and is not saved for; its row goes all the same, and the notice shows.
void InboxPopupView::OnReceiveAnswer(InboxListCell& cell, int code) {
    if (code == NETWORK_RESULTCODE_OK) {
        const GetMessageListDataStruct message = cell.Message();
        int torpedoes = 0;
        // Grant only adds torpedoes to the sum; they reach the player through AddTorpedo below.
        // Other kinds of gift are handed over inside Grant.
        if (Grant(message.GetGift(), torpedoes)) {
            // A gift of no torpedoes adds none: adding caps the count, and would take away those held above the cap.
            if (torpedoes > 0) Managers::Torpedo()->AddTorpedo(torpedoes);
            RemoveMessage(message);
            if (message.GetGift().IsCurrency()) InboxPopupViewDelegate(*this, PopupState::kCurrencyChanged);
            if (Managers::DataStream() && Managers::UserData()) Managers::DataStream()->SaveQuietly();
        }
        // Destroys the row, so neither `cell` nor its message may be used from here on.
        m_ListPanel->DeleteInboxListCell(cell);
        m_ReceivedNotice->LoadPresentReceivePopupView(PresentReceivePopupView::kOneGift);
    }
    // Runs on failure as well, or the popup would stay covered. After the last row has gone, it
    // also brings up the empty note and disables the receive-all button.
    SetBusy(false);
    ShowBalances();
}

void InboxPopupView::RemoveMessage(const GetMessageListDataStruct& message) {
    // Compared by MsgSeq because the row holds a copy, not an element of this list. A message that
    // is not found leaves the list as it is.
    const auto found = std::ranges::find_if(_getMessageListDataList, [&](const GetMessageListDataStruct& held) {
        return held.MsgSeq.Get() == message.MsgSeq.Get();
    });
    if (found != _getMessageListDataList.end()) _getMessageListDataList.erase(found);
}

void InboxPopupView::OnClickInboxPopupViewAllReceiveButton() {
    // Without a list the server would open gifts that nobody grants.
    if (IsBusy() || !HasGifts()) return;
    PlayButtonFX();
    SetBusy(true);
    DataStreamManager& stream = *Managers::DataStream();
    stream.Event_Delegate_DataStreamManager_OpenAllMessage.Set(*this, &InboxPopupView::OnReceiveAllAnswer);
    StartRoutine(stream.Network_OpenAllMessage());
}

void InboxPopupView::OnReceiveAllAnswer(int code) {
    if (code == NETWORK_RESULTCODE_OK) {
        // Torpedoes are summed over all messages and added once: gifts of 5 and 3 lead to a single
        // AddTorpedo(8).
        int torpedoes = 0;
        for (const GetMessageListDataStruct& message : _getMessageListDataList) {
            // Grant stands first in the condition, so it runs for every message; the currency test
            // only decides whether the owner is told.
            if (Grant(message.GetGift(), torpedoes) && message.GetGift().IsCurrency()) {
                InboxPopupViewDelegate(*this, PopupState::kCurrencyChanged);
            }
        }
        // As for one gift: without torpedoes among the gifts the count is left as it is, above the cap too.
        if (torpedoes > 0) Managers::Torpedo()->AddTorpedo(torpedoes);
        // Uses the same HasGift test as DeleteAllInboxListGrid(true) applies to the rows, so
        // messages and rows stay in step and plain messages remain in both.
        std::erase_if(_getMessageListDataList,
                      [](const GetMessageListDataStruct& message) { return message.HasGift(); });
        m_ListPanel->DeleteAllInboxListGrid(true);
        Managers::DataStream()->SaveQuietly();
        m_ReceivedNotice->LoadPresentReceivePopupView(PresentReceivePopupView::kAllGifts);
    }
    SetBusy(false);
    ShowBalances();
}

void InboxPopupView::ShowBalances() {
    // The lobby may not exist, in which case there are no balances on show to refresh.
    if (GameUIManager* lobby = GameUIManager::Instance()) lobby->LoadGameGoldAndGameJewelInfo();
}

// Torpedoes are counted as the message gives them, received alone or all at once: counting one a message would
// take from the player the rest of what the message says it holds.
bool InboxPopupView::Grant(Gift gift, int& torpedoes) {
    // A negative count would take from the player.
    if (gift.count < 0) return false;
    UserDataManager& player = *Managers::UserData();
    switch (gift.code) {
        // The sum stops at the integer limit instead of overflowing, since several large gifts may
        // be added up before they are paid out.
        case VX730_ITEM_HEART: torpedoes = SaturatingAdd(torpedoes, gift.count); return true;
        case VX730_ITEM_JEWEL: player.SetGainJewel(gift.count); return true;
        case VX730_ITEM_COIN: player.SetPurchaseGold(gift.count); return true;
        case VX730_ITEM_SHOUT:
        case VX730_ITEM_SINGIJEON:
        case VX730_ITEM_REVIVE: player.SetPurchaseGameItem(gift.code, gift.count); return true;
        default: break;
    }
    // A character or ship that the balance does not know would be a record of nothing, or a flagship that cannot sail.
    if (gift.code >= VX730_ITEM_CHARACTER_STARTCODE && gift.code < VX730_ITEM_SUBSHIP_STARTCODE) return GrantGift(gift);
    return false;
}

void InboxPopupView::OnClickInboxPopupViewOkButton() {
    // Closing waits for the answer, because the handlers still work on this popup's rows and
    // notice.
    if (IsBusy()) return;
    PlayButtonFX();
    RemoveInboxPopupView();
    InboxPopupViewDelegate(*this, PopupState::kClosed);
}

bool InboxPopupView::OnEscapePress() {
    if (!IsActiveSelf()) return false;
    // Closes one layer per press: first the notice if it is open, then the inbox. While busy
    // nothing closes, yet the press still counts as handled, so it does not pass to whatever lies
    // beneath.
    if (!IsBusy() && !m_ReceivedNotice->OnEscapePress()) RemoveInboxPopupView();
    return true;
}

}  // namespace corvallen
