/*
 * Builds the lobby's escort panel: a carousel of escort cards, two buttons for drawing a new
 * escort, and a button for the dictionary. The cards and the dictionary rows are made later by
 * builder functions stored in their views, while the dictionary popup and the draw result are
 * built at once, hidden, under the popups node. Card, row and prize share SubShipInfoObject and
 * BuildPortrait but fill different sets of its members. The draw result runs on one clip whose
 * times come from kBurstTime and kRevealTime.
 */
#include <fmt/format.h>

#include "engine/anim/clip_player.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/audio_manager.h"
#include "lobby/select/sub_ship_gacha.h"
#include "lobby/select/sub_ship_info_object.h"
#include "lobby/select/sub_ship_scroller.h"
#include "lobby/select/sub_ship_select_ui.h"
#include "scenes/lobby/lobby_layout.h"
#include "scenes/lobby/select_panels.h"
#include "scenes/lobby/select_parts.h"

namespace corvallen {
namespace {

constexpr int kTextDeploy = 96;
constexpr int kTextNormalDraw = 2305;
constexpr int kTextPremiumDraw = 2306;
constexpr int kTextDictionary = 2307;
constexpr int kTextNewEscort = 2308;

// Indexed by grade - 1. The number of entries is also the number of grade marks that BuildPortrait
// makes, so a further grade needs a colour here.
constexpr Color kGradeColours[] = {Color::Hex(0xffffff), Color::Hex(0x7dff9b), Color::Hex(0xe08bff), kit::kGold};

/// The escort on a patch of sea, in the light of its grade and with a star for each grade.
void BuildPortrait(SubShipInfoObject& card, Vec2 at, Vec2 size) {
    Sprite& sea = BuildSeaWindow(card, at, size);
    int grade = 0;
    for (const Color colour : kGradeColours) {
        // The marks lie in the same place, one for each grade, with the mark for grade g at index
        // g - 1 of the list.
        Node& mark = kit::Group(sea, fmt::format("Grade{}", ++grade));
        kit::Panel(mark, "Glow", {0, 0}, size, "glow").SetColor(colour);
        // A fifth of the height leaves room for four stars one below another. A window 84 high
        // gives a pitch of 16.8 and stars at 25.2, 8.4, -8.4 and -25.2; one 114 high would give
        // 22.8 and is held to 22.
        const float pitch = std::min(22.0f, size.y / 5);
        for (int star = 0; star < grade; ++star) {
            const Vec2 place{pitch - size.x / 2, size.y / 2 - pitch * static_cast<float>(star + 1)};
            kit::Picture(mark, "Star", place, "star_on", Vec2(pitch + 3));
        }
        card.m_GradeMarkObjectList.push_back(&mark);
    }
    // The picture is 30 narrower than the window and moved 4 to the right, towards the side away
    // from the stars. Its sprite is left empty.
    card.m_ShipImage = &kit::Picture(sea, "Picture", {4, 0}, {}, size - Vec2(30, 2));
}

Sprite& BuildHeading(SubShipInfoObject& card, float y, Vec2 size) {
    const kit::Style style = kit::kOnWood.Sized(size.y * 0.6f);
    // The name runs right from -inner and the level runs left from +inner. With a width of 280,
    // inner is 126, so the name may reach 53.2 and the level starts no further left than 58.8.
    // Below a width of about 234 the two could meet.
    const float inner = size.x / 2 - 14;
    Sprite& heading = kit::Panel(card, "Heading", {0, y}, size, "price_tag");
    card.m_ShipNameLabel = &kit::Text(heading, "Name", {-inner, 0}, style.Left().Within(size.x * 0.64f));
    card.m_ShipLevelLabel =
        &kit::Text(heading, "Level", {inner, 0}, style.Coloured(kit::kGold).Right().Within(size.x * 0.24f));
    return heading;
}

// The scroll object and the info object sit on the same node, so the carousel moves exactly what
// the card fills. The carousel's touch area is passed on to both action places.
SubShipInfoObject& BuildCard(Node& root, TouchArea& carousel) {
    root.Add<SubShipScrollObject>();
    auto& card = root.Add<SubShipInfoObject>();
    // Deploying and upgrading lie on opposite sides, so that a second click on "Deploy" never spends gold.
    constexpr Vec2 kPortraitPlace{-88, 12};
    constexpr Vec2 kDeployPlace{-88, -80};
    constexpr float kColumnX = 95;
    kit::Panel(root, "Card", {0, 0}, {kCardWidth, 226}, kit::kCard);
    BuildHeading(card, 88, {kCardWidth - 20, 30});
    BuildPortrait(card, kPortraitPlace, {188, 114});
    // BuildPortrait has to run first, because it sets m_ShipImage.
    kit::Bob(*card.m_ShipImage, {0, 2});
    card.m_DescriptionLabel = &kit::Text(root, "Story", {kColumnX, 38}, kit::kNote.Wrapped({164, 58}));
    card.m_SpecialDescriptionLabel =
        &kit::Inked(kit::Text(root, "Special", {kColumnX, -17}, kit::kNote.Sized(16).Heavy().Wrapped({164, 44})));

    const ActionPlace deploy{root, kDeployPlace, {166, 48}, &carousel};
    card.m_SelectButton = &deploy.Button("Equip", kTextDeploy, {card, &SubShipInfoObject::OnClickSelect});
    // The text column and this button share the x of 95. The button covers 12 to 178 and Deploy
    // covers -171 to -5, which leaves 17 between them.
    const ActionPlace action{root, {kColumnX, -73}, {166, 56}, &carousel};
    const PriceButtons upgrade = action.Prices("Upgrade", kTextUpgrade, {card, &SubShipInfoObject::OnClickUpgrade});
    card.m_UpgradeButton = upgrade.gold;
    card.m_UpgradeCostLabel = upgrade.goldLabel;
    // The names can mislead: m_UpgradeButton is the one paid in gold, and m_UpgradeGoldButton is
    // the one paid in crystals. The two cost labels follow the same pattern.
    card.m_UpgradeGoldButton = upgrade.crystals;
    card.m_UpgradeGoldCostLabel = upgrade.crystalsLabel;
    // The marker is made at the same place as the price buttons, which it stands in for at the top
    // level.
    card.m_UpgradeCompleteButton = &action.MaxLevelMarker();
    return card;
}

// A row has a name, two descriptions and a portrait. It sets no level label and no buttons, so
// code that fills a row cannot count on those members.
SubShipInfoObject& BuildDictionaryEntry(Node& root) {
    auto& entry = root.Add<SubShipInfoObject>();
    kit::ListRow(root, "Row", {0, 0}, {372, 100});
    BuildPortrait(entry, {-120, 0}, {116, 84});
    entry.m_ShipNameLabel = &kit::Text(root, "Name", {-52, 30}, kit::kOnPaper.Heavy().Left().Within(226));
    entry.m_DescriptionLabel = &kit::Text(root, "Story", {-52, 0}, kit::kNote.Sized(13).Left().Wrapped({226, 34}));
    entry.m_SpecialDescriptionLabel =
        &kit::Inked(kit::Text(root, "Special", {-52, -30}, kit::kNote.Sized(14).Heavy().Left().Within(226)));
    return entry;
}

SubShipDictionary& BuildDictionary(kit::Parent parent) {
    const auto popup = kit::Popup(parent, "EscortDictionary", {440, 660});
    auto& view = kit::Hide(popup.root).Add<SubShipDictionary>();
    view.m_TitleLabel = &popup.title;
    // Rows are 100 high on a pitch of 104, so the list shows five and part of a sixth, a hint that
    // it scrolls.
    view.m_ScrollView = &kit::ScrollList(popup, "List", {0, -9}, {388, 590});
    view.m_ScrollView->Content().Add<Grid>(Vec2(372, 104));
    view.m_EntryTemplate = BuildDictionaryEntry;
    kit::CloseButton(popup).OnClick(view, &SubShipDictionary::OnClickCloseButton);
    return view;
}

// Like a dictionary row it sets no buttons, but its heading does give it a level label.
SubShipInfoObject& BuildPrizeCard(kit::Parent parent) {
    auto& card = kit::Group(parent, "Escort").Add<SubShipInfoObject>();
    kit::Panel(card, "Card", {0, 0}, {310, 330}, "card_selected");
    BuildHeading(card, 131, {280, 38});
    BuildPortrait(card, {0, 32}, {280, 150});
    kit::Bob(*card.m_ShipImage);
    card.m_DescriptionLabel = &kit::Text(card, "Story", {0, -75}, kit::kNote.Sized(16).Wrapped({274, 44}));
    card.m_SpecialDescriptionLabel =
        &kit::Inked(kit::Text(card, "Special", {0, -124}, kit::kOnPaper.Heavy().Wrapped({274, 46})));
    return card;
}

// The chest, the prize, the burst and the light share this place, so the prize seems to come out
// of the chest.
constexpr Vec2 kPrizePlace{0, 30};
/// When the chest bursts open, and when the prize has come out of it.
constexpr float kBurstTime = 0.7f;
constexpr float kRevealTime = 1.1f;

// Expects the chest, prize and button nodes to exist already, and adds the burst and the flash
// after them. The clip plays whenever the root is shown, so a second draw starts from the first
// keys again.
void AnimateDraw(Node& root, Node& chest, Node& prize, Node& ok) {
    const ParticleStyle stars{.sprites = {"sparkle", "star_on"},
                              .burst = 60,
                              .worldSpace = false,
                              .speed = {260, 760},
                              .life = {0.8f, 1.5f},
                              .size = {14, 38},
                              .endSizeFactor = 0.4f,
                              .spin = {-240, 240},
                              .gravity = {0, -260},
                              .drag = 1.6f};
    auto& burst = kit::Group(root, "Burst", kPrizePlace).Add<ParticleSystem>(Atlases::Ui(), stars);
    Node& flash = kit::Wash(root, "Flash", kit::kCream).GetNode();

    auto& player = root.Add<ClipPlayer>();
    player.m_PlayOnShow = true;
    player.AddClip("Open")
        .Scale(chest, {{0, 0.6f}, {0.2f, 1.5f, Ease::OutBack}, {kBurstTime, 1.9f, Ease::In}, {kBurstTime + 0.1f, 0}})
        .Turn(chest,
              {{0, 0}, {0.2f, 0}, {0.3f, 6}, {0.4f, -8}, {0.48f, 10}, {0.56f, -12}, {0.63f, 14}, {kBurstTime, 0}})
        .Fade(flash, {{0, 0}, {kBurstTime - 0.08f, 0}, {kBurstTime, 0.85f}, {kRevealTime, 0, Ease::Out}})
        .Scale(prize, {{0, 0}, {kBurstTime, 0}, {kRevealTime, 1, Ease::OutBack}})
        .Scale(ok, {{0, 0}, {kRevealTime - 0.2f, 0}, {kRevealTime, 1, Ease::OutBack}})
        .Call(kBurstTime, [&burst] {
            burst.Play();
            PlayFX(FX_SOUND::FX_LuckyPresent_Open);
        });
}

GachaAnimation& BuildDrawResult(kit::Parent parent) {
    Node& root = kit::Hide(kit::Group(parent, "DrawResult"));
    auto& view = root.Add<GachaAnimation>();
    kit::Backdrop(root, "bg_loading");
    kit::Wash(root, "Dusk", kit::kNight.WithAlpha(0.55f));
    Node& light = kit::Shine(root, "Light", kPrizePlace, 760);
    // The light grows over kRevealTime and reaches full size together with the prize.
    view.m_Light = &light.Add<TweenScale>(Vec2(0.2f), Vec2(1), TweenTiming{.duration = kRevealTime, .ease = Ease::In});

    // Both chests are children of one node, so the clip animates whichever of them is shown.
    Node& chest = kit::Group(root, "Chest", kPrizePlace);
    view.m_NormalChest = &kit::Picture(chest, "Normal", {0, 0}, "chest_normal").GetNode();
    view.m_PremiumChest = &kit::Picture(chest, "Premium", {0, 0}, "chest_premium").GetNode();

    Node& prize = kit::Group(root, "Prize", kPrizePlace);
    view.m_SubshipInfoObject = &BuildPrizeCard(prize);
    const kit::Look ribbon = kit::kRibbon.Sized({300, 54});
    const auto levelUp = kit::Plaque(prize, "LevelUp", {0, 204}, ribbon);
    view.m_UpgradeGameObject = &levelUp.node;
    view.m_UpgradeLabel = &levelUp.label;
    // Both ribbons lie at the same place above the prize. "New" has fixed words, while the words
    // of "LevelUp" are left to the view through m_UpgradeLabel.
    view.m_NewGameObject = &kit::Plaque(prize, "New", {0, 204}, ribbon, kTextNewEscort).node;
    kit::Sparkles(prize, "Sparkles", {0, 20}, {420, 420}, 12);

    const auto ok = kit::Button(root, "Ok", {0, -325}).OnClick(view, &GachaAnimation::OnClickCloseButton);
    view.m_OkLabel = &ok.label;
    AnimateDraw(root, chest, prize, ok.node);
    return view;
}

kit::ButtonParts BuildDrawButton(kit::Parent parent, std::string name, float x, std::string_view chest,
                                 std::string_view currency, int textId) {
    const auto parts = kit::Button(parent, std::move(name), {x, -116}, kit::kBrassButton.Sized({184, 60}));
    kit::Picture(parts, "Chest", {-58, 3}, chest, {60, 52});
    kit::Caption(parts, "Action", {28, 16}, kit::kOnPaper.Sized(15).Heavy().Within(112), textId);
    kit::Panel(parts, "Tag", {30, -8}, {100, 24}, "price_tag");
    kit::Picture(parts, "Currency", {-10, -8}, currency, {26, 26});
    // The price takes the place of the button's own label in the returned parts, so callers reach
    // it as label.
    return {parts.node, parts.button, parts.face,
            kit::Text(parts, "Price", {39, -8}, kit::kOnWood.Sized(16).Within(68))};
}

void BuildDrawButtons(SubShipSelectUI& panel) {
    auto& draws = panel.GetNode().Add<SubShipGachaButton>();
    draws.m_SubShipSelectUI = &panel;
    // The buttons are 184 wide and cover -224 to -40 and -34 to 150, leaving the right end of the
    // row to the dictionary.
    const auto normal = BuildDrawButton(panel, "NormalDraw", -132, "chest_normal", "icon_gold", kTextNormalDraw);
    const auto premium = BuildDrawButton(panel, "PremiumDraw", 58, "chest_premium", "icon_crystal", kTextPremiumDraw);
    draws.m_NormalCostLabel = &normal.OnClick(draws, &SubShipGachaButton::OnClickNormalGacha).label;
    draws.m_PremiumCostLabel = &premium.OnClick(draws, &SubShipGachaButton::OnClickPremiumGacha).label;
}

}  // namespace

SubShipSelectUI& BuildSubShipPanel(kit::Parent sheet, kit::Parent popups) {
    auto& panel = kit::Group(sheet, "EscortPanel").Add<SubShipSelectUI>();
    // The carousel comes first, since the cards need its touch area. BuildCarousel must put a
    // TouchArea on the scroller's own node, because the pointer is dereferenced at once.
    panel.m_SubShipScroll = &BuildCarousel(panel, {0, 33}, {kTabPanelSize.x, 228}, kCardPitch);
    TouchArea& carousel = *panel.m_SubShipScroll->GetNode().Get<TouchArea>();
    // The return type has to be spelled out: without it the lambda would return a copy of the card
    // instead of a reference. The captured touch area belongs to this panel's tree.
    panel.m_SubShipScollObject = [&carousel](Node & root) -> auto& {
        return BuildCard(root, carousel);
    };

    BuildDrawButtons(panel);
    kit::MenuButton(panel, "Dictionary", {190, -110}, "icon_book", kTextDictionary, 52)
        .OnClick(panel, &SubShipSelectUI::OnClickDictionaryClick);
    // These two go under the popups node rather than the sheet, so they do not depend on this
    // panel's place or visibility.
    panel.m_SubShipDictionary = &BuildDictionary(popups);
    panel.m_GachaAnimation = &BuildDrawResult(popups);
    return panel;
}

}  // namespace corvallen
