/*
 * Builds the lobby's ship selection: a carousel of ship cards and a popup that confirms an
 * upgrade. The builders only lay out widgets and hand their addresses to the view components,
 * which own the click handlers. BuildShipPanel is the way in: it makes the carousel first, because
 * the buttons on the cards need its touch area, then stores a factory that builds a card on the
 * node it is given. The popup hangs under a separate parent and gets a pointer back to the panel.
 */
#include "engine/render/camera.h"
#include "lobby/select/ship_select_ui.h"
#include "lobby/select/ship_select_ui_object.h"
#include "lobby/select/sub_ship_scroller.h"
#include "scenes/lobby/lobby_layout.h"
#include "scenes/lobby/select_panels.h"
#include "scenes/lobby/select_parts.h"

namespace corvallen {
namespace {

constexpr Vec2 kCardSize{kCardWidth, 292};
constexpr float kInnerWidth = kCardWidth - 20;

// Everything is placed from the bar's left end. The title may take 0 to 56, the gauge, 108 wide
// around 114, takes 60 to 168, and the value sits around 184, so a wider gauge would run into its
// neighbours.
ShipSelectUI_StatDisplay& BuildStatBar(Node& card, std::string name, float y, std::string_view fill) {
    auto& bar = kit::Group(card, std::move(name), {-176, y}).Add<ShipSelectUI_StatDisplay>();
    const kit::Style small = kit::kOnPaper.Sized(15);
    bar.m_TitleText = &kit::Text(bar, "Title", {0, 0}, small.Left().Within(56));
    bar.m_GaugeSprite = &kit::Gauge(bar, "Gauge", {114, 0}, {108, 16}, fill);
    bar.m_ValueLabel = &kit::Text(bar, "Value", {184, 0}, small.Heavy().Within(28));
    return bar;
}

void BuildSeascape(ShipSelectUI_Object& card) {
    constexpr Vec2 kWindowSize{140, 112};
    Sprite& sea = BuildSeaWindow(card, {0, 44}, {kInnerWidth, 120});
    card.m_PlayerShipImage = &kit::Picture(sea, "Picture", {-72, 2}, {}, {150, 118});
    kit::Bob(*card.m_PlayerShipImage, {0, 2});

    Node& window = kit::Group(sea, "Attack", {108, 0}).Add<ClipPanel>(kWindowSize).GetNode();
    // The water is a 280 by 280 square behind a 140 by 112 window, so it relies on the ClipPanel
    // to cut it to the window's edges.
    window.AddChild("Water").Add<Sprite>(Atlases::World(), "sea_patt_2").SetSize(Vec2(kWindowSize.x * 2));
    card.m_ShipAttackDisplayerList = BuildAttackPreviews(kit::Group(window, "Ships", {0, -8}));

    // Added after the picture and the attack window, and as large as the sea, so that it covers
    // both. The view gets the shade's node, so switching that node takes the padlock with it.
    Sprite& shade = kit::Panel(sea, "Lock", {0, 0}, sea.Size(), kit::kSmoke);
    shade.SetAlpha(0.7f);
    kit::Picture(shade, "Icon", {36, 0}, "icon_lock", {52, 52});
    card.m_PlayerShipLockedSprite = &shade.GetNode();
}

void BuildUpgradeEffect(ShipSelectUI_Object& card) {
    card.m_UpgradeParticleSystem = &BuildUpgradeGlitter(card, {0, 46});

    Node& banner = kit::Hide(kit::Group(card, "LevelUp", {0, 46}));
    kit::Shine(banner, "Shine", {0, 0}, 240);
    kit::Lettering(banner, "Words", {0, 0}, "text_levelup");
    kit::PopIn(banner);
    card.m_UpgradeBanner = &banner;
}

ShipSelectUI_Object& BuildCard(Node& root, TouchArea& carousel) {
    root.Add<SubShipScrollObject>();
    auto& card = root.Add<ShipSelectUI_Object>();
    kit::Panel(root, "Card", {0, 0}, kCardSize, kit::kCard);

    Sprite& heading = kit::Panel(root, "Heading", {0, 122}, {kInnerWidth, 30}, "price_tag");
    card.m_PlayerShipNameLabel = &kit::Text(heading, "Name", {-168, 0}, kit::kOnWood.Left().Within(260));
    card.m_PlayerShipLevelLabel = &kit::Text(heading, "Level", {168, 0}, kit::kOnWood.Sized(17).Right());
    BuildSeascape(card);
    card.m_PlayerShipDescriptionLabel = &kit::Text(root, "Story", {0, -31}, kit::kNote.Sized(14).Wrapped({356, 28}));
    card.m_PlayerShipSpecialDescriptionLabel =
        &kit::Text(root, "Special", {0, -55}, kit::kNote.Sized(16).Heavy().Within(356));

    card.m_AttackStatDisplay = &BuildStatBar(root, "Attack", -81, "gauge_red");
    card.m_DefendStatDisplay = &BuildStatBar(root, "Defence", -102, "gauge_green");
    card.m_MovementStatDisplay = &BuildStatBar(root, "Movement", -123, "gauge_blue");

    // The buy, select and upgrade buttons and the marker for the highest level share this one
    // spot, so they have to be shown in turn. It spans x from 30 to 178, clear of the stat bars,
    // which end near 22.
    const ActionPlace action{root, {104, -102}, {148, 58}, &carousel};
    const PriceButtons buy = action.Prices("Buy", kTextBuy, {card, &ShipSelectUI_Object::OnClickShipBuyButton});
    card.m_BuyShipButton_Gold = buy.gold;
    card.m_BuyShipLabel_Gold = buy.goldLabel;
    card.m_BuyShipButton_Cash = buy.crystals;
    card.m_BuyShipLabel_Cash = buy.crystalsLabel;
    card.m_SelectShipButton =
        &action.Button("Select", kTextSelect, {card, &ShipSelectUI_Object::OnClickShipSelectButton});
    const auto upgrade = OfferButton(root, "UpgradeGold", action.at, action.size, "icon_gold", kTextUpgrade)
                             .OnClick(card, &ShipSelectUI_Object::OnClickShipUpgradeButton);
    // OfferButton is not given the carousel as ActionPlace is, so the drag target is set by hand;
    // it lets a swipe that starts on this button move the cards.
    upgrade.button.m_DragTarget = &carousel;
    card.m_UpgradeShipButton = &upgrade.node;
    card.m_UpgradeShipLabel = &upgrade.label;
    card.m_UpgradeShipIcon = upgrade.icon;
    card.m_MaxUpgradeShipButton = &action.MaxLevelMarker();
    BuildUpgradeEffect(card);
    return card;
}

/// Returns the caption and the gain.
std::pair<Label*, Label*> BuildGainRow(kit::Parent popup, std::string name, float y, std::string_view icon) {
    Sprite& row = kit::ListRow(popup, std::move(name), {0, y}, {320, 44});
    kit::Picture(row, "Icon", {-134, 0}, icon, {32, 32});
    return {&kit::Text(row, "Caption", {-108, 0}, kit::kOnPaper.Left().Within(150)),
            &kit::Inked(kit::Text(row, "Gain", {144, 0}, kit::kOnPaper.Sized(21).Heavy().Right().Within(100)))};
}

ShipSelectUI_UpgradeConfirm_PopUp& BuildUpgradePopup(kit::Parent parent) {
    using View = ShipSelectUI_UpgradeConfirm_PopUp;
    const auto popup = kit::Popup(parent, "ShipUpgrade", {400, 500}, {.plaque = kit::kLacquerPlaque});
    auto& view = kit::Hide(popup.root).Add<View>();
    view.m_TitleText = &popup.title;

    Sprite& sea = BuildSeaWindow(popup, {0, 134}, {320, 144});
    view.m_ShipImage = &kit::Picture(sea, "Picture", {0, 6}, {}, {160, 130});
    kit::Sparkles(sea, "Sparkles", {0, 8}, {240, 100});
    view.m_LevelLabel = &kit::Plaque(sea, "Level", {0, -70}, kit::kRibbon).label;

    // BuildGainRow returns the caption first and the gain second. Both are Label pointers, so
    // swapping the members in std::tie would still compile. Rows are 44 high and 47 apart.
    std::tie(view.m_ContentText_Attack, view.m_ContentValue_Attack) = BuildGainRow(popup, "Attack", 16, "icon_attack");
    std::tie(view.m_ContentText_Defend, view.m_ContentValue_Defend) =
        BuildGainRow(popup, "Defence", -31, "icon_shield");
    std::tie(view.m_ContentText_Movement, view.m_ContentValue_Movement) =
        BuildGainRow(popup, "Movement", -78, "icon_speed");

    const auto cost = kit::Amount(popup, "Cost", {0, -131}, "icon_gold", 140);
    view.m_CostIcon = &cost.face;
    view.m_CostLabel = &cost.label;
    view.m_CancleLabel =
        &kit::Button(popup, "Cancel", {-83, -192}, kit::kSecondary).OnClick(view, &View::OnClickCancle).label;
    view.m_OkLabel = &kit::Button(popup, "Ok", {83, -192}, kit::kBuy).OnClick(view, &View::OnClickOk).label;
    return view;
}

}  // namespace

ShipSelectUI& BuildShipPanel(kit::Parent sheet, kit::Parent popups) {
    auto& panel = kit::Group(sheet, "ShipPanel").Add<ShipSelectUI>();
    panel.m_SubShipScroller = &BuildCarousel(panel, {0, 0}, kTabPanelSize, kCardPitch);
    TouchArea& carousel = *panel.m_SubShipScroller->GetNode().Get<TouchArea>();
    // The capture refers to the TouchArea itself, not to the local name, so the factory stays
    // usable after this function returns for as long as the scroller's node lives. The auto&
    // return type matters: plain auto would return the card by value.
    panel.m_ShipUIObject = [&carousel](Node & root) -> auto& {
        return BuildCard(root, carousel);
    };
    panel.m_UpgradeConfirmPopUp = &BuildUpgradePopup(popups);
    panel.m_UpgradeConfirmPopUp->m_ShipSelectUI = &panel;
    return panel;
}

}  // namespace corvallen
