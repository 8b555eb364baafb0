/*
 * Holds the scripts of three tutorial pages: titles, messages, highlighted areas and waits. Each
 * page hands a list of steps to TutorialStepPage, while numbered TutorialAction routines play
 * further steps through PlayStep, after the list on page 2 and before it on page 3. A routine's
 * closing signal tells whether the page goes on or is done, so it must match the routine's place
 * in the order.
 */
#include "lobby/tutorial/ranking_scene_tutorial.h"

namespace corvallen {
namespace {

using Focus = TutorialStep::Focus;

// Shared by the four menu buttons of page 3, which stand in one row at height 145. In a Focus the
// position comes first and the size second.
constexpr Vec2 kMenuButtonSize{100, 70};

// The greeting highlights nothing, so it names no focus. In the messages [ea2626] opens a stressed
// passage and [000000] ends it.
std::vector<TutorialStep> GreetingSteps() {
    return {
        {.title = "테라벨로스 튜토리얼 시작.",
         .message = "반가워. 내이름은 메리.\n[ea2626]테라벨로스[000000]에 온걸 환영해.",
         .waits = {.reset = 0.7f}},
    };
}

// The first step alone sets waits; the others keep the defaults of TutorialStep. Designated fields
// must follow their order of declaration, or the list does not compile.
std::vector<TutorialStep> RankingSteps() {
    return {
        {.title = "클랜랭킹 설명.",
         .message = "[ea2626]클랜랭킹[000000]은\n네가 가입한 클랜원들끼리의 랭킹을 확인 할 수 있는곳이야.",
         .focus = Focus{{-285, 150}, {120, 50}},
         .waits = {.reset = 0.7f, .focus = 1}},
        {.title = "내 정보창 설명.",
         .message = "[ea2626]내 정보보기[000000]는\n너의 점수를 알아보기쉽게 위에 따로 준비했어.",
         .focus = Focus{{-175, 68}, {340, 75}}},
        {.title = "클랜원들간의 랭킹 설명.",
         .message = "[000000]이곳은 [ea2626]클랜원들간의 랭킹[000000]을 확인할 수 있어.\n"
                    "너와 함께하는 클랜원들과 선의의 경쟁을 하길바라.",
         .focus = Focus{{-175, -85}, {360, 240}}},
        {.title = "탑랭킹 설명.",
         .message = "[ea2626]탑랭킹[000000]은\n각 클랜의 최고 점수를 기록한 클랜원끼리의 랭킹이야.",
         .focus = Focus{{-175, 150}, {120, 50}}},
    };
}

// Actions 5 to 7 of page 3. The last asks for a press on the ready button itself and ends without
// the touch mark.
std::vector<TutorialStep> PreparationSteps() {
    return {
        {.title = "잠수함 변경 및 구매, 무기 업그레이드 설명.",
         .message = "[ea2626]잠수함[000000]을 변경과 [ea2626]무기 업그레이드[000000]가 필요할 때는 이곳을 눌러.\n"
                    "아참! 또한 이곳에서 [ea2626]헬퍼피쉬[000000]도 변경이 가능해.\n절대 잊지마~",
         .focus = Focus{{125, -15}, {160, 190}}},
        {.title = "캐릭터 변경 및 구매 설명.",
         .message = "[ea2626]캐릭터[000000]를 바꾸고 싶을 때는 여기를 눌러.\n"
                    "[ea2626]BJ로웰님[000000] 캐릭터도 여기에 있다구...",
         .focus = Focus{{280, -15}, {160, 190}}},
        {.title = "준비하기.",
         .message = "자! 이제 [ea2626]준비하기[000000]를 눌러봐!",
         .focus = Focus{{205, -185}, {310, 90}},
         .waits = {.text = 0.3f},
         .endsWithTouchMark = false},
    };
}

}  // namespace

RankingSceneTutorial1::RankingSceneTutorial1() : TutorialStepPage(1, GreetingSteps()) {
    m_Repeats = true;
}

RankingSceneTutorial2::RankingSceneTutorial2() : TutorialStepPage(2, RankingSteps()) {}

// Follows the four steps of the list as the fifth and closes the page, hence kPageDone.
Routine RankingSceneTutorial2::TutorialAction5() {
    return PlayStep({.title = "클랜배틀 설명.",
                     .message = "[ea2626]클랜 배틀[000000]은\n"
                                "여러 클랜에 속한 모든 클랜원들의 점수가 합산되어 경쟁을 펼칠 수 있는곳이야.",
                     .focus = Focus{{-70, 150}, {100, 50}}},
                    kPageDone);
}

RankingSceneTutorial3::RankingSceneTutorial3() : TutorialStepPage(3, PreparationSteps()) {
    // The four routines below take numbers 1 to 4, so the list starts at 5. Adding or removing a
    // routine means changing this number too.
    m_FirstActionNumber = 5;
}

// As the opening step of its page it carries the same waits as the first step of page 2.
Routine RankingSceneTutorial3::TutorialAction1() {
    return PlayStep({.title = "미션 설명.",
                     .message = "테라벨로스에는 여러가지 다양한 [ea2626]미션[000000]들이 준비되어있어.\n"
                                "이정도 미션은 껌이겠지?",
                     .focus = Focus{{92, 145}, kMenuButtonSize},
                     .waits = {.reset = 0.7f, .focus = 1}},
                    kStepDone);
}

Routine RankingSceneTutorial3::TutorialAction2() {
    return PlayStep({.title = "선물함 설명.",
                     .message = "[ea2626]선물함[000000]은\n"
                                "클랜장 또는 클랜친구들에게 온 선물이나 다양한 보상들을 확인하는곳이야.",
                     .focus = Focus{{205, 145}, kMenuButtonSize}},
                    kStepDone);
}

Routine RankingSceneTutorial3::TutorialAction3() {
    return PlayStep({.title = "친구 초대하기.",
                     .message = "[ea2626]초대[000000]는\n ....이야.",
                     .focus = Focus{{250, 145}, kMenuButtonSize}},
                    kStepDone);
}

// The last routine before the list still reports kStepDone, because actions 5 to 7 are yet to
// come.
Routine RankingSceneTutorial3::TutorialAction4() {
    return PlayStep({.title = "설정 설명.",
                     .message = "사운드가 마음에 든다면 [ea2626]설정[000000]에서 더 키울 수 있어.\n"
                                "그외에도 여러가지 설정이 있으니 기호에 맞게 정하면 될꺼야.",
                     .focus = Focus{{314, 145}, kMenuButtonSize}},
                    kStepDone);
}

}  // namespace corvallen
