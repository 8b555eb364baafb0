/*
 * Assembles the hidden popup of the ranking and points a WorldRankingUI at the parts it changes:
 * the scrolling grid, the title, the spinner and the two arrows. No row is made at this stage. The
 * view gets a function that turns an empty node into one row, whose medal, captain, flag and
 * variable texts are left blank for its component to fill. At the end the lobby gets a pointer to
 * the view.
 */
#include "lobby/main_ui.h"
#include "scenes/social/pvp_layout.h"
#include "scenes/social/pvp_parts.h"
#include "social/ranking/world_ranking_ui.h"

namespace corvallen {
namespace {

constexpr int kTextTitle = 73;
constexpr int kTextExplanation = 2559;
constexpr int kTextStage = 2560;

constexpr Vec2 kRowSize{384, 64};

WorldRankUIObject& BuildRow(Node& root) {
    constexpr float kRankX = -160;
    constexpr kit::Style kInfo = kit::kOnPaper.Coloured(Color::Hex(0x3c0101));
    root.SetName("Row");
    auto& row = root.Add<WorldRankUIObject>();
    kit::ListRow(row, "Paper", {0, 0}, kRowSize);
    row.m_MyFrameSprite = &kit::Panel(row, "Mine", {0, 0}, kRowSize, "pvp_rank_myranking_list_bg").GetNode();
    row.m_RankSprite = &kit::Picture(row, "Medal", {kRankX, 0});
    // The number stands exactly where the medal does, so a row that showed both would print one
    // over the other.
    row.m_RankLabel = &kit::Text(row, "Rank", {kRankX, 0}, kit::kTitleOnPaper.Sized(23).Within(48));
    row.m_CharacterSprite = &kit::Picture(row, "Captain", {-104, 0});
    row.m_FlagSprite = &kit::Picture(row, "Flag", {-54, -13}, "", {26, 20});
    row.m_NameLabel = &kit::Text(row, "Nickname", {-67, 13}, kInfo.Heavy().Left().Verbatim().Within(150));
    kit::Caption(row, "StageTitle", {-35, -13}, kit::kNote.Sized(14).Left().Within(52), kTextStage);
    row.m_StageNameLabel = &kit::Text(row, "Stage", {21, -13}, kInfo.Sized(16).Left().Within(50));
    row.m_ScoreLabel = &kit::Text(row, "Score", {180, 0}, kInfo.Sized(20).Heavy().Right().Within(90));
    return row;
}

}  // namespace

void BuildWorldRanking(const LobbyLayout& lobby) {
    constexpr float kFootY = -306;
    const auto popup = kit::Popup(lobby.mainPopups, "WorldRankingPopup", {452, 720}, {.titleId = kTextTitle});
    auto& view = kit::Hide(popup.root).Add<WorldRankingUI>();
    // Measured from its centre, the list reaches from 318 down to -274. That keeps it clear of the
    // explanation, whose 40 units around -306 end at -286.
    view.m_ScrollView = &kit::ScrollList(popup, "List", {0, 22}, {400, 592});
    // A cell is 384 by 68: the row, and a gap of 4 between it and the next.
    view.m_Grid = &view.m_ScrollView->Content().Add<Grid>(kRowSize + Vec2(0, 4));
    view.m_WorldRankUIObject = BuildRow;
    view.m_TitleLabel = &popup.title;
    view.m_LoadingSprite = &kit::Hide(kit::Picture(popup, "Spinner", {0, 22}, "spinner").GetNode());

    kit::Caption(popup, "Explanation", {0, kFootY}, kit::kNote.Wrapped({280, 40}), kTextExplanation);
    view.m_PrevButton = &kit::PictureButton(popup, "Previous", {-176, kFootY}, "arrow_left")
                             .OnClick(view, &WorldRankingUI::OnClickPrevButton)
                             .node;
    // The next page's button closes the list, after its last row.
    view.m_NextButton = &kit::PictureButton(*view.m_Grid, "Next", {0, 0}, "arrow_right")
                             .OnClick(view, &WorldRankingUI::OnClickNextButton)
                             .node;
    kit::CloseButton(popup).OnClick(view, &WorldRankingUI::OnClickCloseButton);
    lobby.main.m_WorldRankingUI = &view;
}

}  // namespace corvallen
