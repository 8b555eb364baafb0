/*
 * Builds the popups that open over the main screen and binds them to their views.
 * `BuildMainPopups` runs the builders and stores the resulting views in `MainUI` or
 * `GameUIManager`. The local popup builders share one pattern: create the popup, add the view to
 * its hidden root, then give the view pointers to its labels and route clicks to its handlers.
 * `BuildModeSelectPopup` stands apart, as it returns bare parts that `BuildModeSelect` then binds.
 */
#include "scenes/lobby/main_popups.h"

#include "lobby/free_charge_notice_window.h"
#include "lobby/game_ui_manager.h"
#include "lobby/main_ui.h"
#include "lobby/main_ui_mode_select.h"
#include "lobby/rival_popups.h"
#include "scenes/common/popups.h"
#include "scenes/lobby/lobby_layout.h"
#include "scenes/social/lobby_popups.h"
#include "scenes/title/title_popups.h"

namespace corvallen {
namespace {

constexpr int kTextChooseMode = 2255;
constexpr int kTextStageMode = 2256;
constexpr int kTextPVPMode = 2257;
constexpr int kTextSetSail = 241;
constexpr int kTextPVPExplanation = 243;

constexpr int kTextFirstOffers = 2258;
constexpr int kTextSecondOffers = 2259;

constexpr int kTextDecline = 135;

// Filled by position, so the ids below must keep this order: for an attack, 278 is the title and
// 281 the caption of the accepting button.
struct RivalTexts {
    int title, lead, question, accept;
};
constexpr RivalTexts kAttackTexts{278, 279, 280, 281};
constexpr RivalTexts kFriendTexts{282, 283, 284, 285};

struct ModeCard {
    Button& button;
    Label& go;
    Label& explanation;
};

// The whole card is the button; the "Go" plaque is a look and a label, with no click of its own.
ModeCard BuildModeCard(kit::Parent popup, std::string name, float y, std::string_view board, std::string_view picture,
                       int titleId, int explanationId) {
    constexpr Vec2 kSize{388, 196};
    constexpr float kTextX = 86;
    Sprite& card = kit::Panel(popup, std::move(name), {0, y}, kSize, board);
    kit::Picture(card, "Picture", {-98, 0}, picture);
    kit::Caption(card, "Title", {kTextX, 68}, kit::kTitleOnWood.Coloured(kit::kGold).Within(184), titleId);
    Label& explanation =
        kit::Caption(card, "Explanation", {kTextX, 11}, kit::kOnWood.Sized(16).Wrapped({184, 78}), explanationId);
    Label& go = kit::Plaque(card, "Go", {kTextX, -58}, kit::kBrassButton.Sized({170, 48}), kTextSetSail).label;

    auto& button = card.GetNode().Add<Button>(kSize);
    button.m_PressedScale = 0.97f;
    return {button, go, explanation};
}

MainUI_ModeSelect& BuildModeSelect(Node& parent) {
    const ModeSelectParts parts = BuildModeSelectPopup(parent, "ModeSelect");
    auto& view = kit::Hide(parts.popup.root).Add<MainUI_ModeSelect>();
    view.m_StageModeLabel = &parts.stageGo;
    view.m_PVPModeLabel = &parts.pvpGo;
    view.m_StageExplainLabel = &parts.stageExplanation;
    view.m_PVPExplainLabel = &parts.pvpExplanation;
    // Sits at x = -98, right over the card's picture, and stays hidden until it is shown for a
    // wait.
    view.m_Spinner = &kit::Hide(kit::Spinner(parts.pvp, "Spinner", {-98, 0}));
    parts.stage.OnClick(view, &MainUI_ModeSelect::OnClickStageModeButton);
    // Enter picks the stage card, so the keyboard has one default where the popup offers two
    // choices.
    parts.stage.BindKey(Key::Enter);
    parts.pvp.OnClick(view, &MainUI_ModeSelect::OnClickPVPModeButton);
    kit::CloseButton(parts.popup).OnClick(view, &MainUI_ModeSelect::OnClickCloseButton);
    return view;
}

// One layout for two views. `View` must have the label and sprite fields assigned here, plus
// `OnClickCloseButton` and `OnClickOkButton`, or the instantiation fails to compile. What differs
// between the uses is the name, the texts, the card's board and the height of the question.
template <class View>
View& BuildRivalPopup(Node& parent, std::string name, const RivalTexts& texts, std::string_view board) {
    const auto popup = kit::Popup(parent, std::move(name), {424, 440}, {.titleId = texts.title});
    auto& view = kit::Hide(popup.root).Add<View>();
    view.m_TitleLabel = &popup.title;
    view.m_DescriptionLabel1 = &kit::Caption(popup, "Lead", {0, 154}, kit::kOnPaper.Within(360), texts.lead);

    Sprite& card = kit::Panel(popup, "Rival", {0, 42}, {364, 170}, board);
    view.m_CharacterSprite = &kit::Picture(card, "Captain", {-88, 38}, "", {64, 64});
    view.m_NickNameLabel = &kit::Text(card, "Nickname", {-88, -12}, kit::kNumber.Sized(20).Verbatim().Within(160));
    view.m_ShipLabel = &kit::Text(card, "ShipName", {-88, -50}, kit::kOnWood.Sized(15).Wrapped({160, 42}));
    kit::Shine(card, "Shine", {86, 0}, 156);
    view.m_ShipSprite = &kit::Picture(card, "Ship", {86, 0}, "", {160, 134});
    kit::Bob(*view.m_ShipSprite);

    // Only the report of an attack tells when it was; the suggestions leave the line to the question.
    const bool timed = std::is_same_v<View, Main_AttackAlertPopup>;
    // Created for both views, as the field is filled either way. With `timed` the question lies at
    // -100, below this line at -64; without it, the question moves up by 14 to -86.
    view.m_TimerLabel = &kit::Text(popup, "When", {0, -64}, kit::kOnPaper.Sized(16).Within(360));
    view.m_DescriptionLabel2 =
        &kit::Caption(popup, "Question", {0, timed ? -100.f : -86.f}, kit::kOnPaper.Wrapped({360, 48}), texts.question);
    view.m_CloseLabel = &kit::Button(popup, "Close", {-88, -162}, kit::kSecondary, kTextDecline)
                             .OnClick(view, &View::OnClickCloseButton)
                             .label;
    view.m_OkLabel =
        &kit::Button(popup, "Ok", {88, -162}, kit::kPrimary, texts.accept).OnClick(view, &View::OnClickOkButton).label;
    return view;
}

MainUI_FreeChargeNoticeWindow& BuildFreeGoldWindow(Node& parent) {
    using Window = MainUI_FreeChargeNoticeWindow;
    const auto popup = kit::Popup(parent, "FreeGoldWindow", {424, 430});
    auto& view = kit::Hide(popup.root).Add<Window>();
    // The popup gets no title id, so the wording is left to the view, as it is for the offer and
    // the note below.
    view.m_TitleLabel = &popup.title;
    kit::Shine(popup, "Shine", {0, 118}, 130);
    kit::Picture(popup, "Gold", {0, 118}, "storeui_yopmoney_4");
    view.m_DescriptionLabel = &kit::Text(popup, "Offer", {0, 42}, kit::kOnPaper.Wrapped({360, 52}));
    view.m_DescriptionLabel2 = &kit::Text(popup, "Note", {0, -12}, kit::kNote.Wrapped({360, 44}));
    kit::Button(popup, "Placement", {-88, -80}, kit::kBuy, kTextFirstOffers)
        .OnClick(view, &Window::OnClickTapjoyButton);
    kit::Button(popup, "Offerwall", {88, -80}, kit::kBuy, kTextSecondOffers)
        .OnClick(view, &Window::OnClickOfferwallButton);
    kit::Button(popup, "Ok", {0, -157}, kit::kSecondary, kTextClose).OnClick(view, &Window::OnClickOkButton);
    return view;
}

}  // namespace

ModeSelectParts BuildModeSelectPopup(kit::Parent parent, std::string name) {
    const auto popup = kit::Popup(parent, std::move(name), {440, 476}, {.titleId = kTextChooseMode});
    // The centres lie 92 + 112 = 204 apart and a card is 196 high, which leaves a gap of 8.
    const ModeCard stage = BuildModeCard(popup, "Stage", 92, kit::kIndigo, "mode_stage", kTextStageMode, kit::kNoText);
    const ModeCard pvp =
        BuildModeCard(popup, "Pvp", -112, kit::kLacquer, "mode_pvp", kTextPVPMode, kTextPVPExplanation);
    // The stage card was given no text id; this component receives its label instead. Attaching it
    // here rather than in `BuildModeSelect` gives it to each popup this function makes, whoever
    // binds the buttons.
    stage.explanation.GetNode().Add<StageModeExplanation>(stage.explanation);
    // Filled by position: neighbours of the same type, such as the two buttons, could be swapped
    // without a compile error.
    return {popup, stage.button, pvp.button, stage.go, pvp.go, stage.explanation, pvp.explanation};
}

void BuildMainPopups(const LobbyLayout& lobby) {
    MainUI& main = lobby.main;
    main.m_ModeSelect = &BuildModeSelect(lobby.mainPopups);
    main.m_FriendAddPopup =
        &BuildRivalPopup<Main_FriendAddPopup>(lobby.mainPopups, "FriendSuggestion", kFriendTexts, kit::kIndigo);
    main.m_AttackAlertPopup =
        &BuildRivalPopup<Main_AttackAlertPopup>(lobby.mainPopups, "AttackReport", kAttackTexts, kit::kLacquer);
    main.m_InboxPopupView = &BuildInbox(lobby.mainPopups);
    main.m_SettingPopupView = &BuildSettings(lobby.mainPopups);
    main.m_AttendPopupView = &BuildAttendance(lobby.mainPopups);
    main.m_EventPopupView = &BuildEventPopup(lobby.mainPopups);
    // The next two views belong to `GameUIManager` and go into `popups`, which doesn't hide with
    // the main screen as `mainPopups` does, so they can appear over another screen as well.
    lobby.root.m_LuckyCouponAlertView = &BuildLuckyCouponAlert(lobby.popups);
    lobby.root.m_FreeChargeNoticeWindow = &BuildFreeGoldWindow(lobby.popups);
}

}  // namespace corvallen
