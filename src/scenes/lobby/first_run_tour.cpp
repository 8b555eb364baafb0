#include "lobby/game_ui_manager.h"
#include "lobby/main_ui.h"
#include "lobby/select/sub_ship_scroller.h"
#include "lobby/select/sub_ship_select_ui.h"
#include "lobby/shop/game_shop_manager.h"
#include "lobby/tutorial/main_tutorial.h"
#include "lobby/tutorial/main_tutorial_steps.h"
#include "scenes/lobby/lobby_layout.h"
#include "scenes/lobby/main_popups.h"
#include "scenes/lobby/tour_page.h"

namespace corvallen {
namespace {

constexpr int kTextWelcome = 215;
constexpr int kTextCaptain = 200;
constexpr int kTextFormations = 201;
constexpr int kTextTapFlagship = 195;
constexpr int kTextFlagship = 202;
constexpr int kTextUpgrades = 203;
constexpr int kTextTapEscorts = 194;
constexpr int kTextOpenDictionary = 236;
constexpr int kTextCloseDictionary = 2263;
constexpr int kTextSwipeEscorts = 204;
constexpr int kTextDeployEscorts = 205;
constexpr int kTextTapToSail = 216;
constexpr int kTextItemShop = 208;
constexpr int kTextTakeGift = 209;
constexpr int kTextGift = 210;
constexpr int kTextShout = 211;
constexpr int kTextEquipShout = 2264;
constexpr int kTextItemsInBattle = 212;
constexpr int kTextTorpedoes = 213;
constexpr int kTextSailNow = 2265;
constexpr int kTextNotYet = 2266;
constexpr int kTextSetSail = 2267;

// Heights of the guide's box.
constexpr float kOverHarbour = 130;
constexpr float kOverTabs = -190;

constexpr Rect kTabPanel = Rect::Around(kTabPanelCentre, kTabPanelSize);
// These are made, moved or zoomed only when their screens are shown.
constexpr Rect kFlagship = Rect::Around(kFleetCentre, {200, 170});
constexpr Rect kUpgradeButton = Rect::Around(kTabPanelCentre + Vec2(104, -102), {152, 60});
constexpr Rect kFirstStage = Rect::Around(kFirstStagePlace, {76, 76});

/// Where a button lies on the screen.
Rect AreaOf(const Component& screen, std::string_view path) {
    const Node& node = *screen.GetNode().Find(path);
    return Rect::Around(Vec2(node.Position()), node.Get<TouchArea>()->m_Size);
}

Node& AddStep(MainTutorial& tour, std::string name) {
    return kit::Hide(kit::Group(tour, std::move(name)));
}

TourPage AddPage(MainTutorialPages& step, std::string name) {
    TourPage page(step, std::move(name));
    step.m_Pages.push_back(&page.GetNode());
    return page;
}

Node& BuildGreeting(MainTutorial& tour) {
    auto& step = AddStep(tour, "Greeting").Add<MainTutorial_StartTutorial>();
    step.m_Collider = &TourPage(step, "Welcome")
                           .Veil()
                           .Say(-40, {kTextWelcome})
                           .TapAnywhere({tour, &MainTutorial::OnClickStartTutorial});
    return step.GetNode();
}

Node& BuildCaptainStep(MainTutorial& tour) {
    Node& step = AddStep(tour, "Captain");
    TourPage(step, "CaptainCard")
        .Spotlight(kTabPanel)
        .Say(kOverHarbour, {kTextCaptain})
        .TapAnywhere({tour, &MainTutorial::OnClickCharacter});
    return step;
}

Node& BuildFormationStep(MainTutorial& tour) {
    Node& step = AddStep(tour, "Formation");
    TourPage(step, "Fleet")
        .Spotlight({{-228, 2}, {228, 300}})
        .Say(kOverTabs, {kTextFormations, kTextTapFlagship})
        .TapOn(kFlagship, {tour, &MainTutorial::OnTactic});
    return step;
}

Node& BuildShipStep(MainTutorial& tour, const MainUI& main) {
    using Step = MainTutorial_Ship;
    auto& step = AddStep(tour, "Flagship").Add<Step>();
    const Rect tab = AreaOf(main, "Tabs/Escorts");
    AddPage(step, "ShipCard")
        .Spotlight(kTabPanel)
        .Say(kOverHarbour, {kTextFlagship})
        .TapAnywhere({step, &Step::OnClickExplain});
    AddPage(step, "Upgrade")
        .Spotlight(kUpgradeButton)
        .Say(kOverHarbour, {kTextUpgrades})
        .TapAnywhere({step, &Step::OnClickExplain2});
    AddPage(step, "EscortTab")
        .Spotlight(tab)
        .Say(kOverHarbour, {kTextTapEscorts})
        .TapOn(tab, {tour, &MainTutorial::OnClickShip});
    return step.GetNode();
}

Node& BuildEscortStep(MainTutorial& tour, const MainUI& main) {
    using Step = MainTutorial_SubShip;
    auto& step = AddStep(tour, "Escorts").Add<Step>();
    const SubShipSelectUI& panel = *main.m_SubShipSelectUI;
    step.m_Scroller = panel.m_SubShipScroll;

    const Rect book = AreaOf(panel, "Dictionary");
    AddPage(step, "OpenBook")
        .Spotlight(book)
        .Say(kOverHarbour, {kTextOpenDictionary})
        .TapOn(book, {step, &Step::OnClickDictionary});
    AddPage(step, "CloseBook")
        .Say(kit::kBottom + 90, {kTextCloseDictionary})
        .TapOn(AreaOf(*panel.m_SubShipDictionary, "Frame/Close"), {step, &Step::OnClickDictionaryClose});

    // The drag is handed on, so that the cards' buttons stay out of reach.
    const Rect cards = AreaOf(panel, "Carousel");
    TouchArea& drag = AddPage(step, "Swipe").Spotlight(cards).Say(kOverHarbour, {kTextSwipeEscorts}).DragAcross(cards);
    drag.Pressed.Add(*step.m_Scroller, &SubShipScroller::OnPressBG);
    drag.Released.Add(*step.m_Scroller, &SubShipScroller::OnReleaseBG);

    AddPage(step, "Deploy")
        .Spotlight(kTabPanel)
        .Say(kOverHarbour, {kTextDeployEscorts})
        .TapAnywhere({tour, &MainTutorial::OnClickSubShip});
    return step.GetNode();
}

Node& BuildReadyStep(MainTutorial& tour, const MainUI& main) {
    using Step = MainTutorial_REady;
    auto& step = AddStep(tour, "Ready").Add<Step>();
    const Rect ready = AreaOf(main, "Menu/Ready");
    AddPage(step, "Sortie").Spotlight(ready).Say(-150, {kTextTapToSail}).TapOn(ready, {step, &Step::ShowReadyObject2});

    TourPage mode = AddPage(step, "Mode");
    const ModeSelectParts copy = BuildModeSelectPopup(mode.GetNode(), "Copy");
    copy.stage.SetEnabled(false);
    copy.pvp.SetEnabled(false);
    const Rect campaign = Rect::Around(Vec2(copy.stage.Position()), copy.stage.m_Size);
    mode.Spotlight(campaign).Say(kOverTabs, {kTextTapToSail}).TapOn(campaign, {tour, &MainTutorial::OnClickReady});
    return step.GetNode();
}

Node& BuildStageStep(MainTutorial& tour) {
    auto& step = AddStep(tour, "Map").Add<MainTutorial_StageSelect>();
    TourPage(step, "FirstStage")
        .Spotlight(kFirstStage)
        .Say(70, {kTextTapToSail})
        .TapOn(kFirstStage, {tour, &MainTutorial::OnStageSelect});
    return step.GetNode();
}

/// The top bar's gold, drawn again over the veil so that the price of what is equipped stays in sight.
Label& BuildCoinCopy(Component& step, const GameUIManager& root) {
    const Label& gold = *root._displayGameGoldLabel;
    const Node& purse = *gold.GetNode().Parent();
    const Vec2 at{purse.Position()};
    const auto copy = kit::Amount(step, "Coin", at, "icon_gold", purse.Get<Button>()->m_Size.x);
    copy.label.SetStyle(gold.Style());
    copy.label.GetNode().SetLocalPosition(gold.GetNode().LocalPosition());
    return copy.label;
}

Node& BuildItemStep(MainTutorial& tour, const GameUIManager& root) {
    using Step = MainTutorial_ItemBuy;
    auto& step = AddStep(tour, "Items").Add<Step>();
    const Rect shout = AreaOf(*root.m_GameShopManager, "Items/Shout");
    AddPage(step, "Gift")
        .Spotlight(shout)
        .Say(-70, {kTextItemShop, kTextTakeGift, kTextGift})
        .TapOn(shout, {step, &Step::OnClickBuy});
    AddPage(step, "Equip")
        .Spotlight(shout)
        .Say(-70, {kTextShout, kTextEquipShout})
        .TapOn(shout, {step, &Step::OnClickItem});
    AddPage(step, "Equipped")
        .Spotlight(shout)
        .Say(-70, {kTextItemsInBattle, kTextTorpedoes})
        .TapAnywhere({step, &Step::OnClickToGameStart});

    Node& choice = AddPage(step, "Choice")
                       .Spotlight(AreaOf(*root.m_DisplayTopBarSprite, "Torpedoes"))
                       .Say(30, {kTextSailNow})
                       .GetNode();
    kit::Button(choice, "Stay", {-126, -88}, kit::kSecondary.Sized({180, 60}), kTextNotYet)
        .OnClick(step, &Step::OnClickEndTutorial);
    kit::Pulse(kit::Button(choice, "Start", {100, -88}, kit::kPrimary.Sized({232, 66}), kTextSetSail)
                   .WithKey(Key::Enter)
                   .OnClick(step, &Step::OnClickGameStartButton),
               1.03f);
    step.m_CoinLabel = &BuildCoinCopy(step, root);
    return step.GetNode();
}

}  // namespace

void BuildFirstRunTour(Node& parent, GameUIManager& root) {
    auto& tour = kit::Lift(kit::Group(parent, "Tour"), kit::kTutorialDepth).Add<MainTutorial>();
    const MainUI& main = *root.m_MainUI;
    tour.m_StartTutorialGameObject = &BuildGreeting(tour);
    tour.m_CharacterGameObject = &BuildCaptainStep(tour);
    tour.m_TacticGameObject = &BuildFormationStep(tour);
    tour.m_ShipGameObject = &BuildShipStep(tour, main);
    tour.m_SubShipGameObject = &BuildEscortStep(tour, main);
    tour.m_ReadyGameObject = &BuildReadyStep(tour, main);
    tour.m_SelectStageGameObject = &BuildStageStep(tour);
    tour.m_ItemBuyGameObject = &BuildItemStep(tour, root);
    root.m_MainTutorial = &tour;
}

}  // namespace corvallen
