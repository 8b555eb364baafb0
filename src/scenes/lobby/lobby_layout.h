#pragma once

#include "scenes/kit/kit.h"

// The lobby scene's plan. From back to front: the four screens, each with its own backdrop; the top bar; popups
// (`kit::kPopupDepth`); the tutorial; the store; the alert box.
namespace corvallen {

class GameUIManager;
class MainUI;
class StageSelectUI_Object;
class SubShipDisplayUIObject;

/// Every screen stays below the top bar.
inline constexpr float kTopBarHeight = 56;
inline constexpr float kBelowTopBar = kit::kTop - kTopBarHeight;
/// The bar with a screen's main action.
inline constexpr float kBottomBarHeight = 76;
inline constexpr float kBottomBarY = kit::kBottom + kBottomBarHeight / 2;

/// The sheet of paper beneath the main screen's tabs. A panel's content is clipped to its size.
inline constexpr Vec2 kTabPanelCentre{0, -197};
inline constexpr Vec2 kTabPanelSize{460, 300};
/// Where the flagship lies in the harbour.
inline constexpr Vec2 kFleetCentre{0, 170};
/// Where stage 1 lies on the unscrolled map: high enough for every stage to clear the bottom bar when the map opens on
/// it.
inline constexpr Vec2 kFirstStagePlace{-140, -150};

/// The store opens from any screen, from within any popup, and from an alert over the tutorial.
inline constexpr int kStoreDepth = kit::kTutorialDepth + 5;

inline constexpr int kTextClose = 2260;

/// The places that the lobby's parts go into. All but `tabPanel` have their origin at the screen's centre.
struct LobbyLayout {
    GameUIManager& root;
    MainUI& main;
    /// "Screens": beneath the top bar. A screen starts hidden.
    Node& screens;
    /// "TabPanel": the middle of the sheet beneath the tabs.
    Node& tabPanel;
    /// "MainPopups": over the top bar, and hidden with the main screen.
    Node& mainPopups;
    /// "Popups": over the top bar, whichever screen is shown.
    Node& popups;
};

void BuildTopBar(Node& parent, GameUIManager& root);
void BuildHarbour(MainUI& main);
void BuildMenuBar(MainUI& main);
void BuildMainPopups(const LobbyLayout& lobby);
/// It points at the buttons of the screens, so build those first.
void BuildFirstRunTour(Node& parent, GameUIManager& root);
void BuildStageSelect(const LobbyLayout& lobby);
/// A stage as the map draws it, which takes no touches.
StageSelectUI_Object& BuildStageMark(kit::Parent parent, Vec2 at);
void BuildItemShop(const LobbyLayout& lobby);
void BuildCurrencyStore(const LobbyLayout& lobby);

/// The bar at a screen's foot. It keeps touches from what lies beneath.
Sprite& BuildBottomBar(kit::Parent screen, std::string name);
/// A round button of a bottom bar, with its caption beneath it.
kit::ButtonParts BuildBarButton(kit::Parent bar, std::string name, float x, std::string_view icon, int textId);
/// "Back", at the left end of a screen's bottom bar.
kit::ButtonParts BuildBackButton(kit::Parent bar, int textId = kit::kNoText);

/// "Sea": a framed view of open water, for ships seen from the side.
Sprite& BuildSeaWindow(kit::Parent parent, Vec2 at, Vec2 size);
/// An escort slot that takes no touches.
SubShipDisplayUIObject& BuildEscortSlot(kit::Parent parent, std::string name);

}  // namespace corvallen
