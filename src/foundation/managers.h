#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/nation_code.h"

namespace corvallen {

class AudioManager;
class DataStreamManager;
class GameBalanceDataManager;
class GameMissionDataManager;
class PaymentManager;
struct PushMessage;
class TorpedoManager;
class TstoreAndroidBridgeManager;
class UserDataManager;

/// The hub: one node that outlives every scene and carries the long-lived managers beside this component. List it
/// first on that node, so that the managers can reach each other from their create hooks. A getter is null before the
/// splash scene has made the hub, and for a manager that the node does not carry.
class Managers : public Component {
public:
    using NATION_CODE = corvallen::NATION_CODE;

    static UserDataManager* UserData() { return userDataManager; }
    static GameBalanceDataManager* GameBalanceData() { return gameBalanceDataManager; }
    static GameMissionDataManager* GameMissionData() { return gameMissionDataManager; }
    static DataStreamManager* DataStream() { return _dataStreamManager; }
    static PaymentManager* Payment() { return _paymentManager; }
    static AudioManager* Audio() { return audioManager; }
    static TorpedoManager* Torpedo() { return _torpedoManager; }
    /// Only on the ONE store market.
    static TstoreAndroidBridgeManager* TstoreAndroidBridge() { return _tstoreAndroidBridgeManager; }

    /// The player's sound setting; on while there is no player data.
    static bool IsSoundOn();

    /// The push token, on every platform; empty until one has arrived.
    static const std::string& IOSDeviceToken() { return m_IOSDeviceToken; }
    static bool IOSPushAccept() { return m_AcceptIOSPush; }
    static void SetDeviceToken(std::string_view deviceToken);

    /// In lower case.
    static std::string CountryCode();
    static void SetiOSCountryCode(std::string_view countryCode) { m_CountryCode = countryCode; }
    static NATION_CODE GetNationCode();

    /// The content language: "KR" or "ENG" once the download has chosen it.
    static inline std::string LanguageCode = "KO";
    static bool IsKorean() { return LanguageCode == "KR"; }
    static inline NATION_CODE m_eNation = NATION_CODE::NT_UNKNOWN;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnTokenReceived(const std::string& token) { SetDeviceToken(token); }
    void OnMessageReceived(const PushMessage& message);

    static inline Handle<UserDataManager> userDataManager;
    static inline Handle<GameBalanceDataManager> gameBalanceDataManager;
    static inline Handle<GameMissionDataManager> gameMissionDataManager;
    static inline Handle<DataStreamManager> _dataStreamManager;
    static inline Handle<PaymentManager> _paymentManager;
    static inline Handle<AudioManager> audioManager;
    static inline Handle<TorpedoManager> _torpedoManager;
    static inline Handle<TstoreAndroidBridgeManager> _tstoreAndroidBridgeManager;

    static inline std::string m_IOSDeviceToken;
    static inline std::string m_CountryCode = "us";
    static inline bool m_AcceptIOSPush = false;
};

}  // namespace corvallen
