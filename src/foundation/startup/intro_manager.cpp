#include "foundation/startup/intro_manager.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

constexpr std::string_view kSeenKey = "GoIntro";
constexpr float kSecondsBeforeSkip = 3;

bool HasBeenSeen() {
    const std::string seen = Prefs::GetString(kSeenKey);
    return !seen.empty() && seen != "False";
}

}  // namespace

void IntroManager::OnCreate() {
    StopBGM();
    _initIntro = !HasBeenSeen();
    _skipImageTexture->SetActive(false);
}

void IntroManager::OnFirstFrame() {
    PlayBGM(BGM_SOUND::BGM_Intro);
    if (!_initIntro) StartRoutine(SkipTimmer());
}

Routine IntroManager::SkipTimmer() {
    co_await Seconds{kSecondsBeforeSkip};
    _skipAble = true;
    _skipImageTexture->SetActive(true);
}

void IntroManager::OnFrame() {
    const bool back = Device::Info().platform == Platform::Android && Input::KeyUp(Key::Back);
    if (!_skipAble || _initIntro) return;
    if (back || Input::PointerHeld()) LeaveIntro();
}

void IntroManager::LeaveIntro() {
    if (!HasBeenSeen()) Prefs::SetString(kSeenKey, "True");
    const bool toLobby = std::exchange(Managers::UserData()->ReturnToRanking, false);
    Scenes::Load(toLobby ? Constant::SCENE_Ranking : Constant::SCENE_Main);
}

}  // namespace corvallen
