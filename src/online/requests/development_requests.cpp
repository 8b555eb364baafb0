#include <algorithm>
#include <utility>
#include <vector>

#include "data/game_balance_data_manager.h"
#include "engine/text/numbers.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

constexpr int kPasses = 10;
constexpr int kDrawsPerPass = 10'000;
constexpr int kPresentsPerDraw = 3;

/// Counts by key, in the order in which the keys first came.
class Tally {
public:
    void Count(int key) {
        const auto found = std::ranges::find(m_Counts, key, &std::pair<int, int>::first);
        if (found == m_Counts.end()) {
            m_Counts.emplace_back(key, 1);
        } else {
            ++found->second;
        }
    }

    std::string Shares(std::string_view label) const {
        std::string report;
        for (const auto& [key, count] : m_Counts) {
            const float percent = static_cast<float>(count) / (kPasses * kDrawsPerPass) * 100;
            report += fmt::format("{}{} HAS RATIO OF: {}\n", label, key, FloatText(percent));
        }
        return report;
    }

private:
    std::vector<std::pair<int, int>> m_Counts;
};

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

std::string DataStreamManager::LuckyTestReport(const std::vector<LuckyPresent>& firsts) {
    Tally grades;
    Tally presents;
    for (const LuckyPresent& first : firsts) {
        grades.Count(first.Grade);
        presents.Count(first.IndexNumber);
    }
    return grades.Shares(" GRADE") + presents.Shares(" Present Index: ");
}

Routine DataStreamManager::LuckyTestCode() {
    std::vector<LuckyPresent> firsts;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int draw = 0; draw < kDrawsPerPass; ++draw) {
            firsts.push_back(Managers::GameBalanceData()->GetLuckyPresentGachaList(kPresentsPerDraw).front());
        }
        co_await Seconds{0.2f};
    }
    // A developer reads the report in a debugger; it goes nowhere else.
    [[maybe_unused]] const std::string report = LuckyTestReport(firsts);
}

void DataStreamManager::gachatestcode() {}

}  // namespace corvallen
