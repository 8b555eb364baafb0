/*
 * Builds the first-run tour: one hidden node for each step, made of pages that veil the lobby,
 * light a part of it, say something and wait for a tap. In steps that turn several pages, the page
 * taps go to the step, and the last one mostly goes to MainTutorial to end the step. Many lit
 * areas are measured from the real buttons while building, so the main screen, the escort panel
 * with its dictionary, the shop and the top bar must exist first. The tour only gets pointers to
 * its steps here; nothing is started.
 */
#include "lobby/game_ui_manager.h"
#include "lobby/main_ui.h"
#include "lobby/select/stage_buttons.h"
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

// The steps write the words of their guide; these are the layout's own.
constexpr int kTextCloseDictionary = 2263;
constexpr int kTextEquipShout = 2264;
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
    // The path must name an existing node with a TouchArea, since neither lookup is checked;
    // renaming a button in its builder means changing the path here too. The area is taken once,
    // so a button that moves later leaves it behind, and the node's scale is not counted.
    const Node& node = *screen.GetNode().Find(path);
    return Rect::Around(Vec2(node.Position()), node.Get<TouchArea>()->m_Size);
}

Node& AddStep(MainTutorial& tour, std::string name) {
    return kit::Hide(kit::Group(tour, std::move(name)));
}

// Fills `page`, a reference to one of the step's own pointers, so that the step can find the page
// again. The node lives in the tree, so the pointer does not depend on the returned TourPage.
TourPage AddPage(Component& step, std::string name, Node*& page) {
    TourPage added(step, std::move(name));
    page = &added.GetNode();
    return added;
}

Node& BuildGreeting(MainTutorial& tour) {
    auto& step = AddStep(tour, "Greeting").Add<MainTutorial_StartTutorial>();
    TourPage page(step, "Welcome");
    // kNoText makes a line that is blank for now. Line(n) counts the lines given to Say, so Say
    // has to come before it.
    page.Veil().Say(-40, {kit::kNoText});
    step.m_Label = &page.Line(0);
    // The step keeps the touch area as well, besides the handler that goes to the tour.
    step.m_Collider = &page.TapAnywhere({tour, &MainTutorial::OnClickStartTutorial});
    return step.GetNode();
}

Node& BuildCaptainStep(MainTutorial& tour) {
    auto& step = AddStep(tour, "Captain").Add<MainTutorial_Character>();
    TourPage page(step, "CaptainCard");
    // A step with a single page needs no handler of its own: the tap goes straight to the tour.
    page.Spotlight(kTabPanel).Say(kOverHarbour, {kit::kNoText}).TapAnywhere({tour, &MainTutorial::OnClickCharacter});
    step.m_CharacterLabel = &page.Line(0);
    return step.GetNode();
}

Node& BuildFormationStep(MainTutorial& tour) {
    auto& step = AddStep(tour, "Formation").Add<MainTutorial_Tactic>();
    TourPage page(step, "Fleet");
    // The light falls on the whole formation, 456 by 298, but a tap counts only on the flagship.
    page.Spotlight({{-228, 2}, {228, 300}})
        .Say(kOverTabs, {kit::kNoText, kit::kNoText})
        .TapOn(kFlagship, {tour, &MainTutorial::OnTactic});
    step.m_TacticLabel = &page.Line(0);
    step.m_PressShipLabel = &page.Line(1);
    return step.GetNode();
}

Node& BuildShipStep(MainTutorial& tour, const MainUI& main) {
    using Step = MainTutorial_Ship;
    auto& step = AddStep(tour, "Flagship").Add<Step>();
    // The tab is measured once and serves for both the light and the tap, so the two cannot drift
    // apart.
    const Rect tab = AreaOf(main, "Tabs/Escorts");
    TourPage card = AddPage(step, "ShipCard", step.m_Explain1);
    card.Spotlight(kTabPanel).Say(kOverHarbour, {kit::kNoText}).TapAnywhere({step, &Step::OnClickExplain});
    step.m_ExplainLabel1 = &card.Line(0);
    TourPage upgrade = AddPage(step, "Upgrade", step.m_Explain2);
    // The upgrade button is only pointed out: a tap anywhere turns the page and reaches the step,
    // not the button.
    upgrade.Spotlight(kUpgradeButton).Say(kOverHarbour, {kit::kNoText}).TapAnywhere({step, &Step::OnClickExplain2});
    step.m_ExplainLabel2 = &upgrade.Line(0);
    TourPage escorts = AddPage(step, "EscortTab", step.m_Explain3);
    // The last page hands over to the tour, which goes on to the next step.
    escorts.Spotlight(tab).Say(kOverHarbour, {kit::kNoText}).TapOn(tab, {tour, &MainTutorial::OnClickShip});
    step.m_ExplainLabel3 = &escorts.Line(0);
    return step.GetNode();
}

Node& BuildEscortStep(MainTutorial& tour, const MainUI& main) {
    using Step = MainTutorial_SubShip;
    auto& step = AddStep(tour, "Escorts").Add<Step>();
    const SubShipSelectUI& panel = *main.m_SubShipSelectUI;
    // Must be set before the drag below is wired, which dereferences it.
    step.m_Scroller = panel.m_SubShipScroll;

    const Rect book = AreaOf(panel, "Dictionary");
    TourPage open = AddPage(step, "OpenBook", step.m_Explain1);
    open.Spotlight(book).Say(kOverHarbour, {kit::kNoText}).TapOn(book, {step, &Step::OnClickDictionary});
    step.m_ExplainLabel1 = &open.Line(0);
    // This page has no spotlight and fixed words, so the step needs no label for it. The close
    // button is measured while the dictionary is still hidden.
    AddPage(step, "CloseBook", step.m_Explain2)
        .Say(kit::kBottom + 90, {kTextCloseDictionary})
        .TapOn(AreaOf(*panel.m_SubShipDictionary, "Frame/Close"), {step, &Step::OnClickDictionaryClose});

    // The drag is handed on, so that the cards' buttons stay out of reach.
    const Rect cards = AreaOf(panel, "Carousel");
    TourPage swipe = AddPage(step, "Swipe", step.m_Explain3);
    TouchArea& drag = swipe.Spotlight(cards).Say(kOverHarbour, {kit::kNoText}).DragAcross(cards);
    // Press and release go to the real scroller, so the carousel moves under the page. No tap
    // handler is set here, so turning this page is left to the step, which holds the same
    // scroller.
    drag.Pressed.Add(*step.m_Scroller, &SubShipScroller::OnPressBG);
    drag.Released.Add(*step.m_Scroller, &SubShipScroller::OnReleaseBG);
    step.m_ExplainLabel3 = &swipe.Line(0);

    TourPage deploy = AddPage(step, "Deploy", step.m_Explain4);
    deploy.Spotlight(kTabPanel).Say(kOverHarbour, {kit::kNoText}).TapAnywhere({tour, &MainTutorial::OnClickSubShip});
    step.m_ExplainLabel4 = &deploy.Line(0);
    return step.GetNode();
}

Node& BuildReadyStep(MainTutorial& tour, const MainUI& main) {
    using Step = MainTutorial_REady;
    auto& step = AddStep(tour, "Ready").Add<Step>();
    const Rect ready = AreaOf(main, "Menu/Ready");
    TourPage sortie = AddPage(step, "Sortie", step.m_ReadyGameObject1);
    sortie.Spotlight(ready).Say(-150, {kit::kNoText}).TapOn(ready, {step, &Step::ShowReadyObject2});
    step.m_ReadyLabel1 = &sortie.Line(0);

    TourPage mode = AddPage(step, "Mode", step.m_ReadyGameObject2);
    // The page shows its own copy of the mode popup, not the real one. It is built before the
    // spotlight because the campaign area is measured from it.
    const ModeSelectParts copy = BuildModeSelectPopup(mode.GetNode(), "Copy");
    // Both buttons of the copy are switched off, so TapOn is what answers, and only over the
    // campaign.
    copy.stage.SetEnabled(false);
    copy.pvp.SetEnabled(false);
    const Rect campaign = Rect::Around(Vec2(copy.stage.Position()), copy.stage.m_Size);
    mode.Spotlight(campaign).Say(kOverTabs, {kit::kNoText}).TapOn(campaign, {tour, &MainTutorial::OnClickReady});
    step.m_ReadyLabel2 = &mode.Line(0);
    return step.GetNode();
}

Node& BuildStageStep(MainTutorial& tour) {
    auto& step = AddStep(tour, "Map").Add<MainTutorial_StageSelect>();
    TourPage page(step, "FirstStage");
    page.Spotlight(kFirstStage);
    // The first stage's mark is built again on the page at the constant place, so the map's own
    // marks are not needed yet. It comes after the spotlight and before the guide's box.
    step.m_StageSelectUIObject = &BuildStageMark(page.GetNode(), kFirstStagePlace);
    page.Say(70, {kit::kNoText}).TapOn(kFirstStage, {tour, &MainTutorial::OnStageSelect});
    step.m_Label = &page.Line(0);
    return step.GetNode();
}

/// The top bar's gold, drawn again over the veil so that the price of what is equipped stays in sight.
Label& BuildCoinCopy(Component& step, const GameUIManager& root) {
    const Label& gold = *root._displayGameGoldLabel;
    // The label must be a child of the node that carries the purse's Button, since the copy takes
    // its place and width from there.
    const Node& purse = *gold.GetNode().Parent();
    const Vec2 at{purse.Position()};
    const auto copy = kit::Amount(step, "Coin", at, "icon_gold", purse.Get<Button>()->m_Size.x);
    // Style and offset are copied so that the figures fall on the originals. The text is not
    // copied; the caller passes the label to the step as m_CoinLabel.
    copy.label.SetStyle(gold.Style());
    copy.label.GetNode().SetLocalPosition(gold.GetNode().LocalPosition());
    return copy.label;
}

Node& BuildItemStep(MainTutorial& tour, const GameUIManager& root) {
    using Step = MainTutorial_ItemBuy;
    auto& step = AddStep(tour, "Items").Add<Step>();
    step.m_ShoutButton = root.m_GameShopManager->m_ShoutItem;
    // Three pages in a row light this same item: the first two wait for a tap on it, and the third
    // goes on with a tap anywhere.
    const Rect shout = AreaOf(*root.m_GameShopManager, "Items/Shout");
    TourPage gift = AddPage(step, "Gift", step.m_Explain1);
    gift.Spotlight(shout).Say(-70, {kit::kNoText, kit::kNoText, kit::kNoText}).TapOn(shout, {step, &Step::OnClickBuy});
    step.m_Explain1Label1 = &gift.Line(0);
    step.m_Explain1Label2 = &gift.Line(1);
    step.m_Explain1Label3 = &gift.Line(2);
    TourPage equip = AddPage(step, "Equip", step.m_Explain2);
    // The second line has fixed words, yet the step still gets its label as m_Explain2Label2.
    equip.Spotlight(shout).Say(-70, {kit::kNoText, kTextEquipShout}).TapOn(shout, {step, &Step::OnClickItem});
    step.m_Explain2Label1 = &equip.Line(0);
    step.m_Explain2Label2 = &equip.Line(1);
    TourPage equipped = AddPage(step, "Equipped", step.m_Explain3);
    equipped.Spotlight(shout).Say(-70, {kit::kNoText, kit::kNoText}).TapAnywhere({step, &Step::OnClickToGameStart});
    step.m_Explain3Label1 = &equipped.Line(0);
    step.m_Explain3Label2 = &equipped.Line(1);

    // The node is a reference into the tree, so it outlasts the temporary TourPage that the chain
    // works on.
    Node& choice = AddPage(step, "Choice", step.m_Explain4)
                       .Spotlight(AreaOf(*root.m_DisplayTopBarSprite, "Torpedoes"))
                       .Say(30, {kTextSailNow})
                       .GetNode();
    // This page sets no tap area, so the two buttons, and Enter for the second, are its ways on.
    // They cover -216 to -36 and -16 to 216.
    kit::Button(choice, "Stay", {-126, -88}, kit::kSecondary.Sized({180, 60}), kTextNotYet)
        .OnClick(step, &Step::OnClickEndTutorial);
    kit::Pulse(kit::Button(choice, "Start", {100, -88}, kit::kPrimary.Sized({232, 66}), kTextSetSail)
                   .WithKey(Key::Enter)
                   .OnClick(step, &Step::OnClickGameStartButton),
               1.03f);
    // Added to the step and not to a page, so it stays while the pages change, and last, so it
    // comes after their veils.
    step.m_CoinLabel = &BuildCoinCopy(step, root);
    return step.GetNode();
}

}  // namespace

void BuildFirstRunTour(Node& parent, GameUIManager& root) {
    auto& tour = kit::Lift(kit::Group(parent, "Tour"), kit::kTutorialDepth).Add<MainTutorial>();
    // m_MainUI, its escort panel, the shop manager and the top bar are dereferenced below without
    // a check, so this has to run after they are built and assigned to the root.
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
