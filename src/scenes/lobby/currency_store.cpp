/*
 * Builds the lobby's store popup, hidden, and wires its nodes into the PaymentPopupView that runs
 * it. Two tabs share one shelf area, and each tab's view gets an empty grid together with the
 * BuildOffer function for its kind of card, which is stored here and not called. The confirmation
 * and the alert hang, hidden, from the popup's root. The pointers handed over lead into the node
 * tree, so they stay good after the local parts structs are gone.
 */
#include <concepts>

#include "engine/ui/scroll_view.h"
#include "lobby/game_ui_manager.h"
#include "lobby/shop/payment_dialogs.h"
#include "lobby/shop/payment_popup_info_view.h"
#include "lobby/shop/payment_popup_view.h"
#include "scenes/common/popups.h"
#include "scenes/lobby/lobby_layout.h"

namespace corvallen {
namespace {

constexpr int kTextGoldNote = 2420;
constexpr int kTextTestPurchases = 2421;
constexpr int kTextFirstPurchase = 2422;
constexpr int kTextConfirmTitle = 2423;
constexpr int kTextNotice = 2002;

constexpr Vec2 kStoreSize{456, 640};
constexpr Vec2 kShelfCentre{0, -8};
constexpr Vec2 kShelfSize{408, 436};
// Cards lie 5 units apart across and 8 down. Three columns take 2 * 131 + 126 = 388 of the shelf's
// 408, and two rows would take 210 + 202 = 412 of its 436.
constexpr Vec2 kOfferSize{126, 202};
constexpr Vec2 kOfferPitch{131, 210};
constexpr int kColumns = 3;

constexpr Vec2 kDialogSize{400, 270};
constexpr float kDialogButtonY = -77;
constexpr float kDialogButtonX = 86;

/// An offer card for one kind of buy button; the button answers the whole card.
template <class Offer>
Offer& BuildOffer(Node& card) {
    // Branches that set members found only in some kinds of offer use if constexpr, so that an
    // offer without those members still compiles.
    constexpr bool kPack = std::derived_from<Offer, PaymentPackBadges>;
    // Gold and torpedo cards are priced in crystals and show the crystal icon; the jewel card's
    // price stands alone.
    constexpr bool kForCrystals = !std::same_as<Offer, PaymentJewelBuyButton>;
    auto& offer = card.Add<Offer>();
    // The picture, the goods and the price get no content here, only their places and styles;
    // whoever makes a card from this builder has to fill them.
    offer._buttonBackgroundSprite = &kit::Panel(card, "Card", {0, 0}, kOfferSize, kit::kCard);
    card.Add<Button>(kOfferSize).OnClick(offer, &PaymentBuyButton::OnClickPaymentBuyButton);

    if constexpr (!kForCrystals) {
        offer.m_OutLineSprite = &kit::Panel(card, "Best", {0, 0}, kOfferSize, "card_selected").GetNode();
    }
    if constexpr (kPack) offer.m_EffectSprite = &kit::Picture(card, "Light", {0, 36});
    offer.m_ItemImage = &kit::Picture(card, "Picture", {0, 34});
    offer._valueInfoLabel = &kit::Text(card, "Goods", {0, -27}, kit::kOnPaper.Sized(18).Heavy().Within(104));

    Sprite& tag = kit::Panel(card, "Price", {0, -68}, {110, 44}, kit::kBrassButton.sprite);
    if (kForCrystals) kit::Picture(tag, "Icon", {-30, 2}, "icon_crystal", {28, 28});
    // The icon covers -44 to -16 on the tag, so a label beside it is centred on 14 and held to 58,
    // which is -15 to 43. Without the icon the label is centred and may take 92.
    offer._cashValueInfoLabel = &kit::Text(tag, "Label", {kForCrystals ? 14 : 0, 2},
                                           kit::kBrassButton.text.Sized(19).Within(kForCrystals ? 58 : 92));
    if constexpr (kPack) {
        Sprite& bonus = kit::Panel(card, "Bonus", {32, 84}, {58, 26}, "badge");
        offer.m_BonusSprite = &bonus.GetNode();
        kit::Text(bonus, "Plus", {-18, 1}, kit::kNumber.Sized(14), "+");
        // The plus sign is a text of its own, so this label needs only the amount. It starts at
        // -12 and may run to 24, inside the badge's edge at 29.
        offer.m_BonusLabel = &kit::Text(bonus, "Label", {-12, 1}, kit::kNumber.Sized(14).Left().Within(36));
    }
    return offer;
}

/// A hidden tab whose grid, the shelf, puts the offers three to a row, the first at the top left.
template <class View>
View& BuildShelf(kit::Parent parent, const std::string& name, int noteId) {
    // The view sits on the hidden node itself, so showing that node brings up the grid and the
    // note together.
    Node& node = kit::Hide(kit::Group(parent, name + "View", kShelfCentre));
    auto& view = node.Add<View>();
    // Cell (0, 0) is the top left one. Heights grow upwards, so its y takes the index of the last
    // row, not 0.
    const Vec2 firstCell{kit::Spread(0, kColumns, kOfferPitch.x),
                         kit::Spread(kRowsPerShelf / kColumns - 1, kRowsPerShelf / kColumns, kOfferPitch.y)};
    view.m_Grid = &kit::Group(node, name + "Shelf", firstCell).Add<Grid>(kOfferPitch, kColumns);
    // A note id of 0 means a shelf without a note. The note's centre lies 32 below the shelf's
    // lower edge.
    if (noteId) {
        kit::Caption(node, "Note", {0, -kShelfSize.y / 2 - 32}, kit::kNote.Sized(16).Wrapped({kShelfSize.x, 48}),
                     noteId);
    }
    return view;
}

void BuildTabs(kit::Parent frame, PaymentPopupView& store) {
    constexpr Vec2 kSize{196, 48};
    // The shelf's top edge is at -8 + 218 = 210 and the tabs are centred on 232, so their lower
    // edge is at 208. The overlap of 2 leaves no gap between a tab and the shelf.
    constexpr float kY = kShelfCentre.y + (kShelfSize.y + kSize.y) / 2 - 2;
    const auto gold = kit::Tab(frame, "GoldTab", {-100, kY}, kSize)
                          .WithIcon("icon_gold")
                          .OnClick(store, &PaymentPopupView::OnClickGoldInfoViewButton);
    const auto crystals = kit::Tab(frame, "CrystalTab", {100, kY}, kSize)
                              .WithIcon("icon_crystal")
                              .OnClick(store, &PaymentPopupView::OnClickJewelInfoViewButton);
    store.m_GoldPopUpViewButton = &gold.face;
    store.m_GoldLabel = &gold.label;
    store.m_JewelPopUpViewButton = &crystals.face;
    // Despite its name, m_CoinLabel is the label of the crystal tab.
    store.m_CoinLabel = &crystals.label;

    Sprite& badge = kit::Panel(crystals, "FirstPurchase", {22, 28}, {148, 26}, "badge");
    kit::Caption(badge, "Label", {0, 1}, kit::kNumber.Sized(13).Outlined(1).Within(130), kTextFirstPurchase);
    kit::Pulse(badge);
    // The badge is a child of the crystal tab and moves with it; the store gets its node as a
    // separate handle.
    store.m_PaymentEventObject = &badge.GetNode();
}

Label& BuildMessage(const kit::PopupParts& dialog) {
    return kit::Text(dialog, "Message", {0, 24}, kit::kOnPaper.Sized(20).Wrapped({336, 120}));
}

// The view keeps a pointer back to the store that owns the purchase. The message is left blank, so
// it has to be written before the dialog is shown.
PaymentBuyConfirmView& BuildConfirmation(Node& parent, PaymentPopupView& store) {
    const auto dialog = kit::Popup(parent, "Confirmation", kDialogSize, {.titleId = kTextConfirmTitle});
    auto& view = kit::Hide(dialog.root).Add<PaymentBuyConfirmView>();
    view.m_PopUpView = &store;
    view.m_DescriptionLabel = &BuildMessage(dialog);
    kit::Button(dialog, "Cancel", {-kDialogButtonX, kDialogButtonY}, kit::kSecondary, kTextCancel)
        .OnClick(view, &PaymentBuyConfirmView::OnClickNoButton);
    kit::Button(dialog, "Ok", {kDialogButtonX, kDialogButtonY}, kit::kBuy, kTextOk)
        .OnClick(view, &PaymentBuyConfirmView::OnClickOkButton);
    return view;
}

PaymentPopupAlertView& BuildStoreAlert(Node& parent) {
    using View = PaymentPopupAlertView;
    const auto dialog = kit::Popup(parent, "StoreAlert", kDialogSize, {.titleId = kTextNotice});
    auto& view = kit::Hide(dialog.root).Add<View>();
    // Makes a button in the dialog's one row and returns its node. The node belongs to the tree,
    // so the pointer outlasts the temporary parts it is taken from.
    const auto button = [&](std::string name, float x, const kit::Look& look, int textId, void (View::*onClick)()) {
        return &kit::Button(dialog, std::move(name), {x, kDialogButtonY}, look, textId).OnClick(view, onClick).node;
    };
    view._paymentPopupAlertViewMessageLabel = &BuildMessage(dialog);
    view._paymentPopupAlertViewCancelButton = button("Cancel", -kDialogButtonX, kit::kSecondary, kTextCancel,
                                                     &View::OnClickPaymentPopupAlertViewCancelButton);
    view._paymentPopupAlertViewOkButton =
        button("Ok", kDialogButtonX, kit::kPrimary, kTextOk, &View::OnClickPaymentPopupAlertViewOkButton);
    // Confirm stands midway between Cancel at -86 and Ok at 86 and has the same words as Ok. It
    // suits an alert with a single answer, and the view holds all three nodes so that it can tell
    // the two layouts apart.
    view._paymentPopupAlertViewConfirmButton =
        button("Confirm", 0, kit::kPrimary, kTextOk, &View::OnClickPaymentPopupAlertViewConfirmButton);
    return view;
}

}  // namespace

void BuildCurrencyStore(const LobbyLayout& lobby) {
    const auto popup = kit::Popup(lobby.popups, "Store", kStoreSize, {.at = {0, 5}});
    // The popup is hidden before its contents are built, and they are added to the hidden node.
    auto& store = kit::Hide(popup.root).Add<PaymentPopupView>();
    lobby.root._paymentPopupView = &store;
    store.m_TitleLabel = &popup.title;

    BuildTabs(popup, store);
    kit::Panel(popup, "Shelf", kShelfCentre, kShelfSize, kit::kInset);
    auto& gold = BuildShelf<PaymentPopupGoldInfoView>(popup, "Gold", kTextGoldNote);
    // The function itself is stored as the template for a card. BuildOffer must keep the signature
    // that takes a card's node and returns the offer.
    gold._paymentGoldBuyButtonGameObject = BuildOffer<PaymentGoldBuyButton>;
    store._paymentPopupGoldInfoViewGameObject = &gold.GetNode();
    auto& crystals = BuildShelf<PaymentPopupJewelInfoView>(popup, "Crystal", kTextTestPurchases);
    crystals._paymentJewelBuyButtonGameObject = BuildOffer<PaymentJewelBuyButton>;
    store._paymentPopupJewelInfoViewGameObject = &crystals.GetNode();
    // The store does not offer torpedoes: the tab stands ready, and nothing shows it.
    BuildShelf<PaymentPopupTorpedoInfoView>(popup, "Torpedo", 0)._paymentTorpedoBuyButtonGameObject =
        BuildOffer<PaymentTorpedoBuyButton>;
    kit::CloseButton(popup).OnClick(store, &PaymentPopupView::OnClickPaymentPopupViewCloseButton);

    // The dialogs are added to the root after the store's own frame and contents.
    store.m_PaymentConfirmView = &BuildConfirmation(popup.root, store);
    store._paymentPopupAlertViewGameObject = &BuildStoreAlert(popup.root).GetNode();
    store._indicatorPopupView = &BuildIndicator(popup.root);
}

}  // namespace corvallen
