/*
 * Lays out the captain selection panel in two columns: a stage of portraits on the left, and
 * ability boxes above the buying and selecting controls on the right. Each part that changes later
 * is handed to CharacterSelectUI through a pointer member. That component is made first, because
 * touches and clicks are bound to it while the parts are built. The stage comes before the arrows,
 * so that these lie above it and its touch area.
 */
#include <fmt/format.h>

#include "engine/render/camera.h"
#include "foundation/images/image_resource_manager.h"
#include "lobby/select/character_select_ui.h"
#include "scenes/lobby/select_panels.h"
#include "scenes/lobby/select_parts.h"

namespace corvallen {
namespace {

constexpr int kTextInCommand = 2304;
constexpr int kCaptainCount = 4;

void BuildStage(CharacterSelectUI& panel) {
    constexpr Vec2 kSize{240, 284};
    constexpr Vec2 kRim{12, 12};
    Sprite& stage = kit::Panel(panel, "Stage", {-104, 0}, kSize, kit::kIndigo);
    auto& area = stage.GetNode().Add<TouchArea>(kSize);
    area.Pressed.Add(panel, &CharacterSelectUI::OnCharacterScrollPress);
    area.Released.Add(panel, &CharacterSelectUI::OnCharacterScrollRelease);

    // The shine is 330 across but the window is 228 by 272, so the clip panel cuts it off inside
    // the stage's rim.
    Node& window = kit::Group(stage, "Window").Add<ClipPanel>(kSize - kRim).GetNode();
    kit::Shine(window, "Shine", {0, 20}, 330, kit::kGold.WithAlpha(0.3f));
    Node& ring = kit::Group(window, "Ring", {0, -92});
    ring.SetLocalScale(0.62f);
    // Captains count from 1 but the list from 0, so captain 1 is entry 0. The portraits are added
    // in that order and all start on the same spot.
    for (int captain = 1; captain <= kCaptainCount; ++captain) {
        const std::string sprite = ImageResourceManager::GetMainUICharacterImageName(captain);
        Sprite& portrait = kit::Picture(ring, fmt::format("Captain{}", captain), {0, 0}, sprite);
        // With the pivot at the foot, portraits of different heights stand on one line.
        portrait.SetPivot({0.5f, 0});
        panel.m_PlayerImageList.push_back(&portrait);
    }
    panel.m_TitleText = &kit::Text(stage, "Title", {0, 122}, kit::kOnWood.Sized(15).Within(190));

    // A child of the stage rather than of the window, so it is not clipped and spans the full
    // width. Its top is at -86 and the portraits stand at -92, so it covers their feet.
    Sprite& plate = kit::Panel(stage, "Plate", {0, -114}, {kSize.x, 56}, kit::kLacquer);
    panel.m_PlayerNameLabel = &kit::Text(plate, "Name", {0, 9}, kit::kTitleOnWood.Sized(21).Within(200));
    panel.m_PlayerSubNameLabel = &kit::Text(plate, "Epithet", {0, -13}, kit::kOnWood.Sized(13).Within(190));
}

void BuildAbilities(CharacterSelectUI& panel) {
    constexpr float kWidth = 200;
    // Texts start at -90 and right-aligned ones end at 90. In the slots box the title's 110 and
    // the count's 66 fill 176 of those 180, so neither can grow by much without touching the
    // other.
    constexpr float kInner = kWidth / 2 - 10;
    const kit::Style heading = kit::kOnPaper.Sized(15).Heavy();
    Node& column = kit::Group(panel, "Abilities", {124, 0});

    // The three boxes stand 4 apart: this one spans 142 to 62, the next 58 to 16 and the last 12
    // to -80. A change to one height means moving the others.
    Sprite& ability = kit::Panel(column, "Ability", {0, 102}, {kWidth, 80}, kit::kInset);
    panel.m_PlayerAbilityImage = &kit::Picture(ability, "Mark", {-68, 0}, {}, {50, 50});
    // The mark ends at -43, so the text begins 5 to its right and wraps before the box's edge at
    // 100.
    panel.m_PlayerSpecialDescriptionLabel = &kit::Text(ability, "Special", {-38, 0}, heading.Left().Wrapped({130, 66}));

    Sprite& slots = kit::Panel(column, "Slots", {0, 37}, {kWidth, 42}, kit::kInset);
    panel.m_SubshipAvailableTitleLabel = &kit::Text(slots, "Title", {-kInner, 0}, heading.Left().Within(110));
    panel.m_SubshipAvailableCountLabel =
        &kit::Inked(kit::Text(slots, "Count", {kInner, 0}, heading.Right().Within(66)));

    Sprite& formations = kit::Panel(column, "Formations", {0, -34}, {kWidth, 92}, kit::kInset);
    panel.m_TacticTitleLabel = &kit::Text(formations, "Title", {-kInner, 29}, heading.Left().Within(2 * kInner));
    panel.m_TacticNameLabel = &kit::Inked(
        kit::Text(formations, "Names", {-kInner, 15}, kit::kNote.Sized(16).Left().Top().Wrapped({2 * kInner, 56})));
}

}  // namespace

CharacterSelectUI& BuildCharacterPanel(kit::Parent sheet) {
    auto& panel = kit::Group(sheet, "CharacterPanel").Add<CharacterSelectUI>();
    BuildStage(panel);
    // The parts returned here are a temporary, but `node` is a reference, so the stored address is
    // that of the node itself and stays good after this statement.
    panel.m_LeftButton = &kit::PictureButton(panel, "Previous", {-200, 46}, "arrow_left")
                              .OnClick(panel, &CharacterSelectUI::OnClickLeftButton)
                              .node;
    panel.m_RightButton = &kit::PictureButton(panel, "Next", {-8, 46}, "arrow_right")
                               .OnClick(panel, &CharacterSelectUI::OnClickRightButton)
                               .node;
    BuildAbilities(panel);

    // The buy, select and selected controls are all made from this one place. At 56 high it spans
    // -86 to -142, level with the stage's name plate and 6 below the last ability box.
    const ActionPlace action{panel.GetNode(), {124, -114}, {200, 56}};
    const PriceButtons buy = action.Prices("Buy", kTextBuy, {panel, &CharacterSelectUI::OnClickCharacterBuyButton});
    panel.m_BuyButton_Gold = buy.gold;
    panel.m_BuyLabel_Gold = buy.goldLabel;
    panel.m_BuyButton_Cash = buy.crystals;
    panel.m_BuyLabel_Cash = buy.crystalsLabel;
    panel.m_SelectButton = &action.Button("Select", kTextSelect, {panel, &CharacterSelectUI::OnClickSelectButton});
    panel.m_SelectedButton = &action.Marker("Selected", "icon_check", kTextInCommand);
    return panel;
}

}  // namespace corvallen
