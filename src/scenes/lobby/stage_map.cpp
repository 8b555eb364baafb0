#include <algorithm>
#include <cmath>

#include "lobby/game_ui_manager.h"
#include "lobby/select/stage_buttons.h"
#include "lobby/select/stage_select_ui.h"
#include "scenes/lobby/lobby_layout.h"

namespace corvallen {
namespace {

constexpr int kTextHint = 2400;

constexpr Color kHaze = Color::Hex(0x0b3a5c);

constexpr int kPageCount = 3;
constexpr int kStagesPerPage = StageSelectUI::kStagesPerPage;
/// The balance ends every run of ten stages with a boss.
constexpr int kStagesPerBoss = 10;
constexpr float kStageRadius = 24;
constexpr float kBossRadius = 34;

/// From the page's first stage, along the fairway of "bg_map".
constexpr Vec2 kRoute[kStagesPerPage] = {
    {0, 0},     {65, -17},  {131, -7},  {200, -3},  {267, -12}, {316, 35},  {321, 102}, {287, 160},
    {223, 186}, {139, 169}, {54, 194},  {-14, 209}, {-41, 271}, {-24, 337}, {28, 379},  {98, 384},
    {163, 364}, {231, 360}, {292, 387}, {323, 469}, {286, 546}, {220, 566}, {153, 552}, {84, 548},
    {17, 564},  {-35, 607}, {-40, 676}, {-1, 730},  {64, 743},  {149, 734}, {236, 755}, {300, 774},
    {321, 841}, {298, 903}, {241, 941}, {171, 943}, {106, 922}, {37, 924},  {-21, 961}, {-41, 1044}};
/// From each boss's stage to the open water where its ship lies.
constexpr Vec2 kWarshipPlaces[kStagesPerPage / kStagesPerBoss] = {{-36, 86}, {-100, 6}, {48, 94}, {94, -8}};

/// The title hangs below the top bar; a stage is in full view below it.
constexpr Vec2 kTitlePlace{0, kBelowTopBar - 30};
constexpr Vec2 kTitleSize{260, 50};
constexpr float kInViewTop = kTitlePlace.y - kTitleSize.y / 2;

/// The map's sea, which repeats with every page. Its holder goes down as far as the map scrolls; the sea steps back
/// up by whole pages, so that it never runs out.
class EndlessSea : public Component {
public:
    void OnLateFrame() override {
        constexpr float kPage = StageSelectUI::kPageHeight;
        const float scrolled = -GetNode().Parent()->LocalPosition().y;
        Vec3 place = GetNode().LocalPosition();
        place.y = std::floor(scrolled / kPage) * kPage;
        if (place != GetNode().LocalPosition()) GetNode().SetLocalPosition(place);
    }
};

bool IsBoss(int place) {
    return (place + 1) % kStagesPerBoss == 0;
}

float RadiusOf(int place) {
    return IsBoss(place) ? kBossRadius : kStageRadius;
}

/// Place -1 is the last of the page below.
Vec2 PlaceOnPage(int place) {
    if (place < 0) return PlaceOnPage(place + kStagesPerPage) - Vec2(0, StageSelectUI::kPageHeight);
    return kFirstStagePlace + kRoute[place];
}

/// How far past its page's start the map scrolls until the place is in full view.
float ScrollToShow(int place) {
    const float top = PlaceOnPage(place).y + RadiusOf(place);
    return std::max(0.0f, (top - kInViewTop) / StageSelectUI::kPageHeight);
}

/// Dots from the stage before up to this one, so that the route ends with the last stage.
void BuildLeg(Node& stage, int place) {
    constexpr float kDotPitch = 9;
    const Vec2 toPrevious = PlaceOnPage(place - 1) - PlaceOnPage(place);
    const float gap = glm::length(toPrevious) - RadiusOf(place) - RadiusOf(place - 1);
    const int dots = static_cast<int>(gap / kDotPitch);
    for (int i = 0; i < dots; ++i) {
        const float along = RadiusOf(place) + gap / 2 + kit::Spread(i, dots, kDotPitch);
        kit::Picture(stage, "Dot", glm::normalize(toPrevious) * along, "stage_dot");
    }
}

Node& BuildClearedMark(Node& face) {
    Node& mark = kit::Group(face, "Cleared");
    kit::Picture(mark, "Flag", {12, 28}, "stage_flag");
    kit::Picture(mark, "Won", {0, 0}, "stage_cleared");
    return mark;
}

Node& BuildCurrentMark(Node& face) {
    Node& mark = kit::Group(face, "Current");
    kit::Shine(mark, "Shine", {0, 0}, 124);
    kit::Pulse(kit::Picture(mark, "Open", {0, 0}, "stage_open", {62, 62}), 1.08f);
    kit::Bob(kit::Picture(mark, "Ship", {0, 50}, "stage_marker"));
    return mark;
}

/// The stage's face, its marks and its number.
Node& BuildFace(StageSelectUI_Object& stage, bool boss) {
    Node& face = kit::Picture(stage, "Face", {0, 0}, boss ? "stage_boss" : "stage_locked").GetNode();
    stage.m_ClearSprite = &BuildClearedMark(face);
    stage.m_CurrentStageSprite = &BuildCurrentMark(face);
    stage.m_StageNameLabel = &kit::Text(face, "Number", {0, 0}, kit::kNumber.Sized(20).Within(36));
    return face;
}

StageSelectUI_Object& BuildStage(Node& page, int place, TouchArea& sea) {
    Node& node = kit::Group(page, "Stage", PlaceOnPage(place));
    auto& stage = node.Add<StageSelectUI_Object>();
    BuildLeg(node, place);
    if (IsBoss(place)) {
        kit::Bob(kit::Picture(node, "Warship", kWarshipPlaces[place / kStagesPerBoss], "stage_warship"), {0, 2});
    }

    BuildFace(stage, IsBoss(place));
    // Only the stage to play next shows its mark, so Enter opens that one.
    auto& next = stage.m_CurrentStageSprite->Add<Button>(Vec2(2 * RadiusOf(place)));
    next.OnClick(stage, &StageButton::OnClickStage).m_DragTarget = &sea;
    next.BindKey(Key::Enter);
    node.Add<Button>(Vec2(2 * RadiusOf(place) + 10)).OnClick(stage, &StageButton::OnClickStage).m_DragTarget = &sea;
    return stage;
}

StageSelectUI_Pivot& BuildPage(StageSelectUI& view, TouchArea& sea) {
    Node& node = kit::Hide(kit::Group(sea, "Page"));
    auto& page = node.Add<StageSelectUI_Pivot>();
    page.m_StageSelectUI = &view;
    // From the top down, so that the marks that stand on a stage are drawn over the next one.
    page.m_StageSelectUIObjectList.resize(kStagesPerPage);
    for (int place = kStagesPerPage - 1; place >= 0; --place) {
        page.m_StageSelectUIObjectList[place] = &BuildStage(node, place, sea);
    }
    return page;
}

TouchArea& BuildSea(StageSelectUI& view) {
    auto& sea = kit::Group(view, "Map").Add<TouchArea>(kScreenSize);
    sea.Pressed.Add(view, &StageSelectUI::OnPressScroll);
    sea.Released.Add(view, &StageSelectUI::OnReleaseScroll);
    sea.Wheeled.Add(view, &StageSelectUI::OnWheel);

    view.m_BackgroundPivot = &kit::Group(sea, "Sea");
    Node& tiles = kit::Group(*view.m_BackgroundPivot, "Tiles");
    tiles.Add<EndlessSea>();
    kit::Picture(tiles, "Near", {0, 0}, "bg_map");
    kit::Picture(tiles, "Far", {0, StageSelectUI::kPageHeight}, "bg_map");
    return sea;
}

}  // namespace

StageSelectUI_Object& BuildStageMark(kit::Parent parent, Vec2 at) {
    auto& stage = kit::Group(parent, "Stage", at).Add<StageSelectUI_Object>();
    BuildFace(stage, false);
    return stage;
}

void BuildStageSelect(const LobbyLayout& lobby) {
    auto& view = kit::Hide(kit::Group(lobby.screens, "StageSelect")).Add<StageSelectUI>();
    lobby.root.m_StageSelectUI = &view;

    TouchArea& sea = BuildSea(view);
    for (int i = 0; i < kPageCount; ++i) view.m_StageSelectUI_PivotList.push_back(&BuildPage(view, sea));
    for (int place = 0; place < kStagesPerPage; ++place) view.m_ScrollToShowPlace.push_back(ScrollToShow(place));

    kit::Panel(view, "Haze", {0, kBelowTopBar - 55}, {kScreenSize.x, 110}, "fade").SetColor(kHaze);
    view.m_TitleLabel = &kit::Plaque(view, "Title", kTitlePlace, kit::kLacquerPlaque.Sized(kTitleSize)).label;
    view.m_PivotSlider = &kit::Gauge(view, "Progress", {kit::kRightEdge - 11, 0}, {180, 12}, "gauge_gold");
    view.m_PivotSlider->GetNode().Parent()->Get<Sprite>()->SetAlpha(0.45f);
    view.m_PivotSlider->GetNode().Parent()->SetLocalAngle(90);

    Sprite& bar = BuildBottomBar(view, "Bar");
    view.m_BackLabel = &BuildBackButton(bar).OnClick(view, &StageSelectUI::OnClickBackButton).label;
    kit::Caption(bar, "Hint", {66, 0}, kit::kOnWood.Sized(16).Wrapped({300, 52}), kTextHint);
}

}  // namespace corvallen
