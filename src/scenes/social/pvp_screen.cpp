/*
 * Builds the PVP screen, hidden, under the lobby's screens: three tabs for opponents, rankings and
 * history, a detail panel and the bottom bar. BuildPVPScreen runs the tab builders in turn, stores
 * what they return in the PVPUI component and finally hands that component to the lobby root. The
 * tab builders hang headers and lists on a common board and fill in the tab's pointers, through
 * which its own code can switch pages and covers later. Scrolling lists come from BuildList, which
 * makes a fixed set of rows.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "lobby/game_ui_manager.h"
#include "scenes/social/pvp_layout.h"
#include "scenes/social/pvp_parts.h"
#include "social/pvp/detail_panel.h"
#include "social/pvp/history_tab.h"
#include "social/pvp/opponents_tab.h"
#include "social/pvp/pvp_ui.h"
#include "social/pvp/ranking_tab.h"

namespace corvallen {
namespace {

constexpr int kTextListTitle = 255;
constexpr int kTextSearchCaption = 256;
constexpr int kTextRankingTitle = 257;
constexpr int kTextRewards = 258;
constexpr int kTextRewardsDescription = 259;
constexpr int kTextHistoryTitle = 261;
constexpr int kTextRecommended = 264;
constexpr int kTextFriends = 265;
constexpr int kTextWorldRank = 266;
constexpr int kTextFriendRank = 267;
constexpr int kTextAttacks = 268;
constexpr int kTextDefences = 269;
constexpr int kTextHomeButton = 2550;
constexpr int kTextListButton = 2551;
constexpr int kTextRankingButton = 2552;
constexpr int kTextHistoryButton = 2553;
constexpr int kTextInviteButton = 2554;
constexpr int kTextBackToRanking = 2558;
constexpr int kTextNoBattles = 2570;
constexpr int kTextNoFriends = 2571;

constexpr Color kRecommendedColour = Color::Hex(0xf8c751);
constexpr Color kRewardsColour = Color::Hex(0x7c3500);
constexpr Color kDescriptionColour = Color::Hex(0xf0c96e);

constexpr float kTitleY = kBelowTopBar - 30;
constexpr float kHeaderY = 285;
constexpr Vec2 kHeaderSize{220, 46};

// The board beneath the headers holds a list, and a strip for controls above or below it. The list cuts through its
// seventh row, which tells the player that it scrolls.
constexpr float kStripHeight = 52;
// Six rows of 83 take 498 of the 534 units, which leaves 36 for the top of the seventh. A change
// to the row pitch or to this height can lose that cut.
constexpr Vec2 kListSize{kPVPRowSize.x, 534};
constexpr Vec2 kInsideSize = kListSize + Vec2(0, kStripHeight);
constexpr Vec2 kBoardCentre{0, -39};
// Half the inside height of 586 less half a strip of 52 gives 267, and one more unit is added. The
// top strip is thus centred at y 229 and the bottom one at -307.
constexpr Vec2 kTopStrip = kBoardCentre + Vec2(0, kListSize.y / 2 + 1);
constexpr Vec2 kBottomStrip = kBoardCentre - Vec2(0, kListSize.y / 2 + 1);
// Shifting the list by half a strip keeps it inside the board: here it runs from y 202 down to
// -332, the inner bottom edge.
constexpr Vec2 kListBelowStrip = kBoardCentre - Vec2(0, kStripHeight / 2);
constexpr Vec2 kListAboveStrip = kBoardCentre + Vec2(0, kStripHeight / 2);
constexpr Vec2 kStripButtonSize{240, 46};

/// Shows a note while its list has no row to show.
class EmptyListNote : public Component {
public:
    explicit EmptyListNote(Node& note) : m_Note(note) {}

    // Looks at the rows' own active flags whenever it runs, so the list need not report changes. A
    // list without children counts as empty too. The note has to live outside the list's node, or
    // it would count as a row and switch itself off again.
    void OnLateFrame() override {
        m_Note.SetActive(
            std::ranges::none_of(GetNode().Children(), [](const auto& row) { return row->IsActiveSelf(); }));
    }

private:
    Node& m_Note;
};

/// Over the middle of the board; its list turns it.
Node& BuildSpinner(kit::Parent parent) {
    return kit::Hide(kit::Picture(parent, "Spinner", kBoardCentre, "spinner").GetNode());
}

// The note becomes a sibling of the list, so the list must already have a parent, and that parent
// must have no offset of its own for kBoardCentre to hit the board's middle.
void AddEmptyNote(const Component& list, std::string_view icon, int textId) {
    Node& note = kit::Hide(kit::Group(*list.GetNode().Parent(), "Empty", kBoardCentre));
    kit::Picture(note, "Icon", {0, 130}, icon, {72, 72});
    kit::Caption(note, "Note", {0, 56}, kit::kOnWood.Wrapped({380, 56}), textId);
    list.GetNode().Add<EmptyListNote>(note);
}

/// A hidden tab with its title and board.
template <class Tab>
Tab& BuildTab(PVPUI& screen, std::string name, int titleId, Color titleColour, Label** title = nullptr) {
    auto& tab = kit::Hide(kit::Group(screen, std::move(name))).Add<Tab>();
    Label& label = BuildPVPTitle(tab, titleId, titleColour);
    if (title) *title = &label;
    kit::Panel(tab, "Board", kBoardCentre, kInsideSize + Vec2(20, 18), kit::kSmoke);
    return tab;
}

/// The left (0) or right (1) of two headers. Returns its dark cover.
Node& BuildHeader(kit::Parent parent, std::string name, int place, int textId, Listener<> onClick,
                  Color colour = kit::kCream, Label** caption = nullptr) {
    const Vec2 at{kit::Spread(place, 2, kHeaderSize.x + 4), kHeaderY};
    const auto header = kit::Tab(parent, std::move(name), at, kHeaderSize, true, textId).OnClick(std::move(onClick));
    header.label.SetStyle(kit::Style{header.label.Style()}.Coloured(colour));
    if (caption) *caption = &header.label;
    // The cover is a child of its header and starts out visible on both headers. The tab keeps the
    // two nodes and can uncover one header while the other stays dark.
    Sprite& cover = kit::Panel(header, "Cover", {0, 0}, kHeaderSize, "main_tap_selected");
    cover.SetColor(kit::kNight.WithAlpha(0.42f));
    return cover.GetNode();
}

template <class List>
List& BuildList(kit::Parent parent, Vec2 at, Vec2 size, typename List::Row& (*buildRow)(kit::Parent, std::string)) {
    Node& node = kit::Group(parent, "List", at);
    node.Add<ClipPanel>(size);
    auto& list = node.Add<List>(size, kPVPRowPitch);
    // The centre of the first row when its top edge meets the list's top edge: for a height of 534
    // that is (534 - 83) / 2 = 225.5.
    list.m_StartYPos = (size.y - kPVPRowPitch) / 2;
    // The number of rows follows from the visible height and the pitch, not from the number of
    // entries, so the list has to reuse them for longer data.
    for (int number = 1; number <= RecycledList::RowsToCover(size.y, kPVPRowPitch); ++number) {
        auto& row = buildRow(node, "Row" + std::to_string(number));
        // Hides the row and walks its direct children. Their buttons get the list as drag target,
        // so that a drag which begins on a button can still scroll. Buttons nested deeper are not
        // found by this loop.
        for (const auto& part : kit::Hide(row).Children()) {
            if (auto* button = part->template Get<Button>()) button->m_DragTarget = &list;
        }
        list.AddRow(row);
    }
    return list;
}

PVPUI_RecommandTapUI& BuildRecommended(kit::Parent tab) {
    constexpr int kCards = 3;
    auto& panel = kit::Group(tab, "Recommended", kBoardCentre).Add<PVPUI_RecommandTapUI>();
    for (int index = 0; index < kCards; ++index) {
        // The sign is flipped because y grows upwards and the first card belongs at the top. Three
        // cards of 188 with gaps of 10 take 584 of the board's 586 units.
        const Vec2 at{0, -kit::Spread(index, kCards, kOpponentCardSize.y + 10)};
        panel.m_Rows.push_back(&BuildOpponentCard(panel, "Opponent" + std::to_string(index + 1), at));
    }
    // The named pointers and m_Rows refer to the same three cards, so kCards must not drop below
    // 3.
    panel.m_FirstRecommandUserInfo = panel.m_Rows[0];
    panel.m_SecondRecommandUserInfo = panel.m_Rows[1];
    panel.m_ThirdRecommandUserInfo = panel.m_Rows[2];
    panel.m_FirstObject = &panel.m_Rows[0]->GetNode();
    panel.m_SecondObject = &panel.m_Rows[1]->GetNode();
    panel.m_ThirdObject = &panel.m_Rows[2]->GetNode();
    return panel;
}

PVPUI_FriendTapUI& BuildFriends(kit::Parent tab) {
    using Friends = PVPUI_FriendTapUI;
    auto& panel = kit::Hide(kit::Group(tab, "Friends")).Add<Friends>();
    Node& search = kit::Group(panel, "Search", kTopStrip);
    panel.m_SearchNickNameLabel =
        &kit::Caption(search, "Caption", {-167, 0}, kit::kOnWood.Sized(16).Wrapped({96, 44}), kTextSearchCaption);
    panel.m_SearchFriendInput = &kit::InputField(search, "Input", {2, 0}, {228, 44});
    panel.m_SearchFriendInput->Submitted.Add(panel, &Friends::OnSearchFriend);
    kit::MenuButton(search, "Find", {144, 0}, "icon_search", kit::kNoText, 46).OnClick(panel, &Friends::OnSearchFriend);
    // The cancel button's handler only sounds and leaves the search as it is. The field is this screen's own, and its
    // cancel button also empties it, so that the press does something the player can see.
    TextInput& input = *panel.m_SearchFriendInput;
    // The lambda's captured reference binds to the text field itself, not to the local name, so it
    // stays valid after this function returns for as long as the field exists.
    kit::PictureButton(search, "Cancel", {194, 0}, "button_close")
        .OnClick(panel, &Friends::OnClickCancleFriendSearch)
        .OnClick(input, [&input] { input.SetValue(""); });

    panel.m_Displayer = &BuildList<PVPUI_FriendDisplayer>(panel, kListBelowStrip, kListSize, BuildFriendRow);
    AddEmptyNote(*panel.m_Displayer, "icon_friends", kTextNoFriends);
    panel.m_Displayer->m_LoadingSprite = &BuildSpinner(panel);
    return panel;
}

PVPUI_PVPList& BuildListTab(PVPUI& screen) {
    using Tab = PVPUI_PVPList;
    Label* title = nullptr;
    auto& tab = BuildTab<Tab>(screen, "OpponentsTab", kTextListTitle, kWhite, &title);
    tab.m_TitleLabel = title;
    tab.m_RecommandTapBlackUI =
        &BuildHeader(tab, "ShowRecommended", 0, kTextRecommended, {tab, &Tab::OnClickPVPRecommand}, kRecommendedColour,
                     &tab.m_RecommandLabel);
    tab.m_FriendTapBlackUI =
        &BuildHeader(tab, "ShowFriends", 1, kTextFriends, {tab, &Tab::OnClickFriend}, kit::kCream, &tab.m_FriendLabel);
    // The recommended cards start active and the friends page starts hidden, so the cards are what
    // the tab shows until its code switches them.
    tab.m_RecommandUI = &BuildRecommended(tab);
    tab.m_FriendUI = &BuildFriends(tab);
    return tab;
}

void BuildRewardPage(PVPUI_Ranking& tab) {
    // This page replaces "Places" within the same tab: its header strip lies where the two tab
    // headers are, and its back button sits where the other page has its rewards button.
    Node& page = kit::Hide(kit::Group(tab, "Rewards"));
    Sprite& header = kit::Panel(page, "Header", {0, kHeaderY + 3}, {kit::kContentWidth, 48}, kit::kSmoke);
    Sprite& name = kit::Panel(header, "Name", {-148, 0}, {148, 38});
    Label& tapLabel =
        kit::Caption(name, "Label", {0, 0}, kit::kOnPaper.Heavy().Coloured(kRewardsColour).Within(128), kTextRewards);
    Label& description =
        kit::Caption(header, "Description", {76, 0},
                     kit::kOnWood.Sized(15).Coloured(kDescriptionColour).Wrapped({286, 40}), kTextRewardsDescription);
    tab.m_RewardDisplayer = &BuildList<PVPUI_Rank_RewardDisplayer>(page, kListAboveStrip, kListSize, BuildRewardRow);
    tab.m_RewardDisplayer->m_TapLabel = &tapLabel;
    tab.m_RewardDisplayer->m_DescriptionLabel = &description;
    kit::Button(page, "Back", kBottomStrip, kit::kSecondary.Sized(kStripButtonSize), kTextBackToRanking)
        .WithIcon("icon_back")
        .OnClick(*tab.m_RewardDisplayer, &PVPUI_Rank_RewardDisplayer::OnClickCloseButton);
    tab.m_RewardPage = &page;
}

PVPUI_Ranking& BuildRankingTab(PVPUI& screen) {
    using Tab = PVPUI_Ranking;
    Label* title = nullptr;
    auto& tab = BuildTab<Tab>(screen, "RankingTab", kTextRankingTitle, kWhite, &title);
    tab.m_TitleLabel = title;
    BuildPVPCloseButton(tab);
    // Groups the headers, the list, the spinner and the rewards button, so the tab can swap them
    // for the rewards page as one. The title and the close button stay outside and serve both
    // pages.
    Node& page = kit::Group(tab, "Places");
    tab.m_WorldRankBlackImage = &BuildHeader(page, "ShowWorld", 0, kTextWorldRank, {tab, &Tab::OnClickWorldRankButton},
                                             kit::kCream, &tab.m_WorldRankingLabel);
    tab.m_FriendRankBlackImage =
        &BuildHeader(page, "ShowFriends", 1, kTextFriendRank, {tab, &Tab::OnClickFriendRankButton}, kit::kCream,
                     &tab.m_FriendRankingLabel);
    tab.m_RankDisplayer = &BuildList<PVPUI_RankingDisplay>(page, kListAboveStrip, kListSize, BuildRankRow);
    tab.m_RankDisplayer->m_LoadingSprite = &BuildSpinner(page);
    kit::Button(page, "ShowRewards", kBottomStrip, kit::kBrassButton.Sized(kStripButtonSize), kTextRewards)
        .WithIcon("icon_gift")
        .OnClick(tab, &Tab::OnClickRewardButton);
    tab.m_RankPage = &page;
    BuildRewardPage(tab);
    return tab;
}

PVPUI_History& BuildHistoryTab(PVPUI& screen) {
    using Tab = PVPUI_History;
    Label* title = nullptr;
    auto& tab = BuildTab<Tab>(screen, "HistoryTab", kTextHistoryTitle, kPVPSubtitleColour, &title);
    tab.m_TitleLabe = title;
    BuildPVPCloseButton(tab);
    tab.m_AttackBlackObject = &BuildHeader(tab, "ShowAttacks", 0, kTextAttacks, {tab, &Tab::OnClickAttackHistory},
                                           kit::kCream, &tab.m_AttackLable);
    tab.m_DefendBlackObject = &BuildHeader(tab, "ShowDefences", 1, kTextDefences, {tab, &Tab::OnClickDefendHistory},
                                           kit::kCream, &tab.m_DefendLabel);
    // This tab has no strip of controls, so the list takes the full inside height of 586 at the
    // board's centre.
    tab.m_Displayer = &BuildList<PVPUI_History_Displayer>(tab, kBoardCentre, kInsideSize, BuildHistoryRow);
    AddEmptyNote(*tab.m_Displayer, "icon_book", kTextNoBattles);
    return tab;
}

void BuildBar(PVPUI& screen) {
    Sprite& bar = BuildBottomBar(screen, "Bar");
    const auto place = [](int index) { return kit::Spread(index, 5, 94); };
    const auto button = [&](std::string name, int index, std::string_view icon, int textId) {
        return BuildBarButton(bar, std::move(name), place(index), icon, textId);
    };
    const auto tabButton = [&](std::string name, int index, std::string_view icon, int textId,
                               void (PVPUI::*onClick)()) {
        // The frame's name must be made before name is moved into the button below, since the move
        // may leave it empty. The frame is a sibling of the button, not a part of it, and is not
        // hidden here.
        Sprite& frame = kit::Panel(bar, name + "Frame", {place(index), -2}, {90, 76}, "main_tap_selected");
        auto& tab = button(std::move(name), index, icon, textId).OnClick(screen, onClick).node.Add<PVPUI_Menu_Button>();
        tab.m_SelectedFrameSprite = &frame.GetNode();
        return &tab;
    };

    button("Home", 0, "icon_home", kTextHomeButton).OnClick(screen, &PVPUI::OnClickMainButton);
    screen.m_ListButton = tabButton("Opponents", 1, "icon_battle", kTextListButton, &PVPUI::OnClickPVPListButton);
    screen.m_RankingButton = tabButton("Ranking", 2, "icon_ranking", kTextRankingButton, &PVPUI::OnClickRankButton);
    screen.m_HistoryButton = tabButton("History", 3, "icon_book", kTextHistoryButton, &PVPUI::OnClickHistoryButton);
    // Two invite buttons with the same look share place 4 and differ in their handler. The screen
    // keeps both nodes, so its code can decide which one shows.
    screen.m_KakaoInviteButton =
        &button("Invite", 4, "icon_friends", kTextInviteButton).OnClick(screen, &PVPUI::OnClickKakaoInviteButton).node;
    screen.m_FacebookInviteButton =
        &button("Invite", 4, "icon_friends", kTextInviteButton).OnClick(screen, &PVPUI::OnClickFacebookButton).node;
}

}  // namespace

Label& BuildPVPTitle(kit::Parent panel, int textId, Color colour) {
    // A local copy, so the colour change does not touch the shared kit look.
    kit::Look board = kit::kLacquerPlaque.Sized({260, 50});
    board.text = board.text.Coloured(colour);
    return kit::Plaque(panel, "Title", {0, kTitleY}, board, textId).label;
}

void BuildPVPCloseButton(ClosablePVPPanel& panel) {
    kit::PictureButton(panel, "Close", {206, kTitleY}, "button_close")
        .OnClick(panel, &ClosablePVPPanel::OnClickCloseButton);
}

void BuildPVPScreen(const LobbyLayout& lobby) {
    auto& screen = kit::Hide(kit::Group(lobby.screens, "PvpScreen")).Add<PVPUI>();
    kit::Backdrop(screen, "bg_pvp");
    screen.m_PVPUI = &BuildListTab(screen);
    screen.m_PVPRankingUI = &BuildRankingTab(screen);
    screen.m_HistoryUI = &BuildHistoryTab(screen);
    screen.m_DetailUI = &BuildPVPDetail(screen);
    BuildBar(screen);
    // Reads m_DetailUI, so it must come after the detail panel is stored. The area is added after
    // the bar and has the size of the full screen, so that it can hold back touches on the bar too
    // while it is active.
    screen.m_DetailUI->m_TouchBlocker = &kit::Hide(kit::Group(screen, "Saving").Add<TouchArea>(kScreenSize));
    lobby.root.m_PVPUI = &screen;
}

}  // namespace corvallen
