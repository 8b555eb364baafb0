#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Button;
class Label;
class PictureView;

/// The row of a friend's message.
class FriendMessageCell : public Component {
public:
    PictureView* m_PlayerImage = nullptr;
    Label* m_TextLabel = nullptr;
    Slot<FriendMessageCell&> FriendMessageCellButtonDelegate;

    void OnClickReceiveButton() { FriendMessageCellButtonDelegate(*this); }
    void Network_DownloadImage_Profile(std::string imageUrl);
};

/// The inbox's page for messages from friends. The server carries none yet, so nothing fills the list.
class FriendMessagePanel : public Component {
public:
    Button* m_ReceiveMessageButton = nullptr;
    Node* m_NoMessageText = nullptr;
    std::vector<FriendMessageCell*> m_FriendMessageCellList;

    void UpdatePanel();
};

}  // namespace corvallen
