/*
 * Builds the texts and focus areas of the four shop pages and loads the battle's loading scene
 * when the tour ends. Each page constructor hands a finished list of steps to `TutorialStepPage`,
 * and the header's `TutorialActionN` calls play them by index. Pages 1 and 4 also have a step
 * outside their list, which they pass straight to `PlayStep`. `SetPages` connects the pages to the
 * view and fixes their order.
 */
#include "lobby/tutorial/shop_scene_tutorial.h"

#include "engine/scene/scenes.h"
#include "foundation/constant.h"

namespace corvallen {
namespace {

using Focus = TutorialStep::Focus;

// The step builders are free functions because they run while the page's base is being
// constructed, before the page itself can be used.
std::vector<TutorialStep> ListSteps() {
    return {
        {.title = "아이템 설명.",
         .message = "자! 여기서 유용한 [ea2626]아이템[000000]들을 구매 할 수 있어.\n"
                    "더 많은 적과 보스를 무찌르기 위해서 여기 있는 [ea2626]아이템[000000]들을 이용하면 좋을꺼야.",
         .focus = Focus{{-180, 35}, {370, 250}}},
    };
}

// A step's place is its action's index: the first entry is `TutorialAction1`, the second
// `TutorialAction2`. Reordering the entries changes what those calls play.
std::vector<TutorialStep> PurchaseSteps() {
    return {
        {.title = "아이템 설명화면.",
         .message = "[ea2626]아이템[000000]을 선택하면 여기 부분에 아이템 설명이 나와.\n"
                    "잘 읽어보고 필요한것 있으면 언제든지 [ea2626]구매[000000] 하는거 알지?",
         .focus = Focus{{205, 105}, {340, 120}}},
        {.title = "아이템 구매하기.",
         .message = "[ea2626]구매 버튼[000000]을 눌러야 아이템을 장착할 수 있어.\n"
                    "[ea2626]구매[000000]를 원하면 꼭 이 버튼을 눌러.",
         .focus = Focus{{320, 105}, {90, 100}}},
    };
}

std::vector<TutorialStep> SupplySteps() {
    return {
        {.title = "헬퍼피쉬 소환.",
         .message = "[ea2626]헬퍼피쉬[000000]를 소환할 수 있어.\n레전드 헬퍼피쉬 하나씩은 가지고 있어야지?",
         .focus = Focus{{-297, -148}, {113, 116}}},
        {.title = "골드 및 크리스탈 구매.",
         .message = "구매 또는 업그레이드를 하기 위해서는 비용이 필요해.\n"
                    "이곳에서 바로 구매할 수 있고, 모든 화면 상단에도 있으니 언제든지 구매할 수 있어.",
         .focus = Focus{{-120, -148}, {220, 116}}},
    };
}

std::vector<TutorialStep> StartSteps() {
    return {
        {.title = "게임시작.",
         .message = "이제 진짜 시작이야!\n[ea2626]게임시작[000000]을 눌러~",
         .focus = Focus{{205, -170}, {340, 100}},
         .waits = {.text = 0.3f},
         .endsWithTouchMark = false},
    };
}

}  // namespace

// The view keeps only addresses, so the four pages must outlive it. Calling this again replaces
// the whole page list.
void ShopSceneTutorialView::SetPages(ShopSceneTutorial1& first, ShopSceneTutorial2& second, ShopSceneTutorial3& third,
                                     ShopSceneTutorial4& fourth) {
    _shopSceneTutorial1 = &first;
    _shopSceneTutorial2 = &second;
    _shopSceneTutorial3 = &third;
    _shopSceneTutorial4 = &fourth;
    m_Pages = {&first, &second, &third, &fourth};
}

void ShopSceneTutorialView::OnTourEnd() {
    Scenes::Load(Constant::SCENE_GameMainLoadingScene);
}

ShopSceneTutorial1::ShopSceneTutorial1() : TutorialStepPage(1, ListSteps()) {
    // Number 1 belongs to the step outside the list, so the list begins at 2: `TutorialAction2`
    // plays index 0.
    m_FirstActionNumber = 2;
}

Routine ShopSceneTutorial1::TutorialAction1() {
    return PlayStep({.title = "아이템샵 설명.",
                     .message = "이곳은 [ea2626]아이템샵[000000]이야. 아이템을 구매할 수 있고\n"
                                "헬퍼피쉬소환, 골드및 크리스탈 충전등 전투에 필요한 모든것이 있지.",
                     .waits = {.reset = 0.7f}},
                    kStepDone);
}

ShopSceneTutorial2::ShopSceneTutorial2() : TutorialStepPage(2, PurchaseSteps()) {}

ShopSceneTutorial3::ShopSceneTutorial3() : TutorialStepPage(3, SupplySteps()) {}

ShopSceneTutorial4::ShopSceneTutorial4() : TutorialStepPage(4, StartSteps()) {
    m_FirstActionNumber = 2;
}

// Being outside `StartSteps`, this step has no index, and `TutorialAction(0)` plays the start
// button instead.
Routine ShopSceneTutorial4::TutorialAction1() {
    return PlayStep({.title = "어뢰 설명.",
                     .message = "게임을 하기 위해서는 [ea2626]어뢰[000000]가 필요해.\n"
                                "항상 [ea2626]어뢰[000000]를 체크하는거 잊지마~",
                     .focus = Focus{{-130, 210}, {190, 50}},
                     .waits = {.focus = 0.5f}},
                    kStepDone);
}

}  // namespace corvallen
