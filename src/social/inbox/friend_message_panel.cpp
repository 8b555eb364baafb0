/*
 * Reports presses on friend-message rows and asks the inbox popup to refresh itself, whether one
 * row or all of them are to be received. The panel's note and button depend solely on whether its
 * row list is empty, so UpdatePanel has to be called after that list changes.
 */
#include "social/inbox/friend_message_panel.h"

#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/images/image_resource_manager.h"
#include "social/inbox/inbox_popup_view.h"

namespace corvallen {

void FriendMessageCell::OnClickReceiveButton() {
    PlayButtonFX();
    FriendMessageCellButtonDelegate(*this);
}

void FriendMessageCell::Network_DownloadImage_Profile(std::string imageUrl) {
    ImageResourceManager::Instance()->AddQueue(std::move(imageUrl), m_PlayerImage);
}

void FriendMessagePanel::UpdatePanel() {
    m_NoMessageText->SetActive(m_FriendMessageCellList.empty());
    m_ReceiveMessageButton->SetInteractable(!m_FriendMessageCellList.empty());
}

void FriendMessagePanel::FriendMessageCellDelegate(FriendMessageCell& /*cell*/) {
    if (m_InboxPopupView) m_InboxPopupView->UpdateNewMessage();
}

void FriendMessagePanel::OnClickReceiveAllMessageButton() {
    PlayButtonFX();
    if (m_InboxPopupView) m_InboxPopupView->UpdateNewMessage();
}

}  // namespace corvallen
