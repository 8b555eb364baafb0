#include "social/inbox/friend_message_panel.h"

#include "engine/ui/button.h"
#include "foundation/images/image_resource_manager.h"

namespace corvallen {

void FriendMessageCell::Network_DownloadImage_Profile(std::string imageUrl) {
    ImageResourceManager::Instance()->AddQueue(std::move(imageUrl), m_PlayerImage);
}

void FriendMessagePanel::UpdatePanel() {
    m_NoMessageText->SetActive(m_FriendMessageCellList.empty());
    m_ReceiveMessageButton->SetInteractable(!m_FriendMessageCellList.empty());
}

}  // namespace corvallen
