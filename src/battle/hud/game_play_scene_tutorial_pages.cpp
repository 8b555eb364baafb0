/*
 * Holds the texts, focus frames and timings of a three-page tutorial. Each page passes its number
 * and a list of steps to the `TutorialStepPage` base, which plays them by index, counted from
 * zero. Two pages depart from that: the first keeps one step outside its list and so renumbers
 * what follows it, and the third plays its first step with a routine of its own that adds arrows
 * and a finger.
 */
#include "battle/hud/game_play_scene_tutorial_pages.h"

#include "engine/render/sprite.h"

namespace corvallen {
namespace {

using Focus = TutorialStep::Focus;

// An index into `ClosingSteps`. If the steering step moves in that list, this must move with it,
// or the arrows and the finger appear beside the wrong text.
constexpr int kSteeringStep = 0;

std::vector<TutorialStep> CounterSteps() {
    return {
        {.title = "플레이화면 및 플레이 방법 설명.",
         .message = "계속해서 [ea2626]플레이 화면[000000]과 [ea2626]플레이 방법[000000]에 대해서 설명할꺼야.\n"
                    "전투에서 가장 중요한 부분이니 잘 숙지해.",
         .waits = {.reset = 0.7f}},
        {.title = "잠항거리 설명.",
         .message = "네가 얼마만큼 이동했는지 실시간으로 알려줄꺼야.",
         .focus = Focus{{-280, 210}, {180, 50}}},
        {.title = "획득 골드 설명.",
         .message = "골드를 많이 모와야 헬퍼피쉬나 잠수함 업그레이드가 가능할테니 최대한 많이 획득해봐.",
         .focus = Focus{{-85, 210}, {180, 50}}},
        {.title = "획득 점수 설명.",
         .message = "너의 점수를 순간순간 확인해봐. 높은 점수로 클랜배틀에서 기여하라구!",
         .focus = Focus{{130, 210}, {180, 50}}},
    };
}

std::vector<TutorialStep> ItemSteps() {
    return {
        {.title = "피버게이지 및 피버모드 설명.",
         .message = "적들을 많이 물리치면 [ea2626]피버게이지[000000]가 빨리 모여.\n"
                    "피버게이지를 가득 채우면 [ea2626]피버모드[000000]돌입. 골드를 많이 획득할 수 있는 기회가 생겨!",
         .focus = Focus{{5, -195}, {360, 85}}},
        {.title = "브레이크와 EMP 아이템 사용.",
         .message = "[ea2626]브레이크[000000]와 [ea2626]EMP[000000] 아이템을 구매하면 여기에 등록돼.\n"
                    "브레이크와 EMP 아이템을 통해 위기를 순간을 극복해나갈 수 있으니 잊지마!",
         .focus = Focus{{307, -205}, {145, 70}}},
    };
}

std::vector<TutorialStep> ClosingSteps() {
    return {
        {.title = "잠수함 조작 설명.",
         .message = "다음은 잠수함 조작방법 설명이야.\n상하로 움직이면 잠수함이 이동해.\n간단하지?"},
        {.title = "테라벨로스 튜토리얼 종료.", .message = "이제 네가 [ea2626]영웅[000000]이 될 차례야!"},
    };
}

}  // namespace

GamePlaySceneTutorial1::GamePlaySceneTutorial1() : TutorialStepPage(1, CounterSteps()) {}

Routine GamePlaySceneTutorial1::TutorialAction4() {
    // Built here and not in `CounterSteps`, so that playing the list by index cannot reach it.
    return PlayStep({.title = " 일시정지 설명.",
                     .message = "아무리 중요한 순간이라도 언제든지 멈추게 할 수 있어. 기억해둬!",
                     .focus = Focus{{0, 210}, {70, 60}}},
                    kStepDone);
}

// The fourth step, the pause button's, is left out of the tour.
int GamePlaySceneTutorial1::ActionNumber(int index) const {
    constexpr int kScoreStep = 3;
    // The indices 0, 1, 2 and 3 give the numbers 1, 2, 3 and 5.
    return index < kScoreStep ? index + 1 : index + 2;
}

GamePlaySceneTutorial2::GamePlaySceneTutorial2() : TutorialStepPage(2, ItemSteps()) {}

GamePlaySceneTutorial3::GamePlaySceneTutorial3() : TutorialStepPage(3, ClosingSteps()) {}

Routine GamePlaySceneTutorial3::TutorialAction(int index) {
    return index == kSteeringStep ? ShowSteering() : TutorialStepPage::TutorialAction(index);
}

Routine GamePlaySceneTutorial3::ShowSteering() {
    // The reference is used again after each wait, so `m_Steps` must not change while this routine
    // runs.
    const TutorialStep& step = m_Steps[kSteeringStep];
    ResetStep(step);
    co_await Seconds{step.waits.reset};
    ShowBalloon();
    co_await Seconds{step.waits.balloon};
    ShowMessage(step);
    // The pointers follow the message one after the other: arrows after 0.5 s, finger after 1 s,
    // end of the step after 2 s.
    co_await Seconds{0.5f};
    ShowArrows(true);
    co_await Seconds{0.5f};
    ShowWithClip(*_tutorialFingerSprite, kFingerClip);
    co_await Seconds{1};
    EndStep(step, kStepDone);
}

// Takes down what `ShowSteering` put up, and stops the finger's clip as well as hiding it.
void GamePlaySceneTutorial3::HidePointers() {
    ShowArrows(false);
    HideAndStop(*_tutorialFingerSprite);
}

void GamePlaySceneTutorial3::ShowArrows(bool shown) {
    _tutorialUpArrowSprite->SetActive(shown);
    _tutorialDownArrowSprite->SetActive(shown);
}

}  // namespace corvallen
