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

/// One message of the inbox, as the server lists it. The code and count are decimal texts, read as numbers where they
/// are used; one that is no number reads as 0.
struct GetMessageListDataStruct {
    Scrambled<std::string> MsgSeq;
    std::string SenderId;
    std::string SenderNickname;
    std::string MessageTitle;
    Scrambled<std::string> ItemCode;  // "0" for a message without a gift.
    Scrambled<std::string> ItemCount;

    int Code() const;
    int Count() const;
    bool HasGift() const { return Code() != 0; }
    Gift GetGift() const { return {Code(), Count()}; }

    static std::vector<GetMessageListDataStruct> ListFromJson(std::string_view text);
};

/// The row of one message.
class InboxListCell : public Component {
public:
    /// What the row reports: its receive button was pressed.
    static constexpr int kReceivePressed = 100;

    Sprite* m_Icon = nullptr;
    Label* m_MessageLabel = nullptr;
    Node* m_ReceiveButton = nullptr;
    Label* m_ReceiveLabel = nullptr;
    Slot<InboxListCell&, int> InboxListCellDelegate;

    void OnCreate() override;
    void InitLoadInboxListCell(const GetMessageListDataStruct& message);
    const GetMessageListDataStruct& Message() const { return m_Message; }
    void OnClickPresentReceiveButton();

private:
    GetMessageListDataStruct m_Message;
};

/// Makes a row for each message, destroys them, and passes on what they report.
class InboxListGrid : public Component {
public:
    Template<InboxListCell> m_CellTemplate;
    /// Lays the rows out.
    Grid* m_Grid = nullptr;
    Slot<InboxListGrid&, InboxListCell&, int> InboxListGridDelegate;

    void InitLoadInboxListGrid(const std::vector<GetMessageListDataStruct>& messages);
    void DeleteInboxListCell(InboxListCell& cell);
    /// With `_receiveall` the messages without a gift stay.
    void DeleteAllInboxListGrid(bool _receiveall);
    const std::vector<InboxListCell*>& Cells() const { return _inboxListCellList; }

private:
    std::vector<InboxListCell*> _inboxListCellList;
};

/// The inbox's scrolling list around its grid of rows.
class InboxListPanel : public Component {
public:
    InboxListGrid* m_InboxListGrid = nullptr;
    ScrollView* m_ScrollView = nullptr;
    Slot<InboxListPanel&, InboxListGrid&, InboxListCell&, int> InboxListPanelDelegate;

    void OnCreate() override;
    void LoadInboxListPanel(const std::vector<GetMessageListDataStruct>& messages);
    void DeleteInboxListCell(InboxListCell& cell) { m_InboxListGrid->DeleteInboxListCell(cell); }
    void DeleteAllInboxListGrid(bool _receiveall) { m_InboxListGrid->DeleteAllInboxListGrid(_receiveall); }
    const std::vector<InboxListCell*>& Cells() const { return m_InboxListGrid->Cells(); }
};

}  // namespace corvallen
