#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "social/inbox/inbox_list.h"
#include "social/rewards/gift.h"

namespace corvallen {

class Button;
class Label;

/// The small notice over the inbox that a gift has been received.
class PresentReceivePopupView : public Component {
public:
    static constexpr int kOneGift = 1;
    static constexpr int kAllGifts = 2;

    Label* m_MessageLabel = nullptr;
    Label* m_OkLabel = nullptr;
    /// The notice never reports.
    Slot<PresentReceivePopupView&, int> PresentReceivePopupViewDelegate;

    void OnCreate() override;
    void InitLoadPresentReceivePopupView() { SetActive(false); }
    void LoadPresentReceivePopupView(int alertType);
    void RemovePresentReceivePopupView() { SetActive(false); }
    void OnClickPresentReceivePopupViewOkButton();
    /// True when the notice took the key.
    bool OnEscapePress();

private:
    int _alertType = 0;
};

/// Lists the player's messages, fetched anew at each opening, and receives their gifts. While a request is out it
/// takes no input and cannot be closed, because the answer would go with it. A failure changes nothing and is silent.
class InboxPopupView : public Component {
public:
    Label* m_TitleLabel = nullptr;
    Label* m_DescriptionLabel = nullptr;
    Label* m_ReceiveAllLabel = nullptr;
    Button* m_ReceiveAllButton = nullptr;
    Node* m_EmptyNote = nullptr;
    Node* m_Spinner = nullptr;
    int m_LoadingCurFrame = 0;
    int m_LoadingUpdateframe = 3;
    /// Takes every touch while a request is out.
    Node* m_Cover = nullptr;
    InboxListPanel* m_ListPanel = nullptr;
    PresentReceivePopupView* m_ReceivedNotice = nullptr;
    /// `PopupState::kBusy`, `kIdle`, `kCurrencyChanged`, and `kClosed` for the close button.
    Slot<InboxPopupView&, int> InboxPopupViewDelegate;
    /// However it was closed: the lobby shows what has been received.
    Slot<> Removed;

    void InitLoadInboxPopupView() { SetActive(false); }
    void LoadInboxPopupView();
    void SetInboxPopupView();
    void RemoveInboxPopupView();
    /// The messages count as seen.
    void ShowPresentList();
    /// For messages from friends, which the server does not carry yet.
    void UpdateNewMessage() {}

    void OnClickPresentTap() { ShowPresentList(); }
    void OnClickInboxPopupViewOkButton();
    void OnClickInboxPopupViewAllReceiveButton();
    /// True when the inbox took the key.
    bool OnEscapePress();

    /// A row's receive button.
    void InboxListPanelDelegate(InboxListPanel& panel, InboxListGrid& grid, InboxListCell& cell, int state);

    void OnCreate() override;
    void OnFirstFrame() override { ShowPresentList(); }
    void OnFrame() override;

private:
    bool IsBusy() const { return m_Cover->IsActiveSelf(); }
    void SetBusy(bool busy);
    bool HasGifts() const;
    void OnListAnswer(const std::string& messages, int code);
    void Receive(InboxListCell& cell);
    void OnReceiveAnswer(InboxListCell& cell, int code);
    void OnReceiveAllAnswer(int code);
    /// The lobby's gold and crystals, after each answer to a receive.
    void ShowBalances();
    bool Grant(Gift gift, int& torpedoes);
    void RemoveMessage(const GetMessageListDataStruct& message);

    std::vector<GetMessageListDataStruct> _getMessageListDataList;
};

}  // namespace corvallen
