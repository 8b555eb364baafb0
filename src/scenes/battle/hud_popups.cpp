/*
 * Builds the pause, continue, stage result and PVP result popups. Each one starts hidden, and its
 * labels and buttons are wired to the component that answers them: the GUIManager itself for the
 * pause panel, a view on the popup's own root for the rest. Both result screens share the code for
 * the OK button, which also gives them their pointer to the GUIManager. The row helpers keep
 * captions in the left half of a row and amounts in the right.
 */
#include "battle/hud/continue_popup_view.h"
#include "battle/hud/gui_manager.h"
#include "battle/hud/result_screens.h"
#include "scenes/battle/hud_parts.h"

namespace corvallen::hud {
namespace {

constexpr int kTextPaused = 2100;
constexpr int kTextQuitNote = 2101;
constexpr int kTextContinueNote = 2102;
constexpr int kTextPrice = 2103;

// Resume takes the whole look, while the quit and OK buttons borrow just its size.
constexpr kit::Look kWideButton = kit::kPrimary.Sized({220, 60});
constexpr float kRowWidth = 332;
/// From a row's middle to where its caption starts.
constexpr float kRowEdge = kRowWidth / 2 - 18;

/// A tag that pops up when its view plays it.
Tween& Mark(kit::Parent parent, std::string name, Vec2 at, std::string_view lettering) {
    Node& mark = kit::Lettering(parent, std::move(name), at, lettering).GetNode();
    mark.SetLocalAngle(12);
    // Starts at 2.5 times its size and lands at 1; the OutBack ease overshoots a little before it
    // settles.
    return mark.Add<TweenScale>(Vec2(2.5f), Vec2(1), TweenTiming{.duration = 0.3f, .ease = Ease::OutBack});
}

Label& RowCaption(kit::Parent row, const kit::Style& style) {
    // Starts at -148 and may be 130 wide, so it ends at -18, clear of the amount's icon, whose
    // left edge is at 6.
    return kit::Text(row, "Caption", {-kRowEdge, 0}, style.Left().Within(130));
}

/// An icon, and an amount beside it, in the row's right half.
Label& RowAmount(kit::Parent row, std::string name, float y, std::string_view icon, const kit::Style& style) {
    Node& amount = kit::Group(row, std::move(name), {0, y});
    kit::Picture(amount, "Icon", {24, 0}, icon, {36, 36});
    return kit::Text(amount, "Label", {50, 0}, style.Sized(24).Left().Within(kRowEdge - 44));
}

kit::ButtonParts OkButton(const kit::PopupParts& popup, const kit::Look& look, ResultScreen& screen, GUIManager& gui) {
    // Set here so that no result screen gets an OK button from this helper without its m_Hud.
    screen.m_Hud = &gui;
    // 60 above the frame's lower edge whatever its height: a frame 460 high gives -170.
    const auto ok = kit::Button(popup, "Ok", {0, 60 - popup.frame.Size().y / 2}, look.Sized(kWideButton.size));
    return ok.WithKey(Key::Enter).OnClick(screen, &ResultScreen::OnClickOkButton);
}

}  // namespace

void BuildPausePanel(Node& root, GUIManager& gui) {
    const auto popup = kit::Popup(root, "PausePanel", {340, 300}, {.titleId = kTextPaused});
    gui._pauseGameUI = &kit::Hide(popup.root);

    const auto resume = kit::Button(popup, "Resume", {0, 62}, kWideButton).WithIcon("icon_play");
    resume.WithKey(Key::Enter).OnClick(gui, &GUIManager::OnClickResumeGameButton);
    gui.m_PauseContinueLabel = &resume.label;

    // Has no key, unlike Resume, so Enter here resumes and quitting takes a click.
    const auto quit =
        kit::Button(popup, "Quit", {0, -14}, kit::kSecondary.Sized(kWideButton.size)).WithIcon("icon_home");
    quit.OnClick(gui, &GUIManager::OnClickGoHomeButton);
    gui.m_PauseQuitLabel = &quit.label;
    kit::Caption(popup, "Note", {0, -85}, kit::kNote.Wrapped({270, 44}), kTextQuitNote);
}

void BuildContinuePopup(Node& root, GUIManager& gui) {
    const auto popup =
        kit::Popup(root, "Continue", {410, 420}, {.plaque = kit::kLacquerPlaque, .frame = "pvp_lose_bg"});
    auto& view = kit::Hide(popup.root).Add<Continue_PopupView>();
    // It is the popup's root, rather than the view, that the GUIManager gets here.
    gui._continue_PopupViewObject = &popup.root;

    view.m_TitleLabel = &popup.title;
    view.m_ReviveWordLabel1 = &kit::Text(popup, "Sunk", {0, 140}, kit::kOnWood.Sized(22).Within(350));
    view.m_ReviveWordLabel2 = &kit::Text(popup, "Offer", {0, 108}, kit::kOnWood.Within(350));
    kit::Shine(popup, "Shine", {-114, 14}, 136);
    kit::Bob(kit::Picture(popup, "Revive", {-114, 14}, "shop_img_item4"));

    // Right-aligned at x 36 and at most 76 wide, so both captions stay between -40 and 36, beside
    // the amounts at 112.
    const kit::Style caption = kit::kOnWood.Sized(17).Right().Within(76);
    kit::Caption(popup, "PriceCaption", {36, 36}, caption, kTextPrice);
    view._crystalExpend = &kit::Amount(popup, "Price", {112, 36}, "icon_crystal").label;
    // Whatever its name says, this captions the crystals that the player owns.
    view.m_GoldPossessLabel = &kit::Text(popup, "OwnedCaption", {36, -8}, caption);
    view._crystalHave = &kit::Amount(popup, "Owned", {112, -8}, "icon_crystal").label;
    kit::Caption(popup, "Note", {0, -80}, kit::kOnWood.Sized(15).Wrapped({340, 44}), kTextContinueNote);

    // Has the unavailable look but is a working button that calls OnClickClose.
    const auto decline = kit::Button(popup, "Decline", {-90, -150}, kit::kUnavailable);
    view.m_CloseLabel = &decline.OnClick(view, &Continue_PopupView::OnClickClose).label;
    const auto accept = kit::PriceButton(popup, "Accept", {84, -150}, "icon_crystal", {168, 56});
    view.m_ContinueLabel = &accept.OnClick(view, &Continue_PopupView::OnClickContinue).label;
}

void BuildResult(Node& root, GUIManager& gui) {
    const auto popup = kit::Popup(root, "Result", {400, 460}, {.at = {0, -56}});
    auto& view = kit::Hide(popup.root).Add<ResultUI>();
    gui.m_ResultUI = &view;

    view.m_TitleLabel = &popup.title;

    Sprite& score = kit::Panel(popup, "Score", {0, 128}, {kRowWidth, 104}, kit::kIndigo);
    view.m_ScoreLabel = &kit::Text(score, "Caption", {0, 27}, kit::kOnWood.Sized(17).Within(200));
    view.m_ScoreAmountLabel =
        &kit::Text(score, "Label", {0, -12}, kit::kNumber.Sized(42).Coloured(kit::kGold).Within(280));
    view.m_NewScoreAnimation = &Mark(score, "NewBest", {122, 30}, "text_new");
    // The same node as the animation's, held apart so that both the mark and its tween can be
    // reached.
    view.m_NewScore = &view.m_NewScoreAnimation->GetNode();

    Sprite& ships = kit::Panel(popup, "Ships", {0, 36}, {kRowWidth, 56}, kit::kInset);
    view.m_DestroyShipLabel = &RowCaption(ships, kit::kOnPaper);
    view.m_DestroyShipAmountLabel = &RowAmount(ships, "Sunk", 0, "icon_skull", kit::kOnPaper);

    Sprite& reward = kit::Panel(popup, "Reward", {0, -56}, {kRowWidth, 104}, kit::kInset);
    view.m_RewardLabel = &RowCaption(reward, kit::kOnPaper);
    // The view's coin is shown as gold, and its gold as crystals; the icons tell which is which.
    view.m_RewardAmountLabel_Coin = &RowAmount(reward, "Gold", 22, "icon_gold", kit::kOnPaper);
    view.m_RewardAmountLabel_Gold = &RowAmount(reward, "Crystals", -22, "icon_crystal", kit::kOnPaper);
    view.m_DoubleCoinAnimation = &Mark(reward, "Doubled", {-28, 26}, "text_double");

    const kit::ButtonParts ok = OkButton(popup, kit::kPrimary, view, gui);
    view.m_OkButtonLabel = &ok.label;
    view.m_OKButton = &ok.node;
}

void BuildPvpResult(Node& root, GUIManager& gui) {
    const auto popup = kit::Popup(root, "PvpResult", {400, 400}, {.frame = "pvp_win_bg", .at = {0, -30}});
    auto& view = kit::Hide(popup.root).Add<PVPResultUI>();
    gui.m_PVPResultUI = &view;

    // The frame reaches up to 200, so the crest has its centre 75 above the top edge.
    kit::Picture(popup, "Crest", {0, 275}, "result_crest");
    view.m_BG = &popup.frame;
    view.m_ResultLabel = &popup.title;
    // The view writes in pure blue or red, which glare on paper.
    popup.title.GetNode().Add<Tint>().m_Color = kGrey;
    // No picture is named here; m_TitleBG is how the view can reach the heading to set one.
    view.m_TitleBG = &kit::Lettering(popup, "Heading", {0, 112});

    Sprite& reward = kit::Panel(popup, "Reward", {0, 28}, {kRowWidth, 58}, kit::kSmoke);
    view.m_RewardText = &RowCaption(reward, kit::kOnWood);
    view.m_RewardLabel = &RowAmount(reward, "Gold", 0, "icon_gold", kit::kOnWood);

    Sprite& record = kit::Panel(popup, "Record", {0, -44}, {kRowWidth, 58}, kit::kSmoke);
    view.m_RateText = &RowCaption(record, kit::kOnWood);
    view.m_RateLabel = &kit::Text(record, "Label", {8, 0}, kit::kOnWood.Sized(24).Left().Within(kRowEdge));

    view.m_OkLabel = &OkButton(popup, kit::kBrassButton, view, gui).label;
}

}  // namespace corvallen::hud
