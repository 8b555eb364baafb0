#include "devtests/language_trials.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/json/record.h"
#include "engine/text/numbers.h"
#include "foundation/text/text_manager.h"
#include "online/pvp/pvp_records.h"

namespace corvallen {
namespace {

constexpr const char* kSampleOpponents = R"({
    "MyInfo": {"pvp_user_index": "1", "battle_count": "3", "win_count": "2", "loss_count": "1"},
    "Recommend": [
        {"pvp_user_index": "2", "nickname": "Gull", "battle_count": "4", "win_count": "1", "loss_count": "3",
         "stage": "2", "winning_reward": 400,
         "armed_data": {"CharacterIndex": 1, "TacticIndex": 1, "ShipIndex": 1, "ShipLevel": 2,
                        "SubShipIndexList": [1], "SubShipLeveList": [1]}},
        {"pvp_user_index": "3", "nickname": "Heron", "battle_count": "9", "win_count": "5", "loss_count": "4",
         "stage": "6", "winning_reward": 500,
         "armed_data": {"CharacterIndex": 2, "TacticIndex": 3, "ShipIndex": 2, "ShipLevel": 4,
                        "SubShipIndexList": [2, 5], "SubShipLeveList": [3, 1]}},
        {"pvp_user_index": "4", "nickname": "Tern", "battle_count": "0", "win_count": "0", "loss_count": "0",
         "stage": "1", "winning_reward": 300,
         "armed_data": {"CharacterIndex": 1, "TacticIndex": 2, "ShipIndex": 1, "ShipLevel": 1,
                        "SubShipIndexList": [3], "SubShipLeveList": [2]}}]})";

constexpr std::size_t kSampleCount = 3;

struct ItemList {
    std::vector<int> items;

    CORVALLEN_RECORD(items)
};

}  // namespace

void ActionTest::OnFirstFrame() {
    const Listener<const std::string&> action(*this, &ActionTest::hmm);
    action("HI");
}

void ActionTest::hmm(const std::string& text) {
    Log::Debug("Wtf...{}", text);
}

void asdasdsa::OnFirstFrame() {
    Log::Debug("{} {:02} {:02} {:02} ", 0, 8, 20, 0);
}

void dottest::OnFirstFrame() {
    Log::Debug("{}", FloatText(3.99f));
}

void kalkal::Try() {
    Log::Debug("HI");
    const Routine neverStarted = func();
}

Routine kalkal::func() {
    Log::Debug("HELLO");
    co_return;
}

void mathlooptest::Try() {
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::duration<float> spent = std::chrono::steady_clock::now() - start;
    Log::Debug("Time SPEND: {}", FloatText(spent.count()));
}

void versiontest::OnFirstFrame() {
    Log::Debug("{}", v2 >= v1 ? "True" : "False");
}

void smoothmovetriggertest::OnFrame() {
    [[maybe_unused]] const bool up = Input::KeyHeld(Key::Up);
    [[maybe_unused]] const bool down = Input::KeyHeld(Key::Down);
}

int jsontest::Parse() {
    const Json answer = Json::ParseOrNull(kSampleOpponents);
    std::vector<UserInfoData> opponents;
    for (const Json& entry : answer["Recommend"].Items()) {
        if (opponents.size() == kSampleCount) break;
        opponents.push_back(UserInfoData::FromJson(entry));
    }
    return static_cast<int>(opponents.size());
}

void jsontest::OnFrame() {
    if (Input::KeyDown(Key::D)) {
        const std::string json = WriteRecord(ItemList{{1, 2, 3, 4, 5}});
        Log::Debug("tojson: {} root: {}", json, json.substr(json.find(':') + 1));
    }
    if (Input::KeyDown(Key::A)) Log::Debug("hi: {}", WriteRecord(std::vector{1, 23, 4, 5, 6}));
    if (Input::KeyDown(Key::Space)) Parse();
    if (Input::KeyDown(Key::S)) Log::Debug("BODY: {}", TextManager::CreateJsonData({{"user", "dumb"}, {"HUHU", "2"}}));
    if (Input::KeyDown(Key::T)) {
        const auto parts = TextManager::GetDHM(TimeSecond);
        Log::Debug("D: {} H: {} M: {}", parts[0], parts[1], parts[2]);
    }
}

}  // namespace corvallen
