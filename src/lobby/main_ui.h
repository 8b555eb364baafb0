#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvallen {

class AttendPopupView;
class CharacterSelectUI;
class EventPopupView;
class InboxPopupView;
class Label;
class Main_AttackAlertPopup;
class Main_FriendAddPopup;
class MainUI_ModeSelect;
class MainUIShipDisplayer;
class SettingPopupView;
class ShipSelectUI;
class Sprite;
class SubShipSelectUI;
class WorldRankingUI;

/// The lobby's main screen: the fleet in the harbour, three tabs beneath it, the menu, and the popups that greet the
/// player whenever the screen is shown.
class MainUI : public Component {
public:
    // The lower panels, for `ChangePanel`.
    static constexpr int kShipPanel = 0;
    static constexpr int kCharacterPanel = 1;
    static constexpr int kSubShipPanel = 2;

    Label* m_TitleLabel = nullptr;
    Label* m_CharacterLabel = nullptr;
    Label* m_ShipLabel = nullptr;
    Label* m_SubShipLabel = nullptr;
    Label* m_ReadyLabel = nullptr;
    MainUIShipDisplayer* m_MainUIShipDisplayer = nullptr;
    ShipSelectUI* m_ShipSelectUI = nullptr;
    CharacterSelectUI* m_CharacterSelectUI = nullptr;
    SubShipSelectUI* m_SubShipSelectUI = nullptr;
    Sprite* m_ShipSelectSprite = nullptr;
    Sprite* m_CharacterSelectSprite = nullptr;
    Sprite* m_SubShipSelectSprite = nullptr;

    MainUI_ModeSelect* m_ModeSelect = nullptr;
    Main_AttackAlertPopup* m_AttackAlertPopup = nullptr;
    Main_FriendAddPopup* m_FriendAddPopup = nullptr;
    WorldRankingUI* m_WorldRankingUI = nullptr;
    SettingPopupView* m_SettingPopupView = nullptr;
    InboxPopupView* m_InboxPopupView = nullptr;
    AttendPopupView* m_AttendPopupView = nullptr;
    /// The lobby's picture popup.
    EventPopupView* m_EventPopupView = nullptr;

    Node* m_NewMessageGameObject = nullptr;
    Node* m_KakaoInviteButton = nullptr;
    Node* m_FacebookInviteButton = nullptr;

    /// The lower panel that is shown.
    int CurMode = kCharacterPanel;

    /// Greets the player and builds the screen anew.
    void InitUI();
    /// Redraws the fleet, the three panels and the mail mark from the player's data.
    void UpdateUI();
    /// A number that is no panel's hides all three.
    void ChangePanel(int selected);
    bool OnEscapePress();

    /// Asks who attacked the player's fleet last; when nobody did, goes on to the suggestions.
    void CheckAttackHistoryPopup();
    void CheckFriendAddPopup();

    void OnClickGameReadyButton();
    void OnClickMailButton();
    void OnClickSettingButton();
    void OnClickRankingButton();
    void OnClickCharacterButton();
    void OnClickShipButton();
    void OnClickSubShipButton();
    void OnClickKakaoButton();
    void OnClickFacebookButton();

private:
    void CheckPopupViews();
    void SetLabels();
    /// True when the login brought a reward, whose popup then greets the player instead.
    bool CheckPopUpView_Attend();
    /// False when the title did not ask for the crystal store and the first-run tutorial is done.
    bool OpenStoreOrTutorial();
    void OnAttackHistory(int code, const std::string& answer);
    void OnFriendSuggestions(int code, const std::string& answer);
};

}  // namespace corvallen
