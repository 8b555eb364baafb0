#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Button;
class Grid;
class InboxPopupView;
class Label;
class PictureView;

/// The row of a friend's message.
class FriendMessageCell : public Component {
public:
    PictureView* m_PlayerImage = nullptr;
    Label* m_TextLabel = nullptr;
    Slot<FriendMessageCell&> FriendMessageCellButtonDelegate;

    void OnClickReceiveButton();
    void Network_DownloadImage_Profile(std::string imageUrl);
};

/// The inbox's page for messages from friends. The server carries none yet, so nothing fills the list.
class FriendMessagePanel : public Component {
public:
    /// May be null.
    InboxPopupView* m_InboxPopupView = nullptr;
    Template<FriendMessageCell> m_FriendMessageObject;
    Button* m_ReceiveMessageButton = nullptr;
    Node* m_NoMessageText = nullptr;
    Grid* m_Grid = nullptr;
    std::vector<FriendMessageCell*> m_FriendMessageCellList;

    /// Nothing to do until there are messages.
    void Init(InboxPopupView& /*view*/) {}
    void UpdatePanel();
    /// A row's receive button.
    void FriendMessageCellDelegate(FriendMessageCell& cell);
    void OnClickReceiveAllMessageButton();
};

}  // namespace corvallen
