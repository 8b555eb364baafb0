/*
 * Builds the bar across the top of the lobby and the bars at the screens' feet. `BuildTopBar`
 * lines up three purses, each one a button that reports to `GameUIManager`, and leaves pointers to
 * their displays in its fields. `BuildBottomBar` supplies the empty strip; `BuildMenuBar` fills it
 * for the main screen, while `BuildBarButton` and `BuildBackButton` add parts of a shared look to
 * a given bar.
 */
#include "lobby/game_ui_manager.h"
#include "lobby/main_ui.h"
#include "online/player/torpedo_displayer.h"
#include "scenes/lobby/lobby_layout.h"

namespace corvallen {
namespace {

constexpr int kTextReady = 55;
constexpr int kTextMail = 2250;
constexpr int kTextRanking = 2251;
constexpr int kTextInvite = 2252;
constexpr int kTextSettings = 2253;
constexpr int kTextFreeGold = 2254;

constexpr float kPurseWidth = 144;
constexpr float kPursePitch = 156;
constexpr float kPlusX = kPurseWidth / 2 - 13;

/// An amount that is a button as a whole, so that the small plus need not be hit.
kit::LabelledParts Purse(kit::Parent bar, std::string name, int place, std::string_view icon, Listener<> onClick) {
    const auto purse =
        kit::Amount(bar, std::move(name), {kit::Spread(place, 3, kPursePitch) + 2, 2}, icon, kPurseWidth);
    purse.node.Add<Button>(Vec2(kPurseWidth, 48)).OnClick(std::move(onClick));
    // Leaves 144 - 64 = 80 for the amount, so that long numbers stay clear of the icon and the
    // plus.
    purse.label.SetStyle(kit::kOnWood.Sized(18).Within(kPurseWidth - 64));
    purse.label.GetNode().SetLocalPosition({2, 0, 0});
    kit::Picture(purse, "Plus", {kPlusX, 0}, "button_plus");
    return purse;
}

TorpedoDisplayerNumber& BuildTorpedoes(kit::Parent bar, GameUIManager& root) {
    const auto purse = Purse(bar, "Torpedoes", 0, "icon_torpedo", {root, &GameUIManager::OnClickPurchaseTorpedoButton});
    // Count and timer share the room of one amount, so the label that `Purse` made is narrowed
    // from 80 to 32 and moved left before the timer goes in at x = 20.
    purse.label.SetStyle(kit::kOnWood.Sized(18).Within(32));
    purse.label.GetNode().SetLocalPosition({-24, 0, 0});

    auto& display = purse.node.Add<TorpedoDisplayerNumber>();
    display.m_FlagCountLabel = &purse.label;
    display.m_TimerLabel = &kit::Text(purse, "Timer", {20, 0}, kit::kOnWood.Sized(15).Coloured(kit::kGold).Within(44));
    // Found by the name that `Purse` gives it; the two must be changed together.
    display.m_PlusButton = purse.node.Find("Plus");
    return display;
}

}  // namespace

void BuildTopBar(Node& parent, GameUIManager& root) {
    Sprite& bar = kit::Bar(parent, "TopBar", kit::kTop - kTopBarHeight / 2, kTopBarHeight);
    // Catches touches that miss the purses, which would otherwise reach the screen beneath.
    bar.GetNode().Add<TouchArea>(bar.Size());
    root.m_DisplayTopBarSprite = &bar;
    root.m_TorpedoDisplayer = &BuildTorpedoes(bar, root);
    root._displayGameGoldLabel =
        &Purse(bar, "Gold", 1, "icon_gold", {root, &GameUIManager::OnClickPurchaseGameGoldButton}).label;
    root._displayGameJewelLabel =
        &Purse(bar, "Crystals", 2, "icon_crystal", {root, &GameUIManager::OnClickPurchaseGameJewelButton}).label;
    root.m_FreeGoldButton =
        &kit::MenuButton(bar, "FreeGold", {kit::kRightEdge - 38, -60}, "icon_gift", kTextFreeGold, 54)
             .OnClick(root, &GameUIManager::OnClickFreeGoldButton)
             .node;
}

Sprite& BuildBottomBar(kit::Parent screen, std::string name) {
    // Its lower rim lies off the screen, which leaves the captions room.
    constexpr float kHeight = kBottomBarHeight + 8;
    Sprite& bar = kit::Bar(screen, std::move(name), kBottomBarY, kHeight);
    // Puts the pivot 38 below the upper rim of the 84 high bar: 1 - 76 / 2 / 84 is about 0.548.
    // Placed at `kBottomBarY`, the bar then rises 76 above the screen's foot and the spare 8 hang
    // below it. A centred pivot would raise the upper rim by 4.
    bar.SetPivot({0.5f, 1 - kBottomBarHeight / 2 / kHeight});
    bar.GetNode().Add<TouchArea>(Vec2(kScreenSize.x, kBottomBarHeight));
    return bar;
}

kit::ButtonParts BuildBarButton(kit::Parent bar, std::string name, float x, std::string_view icon, int textId) {
    const auto parts = kit::MenuButton(bar, std::move(name), {x, 7}, icon, textId, 46);
    // Stretches the target beyond the icon to take in the caption. Its width must stay below 200 -
    // 132 = 68, the step between neighbours in the menu bar, or they overlap.
    parts.button.m_Size = {64, 62};
    parts.label.SetStyle(kit::kOnWood.Sized(14).Within(60));
    parts.label.GetNode().SetLocalPosition({0, -29, 0});
    return parts;
}

kit::ButtonParts BuildBackButton(kit::Parent bar, int textId) {
    return kit::Button(bar, "Back", {-164, -2}, kit::kSecondary.Sized({128, 52}), textId).WithIcon("icon_back");
}

void BuildMenuBar(MainUI& main) {
    constexpr float kInner = 132;
    constexpr float kOuter = 200;
    Sprite& bar = BuildBottomBar(main, "Menu");
    const auto item = [&](std::string name, float x, std::string_view icon, int textId, void (MainUI::*onClick)()) {
        return &BuildBarButton(bar, std::move(name), x, icon, textId).OnClick(main, onClick).node;
    };

    Node* mail = item("Mail", -kOuter, "icon_mail", kTextMail, &MainUI::OnClickMailButton);
    const auto mark = kit::Badge(*mail, "New", {19, 12});
    mark.label.SetText("!");
    kit::Pulse(mark, 1.2f);
    main.m_NewMessageGameObject = &mark.node;

    item("WorldRanking", -kInner, "icon_ranking", kTextRanking, &MainUI::OnClickRankingButton);
    // The two invite buttons share place, icon and caption and differ in handler and field. They
    // also share the name, so a lookup by name can't tell them apart; use the fields.
    main.m_KakaoInviteButton = item("Invite", kInner, "icon_friends", kTextInvite, &MainUI::OnClickKakaoButton);
    main.m_FacebookInviteButton = item("Invite", kInner, "icon_friends", kTextInvite, &MainUI::OnClickFacebookButton);
    item("Settings", kOuter, "icon_settings", kTextSettings, &MainUI::OnClickSettingButton);

    // Enter, and again on the campaign, the marked stage and the item shop, sets sail from the keyboard.
    const auto ready = kit::Button(bar, "Ready", {0, -2}, kit::kPrimary.Sized({184, 62}), kTextReady)
                           .WithIcon("icon_battle")
                           .WithKey(Key::Enter)
                           .OnClick(main, &MainUI::OnClickGameReadyButton);
    kit::Pulse(ready, 1.03f);
    main.m_ReadyLabel = &ready.label;
}

}  // namespace corvallen
