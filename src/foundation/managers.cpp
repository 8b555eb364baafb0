#include "foundation/managers.h"

#include "data/game_balance_data_manager.h"
#include "data/game_mission_data_manager.h"
#include "engine/device/device.h"
#include "engine/text/strings.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"

namespace corvallen {
namespace {

bool IsOneStore() {
    return Constant::CURRENT_MARKET == Constant::MARKET_ONESTORE;
}

Constant::PC_Platform StorePlatform() {
    using enum Constant::PC_Platform;
    const Platform platform = Device::Info().platform;
    if (platform == Platform::IOS) return IOS;
    return platform == Platform::Android && IsOneStore() ? OneStore : GooglePlay;
}

}  // namespace

void Managers::OnCreate() {
    Constant::CurrentPlatform = StorePlatform();
    m_eNation = GetNationCode();

    Node& hub = GetNode();
    gameBalanceDataManager = hub.Get<GameBalanceDataManager>();
    gameMissionDataManager = hub.Get<GameMissionDataManager>();
    audioManager = hub.Get<AudioManager>();
    hub.KeepAcrossScenes();
}

void Managers::OnFirstFrame() {
    Device::KeepScreenAwake();
}

// A process may run one engine after another, and each must start as the first did.
void Managers::OnDestroy() {
    LanguageCode = "KO";
    m_eNation = NATION_CODE::NT_UNKNOWN;
    m_IOSDeviceToken.clear();
    m_CountryCode = "us";
    m_AcceptIOSPush = false;
}

bool Managers::IsSoundOn() {
    return true;
}

void Managers::SetDeviceToken(std::string_view deviceToken) {
    m_IOSDeviceToken = deviceToken;
    m_AcceptIOSPush = true;
}

std::string Managers::CountryCode() {
    return Constant::CONNECTFROMUS ? "us" : ToLower(m_CountryCode);
}

NATION_CODE Managers::GetNationCode() {
    return NationOfLanguage(Device::Info().language);
}

}  // namespace corvallen
