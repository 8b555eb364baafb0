#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scenes.h"
#include "online/bridges/invitation_links.h"

namespace corvallen {

class GameShopManager;
class Label;
class LuckyCouponAlertView;
class MainTutorial;
class MainUI;
class MainUI_FreeChargeNoticeWindow;
class PaymentPopupView;
class PVPUI;
class Sprite;
class StageSelectUI;
class TorpedoDisplayerNumber;
class UIRootAlertView;

/// The root of the lobby scene, through which its panels reach each other. It switches between the four screens, keeps
/// the top bar up to date, routes the back key and acts on the answers of the lobby's alert box. It opens the first
/// screen when it is created, so it stands last in the layout.
class GameUIManager : public Component, public SceneSingleton<GameUIManager> {
public:
    MainUI* m_MainUI = nullptr;
    GameShopManager* m_GameShopManager = nullptr;
    StageSelectUI* m_StageSelectUI = nullptr;
    PVPUI* m_PVPUI = nullptr;
    MainTutorial* m_MainTutorial = nullptr;
    LuckyCouponAlertView* m_LuckyCouponAlertView = nullptr;
    UIRootAlertView* m_UIRootAlertView = nullptr;
    MainUI_FreeChargeNoticeWindow* m_FreeChargeNoticeWindow = nullptr;
    Node* m_FreeGoldButton = nullptr;
    FacebookLink m_FacebookLink;
    Sprite* m_DisplayTopBarSprite = nullptr;
    Label* _displayGameGoldLabel = nullptr;
    Label* _displayGameJewelLabel = nullptr;
    TorpedoDisplayerNumber* m_TorpedoDisplayer = nullptr;
    /// The displayer shows the count; a layout may give it a label of its own as well.
    Label* _displayTorpedoLabel = nullptr;
    Label* _displayTorpedoTimeLabel = nullptr;
    Sprite* _displayTorpedoMaxSprite = nullptr;
    /// The store popup is taken from this node when the lobby is created, if a layout gives it.
    Node* _paymentPopupViewObject = nullptr;
    PaymentPopupView* _paymentPopupView = nullptr;

    void OnCreate() override;
    void OnFrame() override;
    /// False when nothing took the key, and the exit alert has opened.
    bool OnEscapePress();

    // Screens

    void SwitchToGameMainUI();
    /// Stage select stays as it is, beneath the shop.
    void SwitchToGameShopManager();
    void SwitchToStageSelectManager();
    void SwitchToPVPUI();
    /// Fetches the opponents, then the friends. `done` hears whether both came; a failure has raised its alert.
    void LoadPVPLists(Listener<bool> done);

    // Alerts and popups

    void LoadUIRootAlertView(int alertType, const std::vector<std::string>& words = {});
    /// Raises the usual alert for a request's result code, unless it is OK.
    void AlertOnFailure(int resultCode);
    /// `VX730_POPUP_RECHARGE_COIN` opens the gold tab, `VX730_POPUP_RECHARGE_JEWEL` the crystal tab.
    void LoadPaymentPopupView(int tab);
    void ShowLuckyCouponAlert();

    // Top bar

    /// Shows the display balances, which the item shop lowers while the player picks.
    void LoadGameGoldAndGameJewelInfo();
    void UpdateTorpedoUI();
    void InitializeGameTorpedoInfo();
    void OnClickPurchaseTorpedoButton();
    void OnClickPurchaseGameGoldButton();
    void OnClickPurchaseGameJewelButton();

    // Purchases for crystals, after the alert box's OK

    void Event_Purchase_SubShipSlot2();
    void Event_Purchase_SubShipSlot3();
    void Event_Purchase_SubShipSlot4();
    void Event_Recharge_Heart();

    // Free gold and invitations

    void OnClickFreeGoldButton();
    /// Tells both offer services whom to credit.
    void InitFreeGoldData();
    void ShowFreeGoldChargeInfoWindow();
    void ShowTapjoyAd();
    void OnClickKakaoInviteButton();
    void OnClickFacebookInviteButton();
    void InviteFail(std::string_view failMessage);
    void TapJoyAdShown() {}

    // The way into the PVP screen on the way back from a PVP battle
    void PVPRecommendListDelegate(int resultCode, const std::string& extend);
    void PVPFriendListDelegate(int resultCode, const std::string& extend);

private:
    enum class Screen { Main, Shop, StageSelect, PVP };

    void ShowOnly(Screen screen);
    void RefreshTopBar();
    void OpenStoreFromTopBar(int tab);
    void UIRootAlertViewDelegate(UIRootAlertView& view, int alertType);
    void PaymentPopupViewDelegate(PaymentPopupView& view, int state);
    void PurchaseSlot(int slot, int price);
    void PurchaseForCrystals(int price, const std::function<void()>& grant);
    void TapJoyFailed();
    Routine LoadGameTorpedoInfo();
};

}  // namespace corvallen
