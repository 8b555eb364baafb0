#include "social/inbox/inbox_list.h"

#include "engine/json/json.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_colors.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/text/text_manager.h"

namespace corvallen {
namespace {

constexpr int kTextReceive = 81;

std::string IconOf(const GetMessageListDataStruct& message) {
    if (!message.HasGift()) return "icon_mail";
    return message.GetGift().IsSupplies() ? ImageResourceManager::GetAttendPresentImageName(message.ItemCode)
                                          : "icon_gift";
}

}  // namespace

std::vector<GetMessageListDataStruct> GetMessageListDataStruct::ListFromJson(std::string_view text) {
    const Json list = Json::ParseOrNull(text);
    std::vector<GetMessageListDataStruct> messages;
    for (const Json& entry : list.Items()) {
        GetMessageListDataStruct& message = messages.emplace_back();
        message.MsgSeq = entry["msg_seq"].AsText();
        message.MessageTitle = entry["msg_title"].AsText();
        message.ItemCode = entry["item_code"].AsInt();
        message.ItemCount = entry["item_count"].AsInt();
    }
    return messages;
}

void InboxListCell::InitLoadInboxListCell(const GetMessageListDataStruct& message) {
    m_Message = message;
    m_Icon->SetSprite(IconOf(message));
    m_MessageLabel->SetText(Constant::COLOR_MAIL_ITEMINFO + message.MessageTitle);
    m_ReceiveLabel->SetText(Constant::COLOR_MAIL_RECEIVE + Text(kTextReceive));
    m_ReceiveButton->SetActive(message.HasGift());
}

void InboxListCell::OnClickPresentReceiveButton() {
    PlayButtonFX();
    InboxListCellDelegate(*this);
}

void InboxListPanel::LoadInboxListPanel(const std::vector<GetMessageListDataStruct>& messages) {
    for (const GetMessageListDataStruct& message : messages) {
        InboxListCell& cell = Instantiate(m_CellTemplate, m_Grid->GetNode());
        cell.GetNode().SetName("Message" + std::to_string(_inboxListCellList.size() + 1));
        cell.InboxListCellDelegate.Set(*this, [this](InboxListCell& pressed) { InboxListPanelDelegate(pressed); });
        cell.InitLoadInboxListCell(message);
        _inboxListCellList.push_back(&cell);
    }
    m_Grid->Reposition();
    m_ScrollView->ResetPosition();
}

void InboxListPanel::DeleteInboxListCell(InboxListCell& cell) {
    std::erase(_inboxListCellList, &cell);
    cell.GetNode().Destroy();
    m_Grid->Reposition();
}

void InboxListPanel::DeleteAllInboxListGrid(bool receiveAll) {
    for (InboxListCell* cell : std::exchange(_inboxListCellList, {})) {
        if (receiveAll && !cell->Message().HasGift()) {
            _inboxListCellList.push_back(cell);
        } else {
            cell->GetNode().Destroy();
        }
    }
    m_Grid->Reposition();
}

}  // namespace corvallen
