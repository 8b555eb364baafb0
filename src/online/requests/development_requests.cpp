#include <map>

#include "data/game_balance_data_manager.h"
#include "engine/core/log.h"
#include "engine/text/numbers.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

constexpr int kPasses = 10;
constexpr int kDrawsPerPass = 10'000;
constexpr int kPresentsPerDraw = 3;

std::string Shares(std::string_view label, const std::map<int, int>& tally) {
    std::string report;
    for (const auto& [key, count] : tally) {
        const float percent = static_cast<float>(count) / (kPasses * kDrawsPerPass) * 100;
        report += fmt::format("{}{} HAS RATIO OF: {}\n", label, key, FloatText(percent));
    }
    return report;
}

}  // namespace

void DataStreamManager::testcodeinituserdata() {
    UserDataManager& user = *Managers::UserData();
    user.MakeUserData();
    user.UpdateSequence = user.NextUpdateSequence();
    Network_SaveUserData_Input_1(user.GetUserDataStruct());
}

void DataStreamManager::testcodeinitbalancedata() {
    GameBalanceDataManager& balance = *Managers::GameBalanceData();
    balance.MakeGameBalanceData();
    StartRoutine(Network_MakeBalanceData(balance.GetGameBalanceDataStruct()));
}

Routine DataStreamManager::LuckyTestCode() {
    std::map<int, int> grades;
    std::map<int, int> presents;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int draw = 0; draw < kDrawsPerPass; ++draw) {
            const LuckyPresent first = Managers::GameBalanceData()->GetLuckyPresentGachaList(kPresentsPerDraw).front();
            ++grades[first.Grade];
            ++presents[first.IndexNumber];
        }
        co_await Seconds{0.2f};
    }
    Log::Debug("{}{}", Shares(" GRADE", grades), Shares(" Present Index: ", presents));
}

}  // namespace corvallen
