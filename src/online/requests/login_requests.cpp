#include "data/game_balance_data_manager.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"
#include "foundation/constant.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/json_fields.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "online/requests/request.h"

namespace corvallen {
namespace {

using namespace Constant;

/// The server wants an index bare. Anything but a number is quoted, so that it cannot add members of its own.
std::string IndexObject(std::string_view name, std::string_view index) {
    const auto number = ParseInt(index);
    return JsonObjectText({number ? JsonField(name, *number) : JsonField(name, index)});
}

Answer TakeConnectionData(Answer answer) {
    if (!answer.Ok()) return answer;
    if (!Managers::UserData()) return {NETWORK_RESULTCODE_Error_UserData};
    if (!Json::ParseOrNull(answer.data).IsObject()) return {NETWORK_RESULTCODE_Error_Result_Data};
    if (!answer.extend.empty() && !Json::Parse(answer.extend)) return {NETWORK_RESULTCODE_Error_Result_Extend};
    return answer;
}

int InstallBalance(const Answer& answer) {
    if (!answer.Ok()) return answer.code;
    if (!Managers::GameBalanceData()) return NETWORK_RESULTCODE_Error_BalanceData;
    auto document = GameBalanceDataStruct::FromJson(answer.data);
    if (!document) return NETWORK_RESULTCODE_Error_Result_Data;
    Managers::GameBalanceData()->SetGameBalanceDataStruct(std::move(*document));
    return NETWORK_RESULTCODE_OK;
}

/// What only the player's own document comes with, taken before the document is installed.
void TakeLoginNotices(const std::string& extension) {
    UserDataManager& user = *Managers::UserData();
    user.FirstInAppPurchaseFlag = Json::ParseOrNull(extension)["FirstInAppPurchase"].AsFlag() ? INT_True : INT_False;
    // The lobby reads the day's attendance reward from it.
    if (Prefs::GetInt(PREFKEY_MainScene_To_RankingScene_INT) == INT_True) {
        Prefs::SetString(PREFKEY_ReadUserData_Extend, extension);
    }
}

/// Which read installs the document: the player's own, or a trial document that carries no login notices.
enum class ReadKind { Own, Trial };

/// Installs the save document of a read. Its extension may be empty; otherwise it must hold all the `numbers`.
int InstallPlayer(const Answer& answer, ReadKind read, std::initializer_list<std::string_view> numbers) {
    if (!answer.Ok()) return answer.code;
    UserDataManager* user = Managers::UserData();
    if (!user) return NETWORK_RESULTCODE_Error_UserData;
    const auto document = UserDataStruct::FromJson(answer.data);
    if (!document) return NETWORK_RESULTCODE_Error_Result_Data;
    if (!answer.extend.empty() && !HasNumbers(answer.extend, numbers)) return NETWORK_RESULTCODE_Error_Result_Extend;

    if (read == ReadKind::Own) TakeLoginNotices(answer.extend);
    user->SetUserDataStruct(*document);
    user->ClearChocolateRewardMessageQueue();
    user->SetChocolateRewardMessageQueue(answer.extend);
    user->SetServerTime(answer.extend);
    user->SetMessageCount(answer.extend);
    if (read == ReadKind::Own) user->SetMessageNewCount(answer.extend);
    return NETWORK_RESULTCODE_OK;
}

/// The server has given the reward by now, so the document is installed even if the extension is missing or stale.
Answer TakeBannerReward(const Answer& answer) {
    if (!answer.Ok()) return answer;
    if (!Managers::UserData()) return {NETWORK_RESULTCODE_Error_UserData};
    const auto document = UserDataStruct::FromJson(answer.data);
    if (!document) return {NETWORK_RESULTCODE_Error_Result_Data};
    Managers::UserData()->SetUserDataStruct(*document);
    return AcceptServerTime(answer);
}

}  // namespace

Routine DataStreamManager::Network_GetConData() {
    // The clock text goes in as a JSON string, escaped, so that no text from the device can add members of its own.
    return Exchange({.url = ServerAddress(URL_RELEASE_Connect),
                     .mode = NETWORK_SENDMODE_GetConData,
                     .body = JsonObjectText({{"ClientTime", m_ClientTime}}),
                     .verify = Verify::DataAndExtension,
                     .logsFailures = true},
                    [this](const Answer& received) {
                        const Answer answer = TakeConnectionData(received);
                        Event_Delegate_DataStreamManager_GetConData(answer.data, answer.extend, answer.code);
                    });
}

Routine DataStreamManager::Network_ReadBalanceData() {
    return Exchange(
        {.url = ServerAddress(URL_RELEASE_ConfigData),
         .mode = PROJECTMODE_BalanceTest ? NETWORK_SENDMODE_ReadBalanceDataDebug : NETWORK_SENDMODE_ReadBalanceData,
         .body = kNoBody,
         .verify = Verify::Data},
        [this](const Answer& answer) { Event_Delegate_DataStreamManager_ReadBalanceData(InstallBalance(answer)); });
}

Routine DataStreamManager::Network_MakeBalanceData(const GameBalanceDataStruct& document) {
    return Exchange({.url = ServerAddress(URL_RELEASE_ConfigData),
                     .mode = NETWORK_SENDMODE_MakeBalanceData,
                     .body = document.ToJson(),
                     .waitsFrame = false},
                    [this](const Answer& answer) { Event_Delegate_DataStreamManager_MakeBalanceData(answer.code); });
}

Routine DataStreamManager::Network_ReadUserData() {
    return Exchange(
        {.url = ServerAddress(URL_RELEASE_UserData),
         .mode = NETWORK_SENDMODE_ReadUserData,
         .body = kNoBody,
         .verify = Verify::DataAndExtension},
        [this](const Answer& answer) {
            const int code = InstallPlayer(answer, ReadKind::Own, {"ServerTime", "MessageCount", "MessageNewCount"});
            if (code == NETWORK_RESULTCODE_OK) DocumentRead(Managers::UserData()->UpdateSequence);
            Event_Delegate_DataStreamManager_ReadUserData(code);
        });
}

Routine DataStreamManager::Network_ReadUserDataExp(std::string_view index) {
    return Exchange({.url = ServerAddress(URL_RELEASE_UserData),
                     .mode = NETWORK_SENDMODE_ReadUserDataExp,
                     .body = IndexObject("ExperienceIndex", index),
                     .verify = Verify::DataAndExtension},
                    [this](const Answer& answer) {
                        const int code = InstallPlayer(answer, ReadKind::Trial, {"ServerTime", "MessageCount"});
                        Event_Delegate_DataStreamManager_ReadUserDataExp(code);
                    });
}

Routine DataStreamManager::Network_DeleteUserData() {
    return Exchange(
        {.url = ServerAddress(URL_RELEASE_UserData), .mode = NETWORK_SENDMODE_DeleteUserData, .body = kNoBody},
        [this](const Answer& answer) { Event_Delegate_DataStreamManager_DeleteUserData(answer.code); });
}

Routine DataStreamManager::Network_CheckAndUpdateUser(const UserDataStruct& document,
                                                      std::string_view bannerEventIndex) {
    return Exchange({.url = ServerAddress(URL_RELEASE_BannerTouch),
                     .mode = NETWORK_SENDMODE_CheckAndUpdateUser,
                     .body = document.ToJson(),
                     .extend = IndexObject("ImageBannerEventIndex", bannerEventIndex),
                     .verify = Verify::DataAndExtension,
                     .logsAddress = true},
                    [this](const Answer& received) {
                        const Answer answer = TakeBannerReward(received);
                        Event_Delegate_DataStreamManager_CheckAndUpdateUser(answer.extend, answer.code);
                    });
}

}  // namespace corvallen
