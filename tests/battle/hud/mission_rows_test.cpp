/*
 * Builds the full mission row and the brief one of the pause panel out of plain widgets, gives
 * them mission data and reads back their labels, pictures and buttons. `BuildRow` has to wire the
 * widgets before a row is asked to display anything. Each test keeps its rows through all of its
 * cases, so what one case leaves behind is part of what the next one checks.
 */
#include "battle/hud/mission_rows.h"

#include "data/game_mission_data_manager.h"
#include "foundation/text/text_manager.h"
#include "hud_fixture.h"
#include "scenes/kit/kit.h"

namespace corvallen {
namespace {

constexpr int kCounted = 32;
constexpr int kSingleRun = 31;

template <class Row>
Row& BuildRow(Node& root) {
    auto& row = root.Add<Row>();
    row._missionListBoxTitleLabelObject = &kit::Text(root, "Name", {0, 0}, kit::kOnWood);
    row._missionListBoxExplainLabelObject = &kit::Text(root, "Explanation", {0, 0}, kit::kOnWood);
    row._cumulativeLabelBackgroundSpriteObject = &kit::Picture(root, "Pill", {0, 0});
    row._cumulativeLabelObject = &kit::Text(root, "Progress", {0, 0}, kit::kOnWood);
    // Only the full row gets a claim button and reward widgets. `if constexpr` keeps these lines
    // out of the brief row's build altogether.
    if constexpr (std::is_same_v<Row, MissionGameUIListBoxObject>) {
        row._missionRewardButton = &kit::Button(root, "Claim", {0, 0}).button;
        row._missionListBoxNewSpriteObject = &kit::Picture(root, "New", {0, 0});
        row.m_MissionRewardImage = &kit::Picture(root, "Reward", {0, 0});
        row.m_MissionRewardBackground = &kit::Picture(root, "RewardBackground", {0, 0});
        row.m_MissionRewardLabel = &kit::Text(root, "Amount", {0, 0}, kit::kOnWood);
    }
    return row;
}

// A label that isn't shown reads as "hidden", so one column of the table can hold both texts and
// absence.
std::string Progress(const MissionRow& row) {
    return row._cumulativeLabelObject->IsShown() ? row._cumulativeLabelObject->PlainText() : "hidden";
}

// A counted mission shows the same progress on both rows. A single-run mission splits them:
// failed, the full row says so and the brief one hides its label; attained, the full row hides it
// and the brief one says Complete.
TEST_F(HudTest, MissionRowsShowProgressByKindAndState) {
    EnterStage(kPlainStage);
    auto& full = Instantiate<MissionGameUIListBoxObject>(BuildRow<MissionGameUIListBoxObject>);
    auto& brief = Instantiate<PauseGameUIListBoxObject>(BuildRow<PauseGameUIListBoxObject>);
    const struct {
        int type;
        bool attained;
        const char* onFull;
        const char* onBrief;
    } cases[] = {
        {kCounted, false, "0/1,000", "0/1,000"},
        {kSingleRun, false, "미션실패", "hidden"},
        {kSingleRun, true, "hidden", "Complete"},
    };
    for (const auto& [type, attained, onFull, onBrief] : cases) {
        full.DisplayMissionListBox(0, type, 1, 1000, 0, attained, "Name", "Explanation");
        brief.DisplayMissionListBox(0, type, 1, 1000, 0, attained, "Name", "Explanation");
        EXPECT_EQ(Progress(full), onFull);
        EXPECT_EQ(Progress(brief), onBrief);
        // The reward can be claimed only once the mission is attained.
        EXPECT_EQ(full._missionRewardButton->IsShown(), attained);
    }
}

TEST_F(HudTest, AMissionRowShowsItsRewardAndKeepsItForAnUnknownKind) {
    EnterStage(kPlainStage);
    auto& row = Instantiate<MissionGameUIListBoxObject>(BuildRow<MissionGameUIListBoxObject>);
    const Sprite& picture = *row.m_MissionRewardImage;
    // The third kind is unknown, so picture and text must stay those of the second case. It has to
    // come last, after a case whose reward can be kept.
    for (const auto& [kind, amount, sprite, shown] : {std::tuple{2, 1000, "pop_img_crystal1", Text(171, "1,000")},
                                                      {1, 2500, "pop_img_gold2", Text(172, "2,500")},
                                                      {3, 7, "pop_img_gold2", Text(172, "2,500")}}) {
        MissionInfoData mission;
        mission.IndexNumber = 900;
        mission.GradeInfo = 1;
        mission.CompensationType = kind;
        mission.CompensationNumber = amount;
        // The display call passes only index and grade, so the reward must already be in the
        // mission data. Each round stores its mission under the same index, 900.
        Managers::GameMissionData()->SetMissionInfoData(mission);

        row.DisplayNewMissionListBox(mission.IndexNumber, mission.GradeInfo, "Name", "Explanation");
        EXPECT_EQ(picture.SpriteName(), sprite);
        // The picture takes the new sprite's own size and is then halved by its scale.
        EXPECT_EQ(picture.Size(), picture.NaturalSize());
        EXPECT_EQ(picture.Scale(), Vec2(0.5f));
        EXPECT_EQ(row.m_MissionRewardLabel->Text(), shown);
    }
}

}  // namespace
}  // namespace corvallen
