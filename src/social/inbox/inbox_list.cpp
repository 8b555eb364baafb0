/*
 * Turns the server's message list into rows and carries a press on a row upwards. ListFromJson
 * parses the text, the panel hands the messages to its grid, and the grid creates one cell for
 * each. A press travels from cell to grid to panel through their delegates, each adding itself to
 * the arguments. The grid's vector of cell pointers has to match the live rows, so rows should be
 * destroyed through the grid.
 */
#include "social/inbox/inbox_list.h"

#include "engine/json/json.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_colors.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/text/text_manager.h"

namespace corvallen {
namespace {

constexpr int kTextReceive = 81;

// Code 0 means no gift and shows the mail icon. Supplies get a picture chosen by their code, and
// other gifts share one icon.
std::string IconOf(const GetMessageListDataStruct& message) {
    if (!message.HasGift()) return "icon_mail";
    return message.GetGift().IsSupplies() ? ImageResourceManager::GetAttendPresentImageName(message.Code())
                                          : "icon_gift";
}

}  // namespace

int GetMessageListDataStruct::Code() const {
    return ParseInt(ItemCode.Get()).value_or(0);
}

int GetMessageListDataStruct::Count() const {
    return ParseInt(ItemCount.Get()).value_or(0);
}

std::vector<GetMessageListDataStruct> GetMessageListDataStruct::ListFromJson(std::string_view text) {
    const Json list = Json::ParseOrNull(text);
    std::vector<GetMessageListDataStruct> messages;
    for (const Json& entry : list.Items()) {
        // The reference holds only until the next emplace_back, which may move the elements, so it
        // is not kept beyond this pass.
        GetMessageListDataStruct& message = messages.emplace_back();
        message.MsgSeq = entry["msg_seq"].AsText();
        message.SenderId = entry["sender_id"].AsText();
        message.SenderNickname = entry["sender_nickname"].AsText();
        message.MessageTitle = entry["msg_title"].AsText();
        message.ItemCode = entry["item_code"].AsText();
        message.ItemCount = entry["item_count"].AsText();
    }
    return messages;
}

void InboxListCell::OnCreate() {
    m_ReceiveLabel->SetText(Constant::COLOR_MAIL_RECEIVE + Text(kTextReceive));
}

void InboxListCell::InitLoadInboxListCell(const GetMessageListDataStruct& message) {
    // The row keeps its own copy, so it stays valid when the list it was loaded from is replaced
    // or loses entries.
    m_Message = message;
    m_Icon->SetSprite(IconOf(message));
    m_MessageLabel->SetText(Constant::COLOR_MAIL_ITEMINFO + message.MessageTitle);
    m_ReceiveButton->SetActive(message.HasGift());
}

void InboxListCell::OnClickPresentReceiveButton() {
    PlayButtonFX();
    InboxListCellDelegate(*this, kReceivePressed);
}

void InboxListGrid::InitLoadInboxListGrid(const std::vector<GetMessageListDataStruct>& messages) {
    for (const GetMessageListDataStruct& message : messages) {
        InboxListCell& cell = Instantiate(m_CellTemplate, GetNode());
        // The cell is not in the list yet, hence the + 1. Loading appends to rows already there:
        // after three rows the next is "Message4".
        cell.GetNode().SetName("Message" + std::to_string(_inboxListCellList.size() + 1));
        cell.GetNode().SetLocalPosition(Vec3(0));
        cell.GetNode().SetLocalScale(1.f);
        cell.InboxListCellDelegate.Set(
            *this, [this](InboxListCell& pressed, int state) { InboxListGridDelegate(*this, pressed, state); });
        _inboxListCellList.push_back(&cell);
        cell.InitLoadInboxListCell(message);
    }
    m_Grid->Reposition();
}

void InboxListGrid::DeleteInboxListCell(InboxListCell& cell) {
    // Leaves the list before the node is destroyed, so Cells() never hands out a pointer to this
    // row afterwards.
    std::erase(_inboxListCellList, &cell);
    cell.GetNode().Destroy();
    m_Grid->Reposition();
}

void InboxListGrid::DeleteAllInboxListGrid(bool _receiveall) {
    // The exchange empties the member first, so kept rows can be pushed back while the old list is
    // walked. With rows gift, plain, gift and _receiveall set, only the plain one remains.
    for (InboxListCell* cell : std::exchange(_inboxListCellList, {})) {
        if (_receiveall && !cell->Message().HasGift()) {
            _inboxListCellList.push_back(cell);
        } else {
            cell->GetNode().Destroy();
        }
    }
    m_Grid->Reposition();
}

void InboxListPanel::OnCreate() {
    m_InboxListGrid->InboxListGridDelegate.Set(*this, [this](InboxListGrid& grid, InboxListCell& cell, int state) {
        InboxListPanelDelegate(*this, grid, cell, state);
    });
}

void InboxListPanel::LoadInboxListPanel(const std::vector<GetMessageListDataStruct>& messages) {
    m_InboxListGrid->InitLoadInboxListGrid(messages);
    m_ScrollView->ResetPosition();
}

}  // namespace corvallen
