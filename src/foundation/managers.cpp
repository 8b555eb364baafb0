/*
 * Publishes the long-lived managers as static handles and holds the push, country and language
 * state beside them. OnCreate settles the store platform and the nation, then looks the managers
 * up on this component's own node; OnFirstFrame subscribes to push messages, and an arriving token
 * ends in SetDeviceToken. This state is static and outlives the component, so OnDestroy puts its
 * starting values back by hand.
 */
#include "foundation/managers.h"

#include "data/game_balance_data_manager.h"
#include "data/game_mission_data_manager.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/text/strings.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "online/store/payment_manager.h"
#include "online/store/tstore_android_bridge_manager.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

bool IsOneStore() {
    return Constant::CURRENT_MARKET == Constant::MARKET_ONESTORE;
}

// A platform that is neither iOS nor Android counts as GooglePlay. On iOS the market setting has
// no say.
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
    userDataManager = hub.Get<UserDataManager>();
    gameBalanceDataManager = hub.Get<GameBalanceDataManager>();
    gameMissionDataManager = hub.Get<GameMissionDataManager>();
    _dataStreamManager = hub.Get<DataStreamManager>();
    _paymentManager = hub.Get<PaymentManager>();
    audioManager = hub.Get<AudioManager>();
    _torpedoManager = hub.Get<TorpedoManager>();
    // Added here, not looked up like the others, so the node need not list it.
    if (IsOneStore()) _tstoreAndroidBridgeManager = hub.Add<TstoreAndroidBridgeManager>();
    hub.KeepAcrossScenes();
}

void Managers::OnFirstFrame() {
    if (PlatformServices::Exists()) {
        PushMessaging& push = PlatformServices::Current().Push;
        push.ListenForToken({*this, &Managers::OnTokenReceived});
        push.MessageReceived.Add(*this, &Managers::OnMessageReceived);
    }
    Device::KeepScreenAwake();
}

void Managers::OnMessageReceived(const PushMessage& message) {
    Log::Debug("Received a new message from: {}", message.from);
    // A message without a notification part has no title or body to read.
    if (!message.notification) return;
    Log::Debug("title: {}", message.notification->title);
    Log::Debug("body: {}", message.notification->body);
}

// A process may run one engine after another, and each must start as the first did.
void Managers::OnDestroy() {
    // Keep these equal to the initialisers in the class.
    LanguageCode = "KO";
    m_eNation = NATION_CODE::NT_UNKNOWN;
    m_IOSDeviceToken.clear();
    m_CountryCode = "us";
    m_AcceptIOSPush = false;
}

bool Managers::IsSoundOn() {
    return !UserData() || UserData()->SoundFlag();
}

void Managers::SetDeviceToken(std::string_view deviceToken) {
    m_IOSDeviceToken = deviceToken;
    // A token's arrival is what turns IOSPushAccept on; only OnDestroy turns it off.
    m_AcceptIOSPush = true;
}

std::string Managers::CountryCode() {
    // CONNECTFROMUS overrides any country that was set; otherwise a stored "KR" comes out as "kr".
    return Constant::CONNECTFROMUS ? "us" : ToLower(m_CountryCode);
}

NATION_CODE Managers::GetNationCode() {
    return NationOfLanguage(Device::Info().language);
}

}  // namespace corvallen
