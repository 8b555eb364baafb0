#include "social/inbox/inbox_popup_view.h"

#include <algorithm>

#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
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

}  // namespace

void PresentReceivePopupView::LoadPresentReceivePopupView(int alertType) {
    SetActive(true);
    m_OkLabel->SetText(COLOR_POPUP_BUTTON + Text(kTextOk));
    if (alertType == kOneGift || alertType == kAllGifts) m_MessageLabel->SetText(COLOR_BLACK + Text(kTextReceived));
}

void PresentReceivePopupView::OnClickPresentReceivePopupViewOkButton() {
    PlayButtonFX();
    RemovePresentReceivePopupView();
}

bool PresentReceivePopupView::OnEscapePress() {
    if (!IsActiveSelf()) return false;
    RemovePresentReceivePopupView();
    return true;
}

void InboxPopupView::OnCreate() {
    m_ReceivedNotice->InitLoadPresentReceivePopupView();
    m_ListPanel->InboxListPanelDelegate.Set(*this, &InboxPopupView::Receive);
    m_TitleLabel->SetText(COLOR_MAIL_TITLE + Text(kTextTitle));
    m_DescriptionLabel->SetText(COLOR_MAIL_INFO + Text(kTextDescription));
    m_ReceiveAllLabel->SetText(COLOR_MAIL_RECEIVE_ALL + Text(kTextReceiveAll));
}

void InboxPopupView::LoadInboxPopupView() {
    SetActive(true);
    SetInboxPopupView();
}

void InboxPopupView::SetInboxPopupView() {
    m_ListPanel->DeleteAllInboxListGrid(false);
    m_Spinner->SetActive(true);
    SetBusy(true);
    DataStreamManager& stream = *Managers::DataStream();
    stream.Event_Delegate_DataStreamManager_GetMessageList.Set(*this, &InboxPopupView::OnListAnswer);
    StartRoutine(stream.Network_GetMessageList());
}

void InboxPopupView::OnListAnswer(const std::string& messages, int code) {
    if (code == NETWORK_RESULTCODE_OK)
        m_ListPanel->LoadInboxListPanel(GetMessageListDataStruct::ListFromJson(messages));
    m_Spinner->SetActive(false);
    SetBusy(false);
}

void InboxPopupView::RemoveInboxPopupView() {
    m_ReceivedNotice->RemovePresentReceivePopupView();
    SetActive(false);
    Removed();
}

void InboxPopupView::ShowPresentList() {
    Managers::UserData()->InboxMessageCountNew = 0;
}

void InboxPopupView::SetBusy(bool busy) {
    m_Cover->SetActive(busy);
    m_ReceiveAllButton->SetInteractable(HasGifts());
    m_EmptyNote->SetActive(!busy && m_ListPanel->Cells().empty());
    InboxPopupViewDelegate(*this, busy ? PopupState::kBusy : PopupState::kIdle);
}

bool InboxPopupView::HasGifts() const {
    return std::ranges::any_of(m_ListPanel->Cells(),
                               [](const InboxListCell* cell) { return cell->Message().HasGift(); });
}

void InboxPopupView::Receive(InboxListCell& cell) {
    if (IsBusy()) return;
    SetBusy(true);
    DataStreamManager& stream = *Managers::DataStream();
    stream.Event_Delegate_DataStreamManager_OpenMessage.Set(cell,
                                                            [this, &cell](int code) { OnReceiveAnswer(cell, code); });
    StartRoutine(stream.Network_OpenMessage(cell.Message().MsgSeq.Get()));
}

void InboxPopupView::OnReceiveAnswer(InboxListCell& cell, int code) {
    if (code == NETWORK_RESULTCODE_OK) {
        if (Grant(cell.Message().GetGift())) {
            Managers::DataStream()->SaveQuietly();
            m_ReceivedNotice->LoadPresentReceivePopupView(PresentReceivePopupView::kOneGift);
        }
        m_ListPanel->DeleteInboxListCell(cell);
    }
    SetBusy(false);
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
        bool granted = false;
        for (const InboxListCell* cell : m_ListPanel->Cells()) granted |= Grant(cell->Message().GetGift());
        m_ListPanel->DeleteAllInboxListGrid(true);
        Managers::DataStream()->SaveQuietly();
        if (granted) m_ReceivedNotice->LoadPresentReceivePopupView(PresentReceivePopupView::kAllGifts);
    }
    SetBusy(false);
}

bool InboxPopupView::Grant(Gift gift) {
    if (!GrantGift(gift)) return false;
    if (gift.IsCurrency()) InboxPopupViewDelegate(*this, PopupState::kCurrencyChanged);
    return true;
}

void InboxPopupView::OnClickInboxPopupViewOkButton() {
    if (IsBusy()) return;
    PlayButtonFX();
    RemoveInboxPopupView();
    InboxPopupViewDelegate(*this, PopupState::kClosed);
}

bool InboxPopupView::OnEscapePress() {
    if (!IsActiveSelf()) return false;
    if (!IsBusy() && !m_ReceivedNotice->OnEscapePress()) RemoveInboxPopupView();
    return true;
}

}  // namespace corvallen
