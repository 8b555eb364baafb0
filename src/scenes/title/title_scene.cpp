/*
 * Builds two scenes, the title and the explanation. Each starts with the common services and a
 * component on a child node of its own, then fills a screen and hands that component pointers to
 * the parts it drives. The title's popups are built after the backdrop and the touch screen, and
 * stay hidden until something shows them.
 */
#include "foundation/constant.h"
#include "lobby/title/explain_ui.h"
#include "lobby/title/main_title_manager.h"
#include "scenes/common/popups.h"
#include "scenes/common/scene_services.h"
#include "scenes/kit/kit.h"
#include "scenes/layouts.h"
#include "scenes/title/title_popups.h"
#include "social/title_popups/event_popup_view.h"
#include "social/title_popups/message_popups.h"

namespace corvallen {
namespace {

constexpr int kTextStory = 2616;

// A touch anywhere, Enter and Space all lead to the same handler. The prompt is a child of the
// returned node, so hiding that node takes the prompt and the touch area away together.
Node& BuildTouchScreen(Node& ui, MainTitleManager& title) {
    Node& screen = kit::Group(ui, "Start");
    auto& area = screen.Add<TouchArea>(kScreenSize);
    area.Clicked.Add(title, &MainTitleManager::OnClickGoTerabelosButton);
    area.BindKey(Key::Enter);
    area.BindKey(Key::Space);

    kit::FadeIn(screen);
    kit::Pulse(kit::Lettering(screen, "Prompt", {0, -316}, "text_touch"), 1.08f);
    return screen;
}

Node& BuildStory(Node& ui, std::string name) {
    kit::Style style = kit::kOnWood.Sized(24).Top().Wrapped({410, 0});
    style.lineSpacing = 1.7f;
    // The text hangs down from 60 units above the lower edge, so just its beginning is on the
    // screen until the node moves up.
    Node& story = kit::Caption(ui, std::move(name), {0, kit::kBottom + 60}, style, kTextStory).GetNode();
    story.Add<SmoothMotion>();
    return story;
}

}  // namespace

void BuildTitleScene(Node& root) {
    AddSceneServices(root);
    auto& title = root.AddChild("MainTitleManager").Add<MainTitleManager>();

    Node& ui = kit::Screen(root);
    title.m_MainBg = &kit::Backdrop(ui, "main");
    kit::Sparkles(ui, "Glitter", {0, -230}, {460, 180}, 5);
    Sprite& logo = kit::Lettering(ui, "Logo", {0, 250}, "logo");
    kit::Bob(logo, {0, 4}, 1.8f);
    kit::Text(ui, "Version", {kit::kRightEdge - kit::kMargin, kit::kBottom + 18}, kit::kOnWood.Sized(14).Right(),
              "v" + Constant::AppVersionInfo);

    title.m_TouchScreen = &BuildTouchScreen(ui, title);
    title.m_BannerView = &BuildBanner(ui);
    title.m_AgreementView = &BuildAgreement(ui);
    // A second, separate tree from the same builder, because the manager keeps two agreement
    // views.
    title.m_AgreementViewEng = &BuildAgreement(ui);
    title.m_NicknameView = &BuildNickname(ui);
    // The manager takes this popup and the update notice as plain nodes, and the other popups as
    // views.
    title.m_EventPopupPanel = &BuildEventPopup(ui).GetNode();
    title.m_UpdateInfoPanel = &BuildUpdateNotice(ui).GetNode();
    title.m_MessageView = &BuildMessageAlert(ui);
    title.m_AlertView = &BuildAlertBox(ui);
    title.m_Indicator = &BuildIndicator(ui);
}

void BuildExplainScene(Node& root) {
    AddSceneServices(root);
    auto& explain = root.AddChild("ExplainUI").Add<ExplainUI>();

    Node& ui = kit::Screen(root);
    kit::Backdrop(ui, "bg_loading");
    // Both stories stand at the same place and would overlap if seen together.
    explain.m_KorLabel = &BuildStory(ui, "Korean");
    explain.m_EnglishLabel = &BuildStory(ui, "English");
}

}  // namespace corvallen
