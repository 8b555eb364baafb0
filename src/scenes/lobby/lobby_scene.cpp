/*
 * Assembles the whole lobby under a given root. `BuildLobbyScene` makes the canvas, the
 * `GameUIManager` and the main screen with its tabs, bundles these places into a `LobbyLayout`,
 * and then hands that to the builders of the popups and the other screens. Views are kept as plain
 * pointers in fields of `MainUI` and `GameUIManager`, so those two must exist before the parts
 * that report to them.
 */
#include "engine/render/camera.h"
#include "lobby/game_ui_manager.h"
#include "lobby/main_ui.h"
#include "scenes/common/popups.h"
#include "scenes/common/scene_services.h"
#include "scenes/layouts.h"
#include "scenes/lobby/lobby_layout.h"
#include "scenes/lobby/select_panels.h"
#include "scenes/social/pvp_layout.h"

namespace corvallen {
namespace {

constexpr int kTextCharacterTab = 49;
constexpr int kTextShipTab = 50;
constexpr int kTextEscortTab = 51;

/// Returns the node that the three panels go into.
Node& BuildTabs(MainUI& main) {
    constexpr Vec2 kTabSize{152, 46};
    constexpr Vec2 kPaperRim{12, 12};
    // Goes up from the sheet's centre by half the heights of sheet, rim and tab: -197 + (300 + 12
    // + 46) / 2 - 2 = -20. The last 2 pulls the tabs down towards the paper.
    constexpr float kTabY = kTabPanelCentre.y + (kTabPanelSize.y + kPaperRim.y + kTabSize.y) / 2 - 2;

    Node& tabs = kit::Group(main, "Tabs");
    const auto tab = [&](std::string name, int place, int textId, std::string_view icon, void (MainUI::*onClick)()) {
        const Vec2 at{kit::Spread(place, 3, kTabSize.x + 2), kTabY};
        const kit::ButtonParts& parts =
            kit::Tab(tabs, std::move(name), at, kTabSize, false, textId).WithIcon(icon).OnClick(main, onClick);
        return std::pair{&parts.face, &parts.label};
    };
    // The pair comes back as face, then label, and `std::tie` fills the two fields in that order.
    std::tie(main.m_CharacterSelectSprite, main.m_CharacterLabel) =
        tab("Captain", 0, kTextCharacterTab, "icon_captain", &MainUI::OnClickCharacterButton);
    std::tie(main.m_ShipSelectSprite, main.m_ShipLabel) =
        tab("Flagship", 1, kTextShipTab, "icon_ship", &MainUI::OnClickShipButton);
    std::tie(main.m_SubShipSelectSprite, main.m_SubShipLabel) =
        tab("Escorts", 2, kTextEscortTab, "icon_escort", &MainUI::OnClickSubShipButton);

    kit::Panel(main, "Board", kTabPanelCentre, {kScreenSize.x + 24, kTabPanelSize.y + 18}, kit::kWood);
    kit::Panel(main, "Sheet", kTabPanelCentre, kTabPanelSize + Vec2(8, 6));
    // Slightly smaller than the paper, 460 by 300 against 468 by 306, so clipped content stops
    // short of the paper's edge.
    return kit::Group(main, "TabPanel", kTabPanelCentre).Add<ClipPanel>(kTabPanelSize).GetNode();
}

}  // namespace

void BuildLobbyScene(Node& root) {
    AddSceneServices(root);
    Node& canvas = kit::Screen(root);
    auto& manager = root.AddChild("Lobby").Add<GameUIManager>();

    Node& screens = kit::Group(canvas, "Screens");
    auto& main = kit::Group(screens, "MainScreen").Add<MainUI>();
    manager.m_MainUI = &main;
    BuildHarbour(main);
    Node& tabPanel = BuildTabs(main);
    BuildMenuBar(main);
    // The "Screens" group already has its place in the canvas, so screens added to it later still
    // lie beneath this bar.
    BuildTopBar(canvas, manager);

    const LobbyLayout lobby{.root = manager,
                            .main = main,
                            .screens = screens,
                            .tabPanel = tabPanel,
                            .mainPopups = kit::Lift(kit::Group(main, "MainPopups"), kit::kPopupDepth),
                            .popups = kit::Lift(kit::Group(canvas, "Popups"), kStoreDepth)};
    main.m_CharacterSelectUI = &BuildCharacterPanel(lobby.tabPanel);
    main.m_ShipSelectUI = &BuildShipPanel(lobby.tabPanel, lobby.mainPopups);
    main.m_SubShipSelectUI = &BuildSubShipPanel(lobby.tabPanel, lobby.mainPopups);
    BuildMainPopups(lobby);
    BuildStageSelect(lobby);
    BuildItemShop(lobby);
    BuildPVPScreen(lobby);
    BuildWorldRanking(lobby);
    BuildCurrencyStore(lobby);

    BuildFirstRunTour(canvas, manager);
    manager.m_UIRootAlertView = &BuildAlertBox(canvas);
}

}  // namespace corvallen
