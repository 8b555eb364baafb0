#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/scrambled.h"
#include "social/rewards/gift.h"

namespace corvallen {

class Grid;
class Label;
class ScrollView;
class Sprite;

/// One message of the inbox.
struct GetMessageListDataStruct {
    Scrambled<std::string> MsgSeq;
    std::string MessageTitle;
    Scrambled<int> ItemCode;  // 0 for a message without a gift.
    Scrambled<int> ItemCount;

    bool HasGift() const { return ItemCode != 0; }
    Gift GetGift() const { return {ItemCode, ItemCount}; }

    /// A code or count that is no number reads as 0.
    static std::vector<GetMessageListDataStruct> ListFromJson(std::string_view text);
};

/// The row of one message.
class InboxListCell : public Component {
public:
    Sprite* m_Icon = nullptr;
    Label* m_MessageLabel = nullptr;
    Node* m_ReceiveButton = nullptr;
    Label* m_ReceiveLabel = nullptr;
    /// The receive button was pressed.
    Slot<InboxListCell&> InboxListCellDelegate;

    void InitLoadInboxListCell(const GetMessageListDataStruct& message);
    const GetMessageListDataStruct& Message() const { return m_Message; }
    void OnClickPresentReceiveButton();

private:
    GetMessageListDataStruct m_Message;
};

/// The inbox's scrolling list. It makes and destroys the rows, and passes on their presses.
class InboxListPanel : public Component {
public:
    Template<InboxListCell> m_CellTemplate;
    ScrollView* m_ScrollView = nullptr;
    Grid* m_Grid = nullptr;
    Slot<InboxListCell&> InboxListPanelDelegate;

    void LoadInboxListPanel(const std::vector<GetMessageListDataStruct>& messages);
    void DeleteInboxListCell(InboxListCell& cell);
    /// With `receiveAll` the messages without a gift stay.
    void DeleteAllInboxListGrid(bool receiveAll);
    const std::vector<InboxListCell*>& Cells() const { return _inboxListCellList; }

private:
    std::vector<InboxListCell*> _inboxListCellList;
};

}  // namespace corvallen
