#include <fstream>
#include <set>

#include "drive/sight.h"
#include "engine/storage/prefs.h"
#include "engine/text/strings.h"
#include "foundation/constant.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "support/game_test.h"

// Each request of a road meets each fault in a run of its own: the road is played up to the request, the game is left
// to react, and is then started again on a whole network.
namespace corvallen {
namespace {

namespace fs = std::filesystem;

constexpr float kTimeOutSeconds = 15;
/// Enough for three tries that all fail at once, and for a battle to show its result.
constexpr float kSecondsToReact = 8;
constexpr int kMostTries = 3;

enum class Fault { NoConnection, ErrorStatus, Dropped, TimeOut, Truncated, WrongTypes, WrongTypesSigned };
constexpr std::array kFaultNames = {"NoConnection", "ErrorStatus", "Dropped",         "TimeOut",
                                    "Truncated",    "WrongTypes",  "WrongTypesSigned"};

bool SpoilsJson(Fault fault) {
    return fault >= Fault::Truncated;
}

/// A request of an undisturbed run.
struct Step {
    std::size_t position = 0;
    std::string name;
    /// The road's last tap or battle before it.
    std::string cause;
    Json answer;

    bool CanMeet(Fault fault) const {
        if (fault == Fault::WrongTypesSigned) return answer.Has("check");
        return !SpoilsJson(fault) || answer.IsObject();
    }
};

/// The failures that the player is not told of. Every other one brings the alert, or the download's error page.
struct Quiet {
    std::string_view name;
    /// Empty for any.
    std::string_view cause = {};
};
constexpr Quiet kQuiet[] = {
    // The player waits for none of these.
    {"token.php"},
    {"put.php"},
    {"notice.png"},
    {"update_result.php"},
    {"PopupHistory"},
    {"PopupFriendAdd"},
    // The next save carries these again.
    {"SaveUserData", "pilot"},
    {"SaveUserData", "tap ModeSelect/Frame/Stage"},
    // The screen stays as it is, and asks again at the next tap.
    {"check_nickname.php"},
    {"BattleHistory"},
    {"RankListAll"},
    {"RankListFriends"},
    {"get_ranking.php"},
};

bool IsQuiet(const Step& step) {
    return std::ranges::any_of(
        kQuiet, [&](const Quiet& quiet) { return quiet.name == step.name && step.cause.starts_with(quiet.cause); });
}

std::string NameOf(const HttpRequest& request) {
    const std::string mode = FieldOf(request, "mode");
    return mode.empty() ? fs::path(request.url.substr(0, request.url.find('?'))).filename().string() : mode;
}

/// The same members, each with a value of another kind.
std::string Retyped(const Json& json) {
    if (!json.IsObject()) return json.IsArray() ? "7" : R"([{"a":[]}])";
    std::vector<std::string> members;
    for (const auto& [key, value] : json.Members()) members.push_back(JsonQuote(key) + ':' + Retyped(value));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

std::string RetypedText(const Json& text) {
    return text.AsText().empty() ? "" : Retyped(Json::ParseOrNull(text.AsText()));
}

std::vector<std::string> LinesOf(const fs::path& road) {
    constexpr std::string_view kInclude = "include ";
    std::vector<std::string> lines;
    std::ifstream file(road);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(kInclude)) {
            lines.push_back(line);
            continue;
        }
        std::ranges::move(LinesOf(road.parent_path() / line.substr(kInclude.size())), std::back_inserter(lines));
    }
    return lines;
}

class RequestFaults : public GameTest {
protected:
    /// The requests of the road, from its first line that holds `from`.
    std::vector<Step> Survey(const std::string& road, std::string_view from = {}) {
        m_Lines = LinesOf(fs::path(CORVALLEN_ROADS_DIR) / (road + ".road"));
        StartAfresh();
        std::vector<Step> steps;
        std::string cause;
        // A request is the doing of the line that sent it, though its answer may come during the next one.
        std::vector<std::string> causes;
        bool wanted = false;
        m_Network.divert = [&](const HttpRequest&) { causes.push_back(cause); };
        m_Network.tamper = [&](const HttpRequest& request, HttpProgress& answer) {
            const auto same = [&](const HttpRequest& sent) { return NameOf(sent) == NameOf(request); };
            const auto position = std::find_if(m_Network.sent.rbegin(), m_Network.sent.rend(), same).base() - 1;
            if (!wanted) return;
            const auto index = static_cast<std::size_t>(position - m_Network.sent.begin());
            steps.push_back({index, NameOf(request), causes.at(index), Json::ParseOrNull(answer.body)});
        };
        for (const std::string& line : m_Lines) {
            wanted |= line.find(from) != std::string::npos;
            if (line.starts_with("tap ") || line.starts_with("pilot ")) cause = line;
            Play(line);
        }
        m_Network = {};
        return steps;
    }

    void Try(const Step& step, Fault fault) {
        SCOPED_TRACE(fmt::format("{} after '{}': {}", step.name, step.cause, kFaultNames[static_cast<int>(fault)]));
        StartAfresh();
        Arm(step, fault);
        PlayUntilStruck();
        ASSERT_TRUE(m_Struck);

        m_Driver->Wait(kSecondsToReact + (fault == Fault::TimeOut ? kMostTries * kTimeOutSeconds : 0));
        const bool told = Driver::IsShown("AlertBox") || Driver::IsShown("NetworkError");
        // A well-signed answer is read leniently, so it may pass for an empty one.
        if (fault != Fault::WrongTypesSigned) {
            EXPECT_EQ(told, !IsQuiet(step));
        }
        for (const char* busy : {"Indicator", "Spinner", "Loading"}) EXPECT_FALSE(Driver::IsShown(busy)) << busy;
        ExpectTheSaveAfterARestart();
    }

private:
    void StartAfresh() {
        m_Driver.reset();
        fs::remove_all(m_Profile.Path());
        m_Clock = std::make_shared<VirtualClock>();
        m_Network = {};
        m_Struck = false;
        m_Acknowledged = {};
        m_WaitingSince.reset();
        Start();
    }

    /// The fault strikes at the step, and at each request of its name from then on.
    void Arm(const Step& step, Fault fault) {
        m_Network.divert = [=, this](HttpRequest& request) {
            if (NameOf(request) != step.name || m_Network.sent.size() <= step.position) return;
            m_Struck = true;
            if (fault == Fault::NoConnection) request.url = "http://127.0.0.1:1/";
            if (fault == Fault::ErrorStatus) request.url = Constant::ServerAddress("nowhere");
        };
        m_Network.tamper = [=, this](const HttpRequest& request, HttpProgress& answer) {
            if (m_Struck && NameOf(request) == step.name) return Spoil(answer, fault);
            if (NameOf(request) == "SaveUserData" && Json::ParseOrNull(answer.body)["result"].AsFlag()) {
                m_Acknowledged = Json::ParseOrNull(FieldOf(request, "body"));
            }
        };
    }

    void Spoil(HttpProgress& answer, Fault fault) {
        const Json json = Json::ParseOrNull(answer.body);
        if (fault == Fault::Dropped) answer = {.done = true, .error = "dropped"};
        if (fault == Fault::TimeOut) answer = TimeOut();
        if (fault == Fault::Truncated) answer.body.resize(answer.body.size() / 2);
        if (fault == Fault::WrongTypes) answer.body = Retyped(json);
        if (fault == Fault::WrongTypesSigned)
            answer.body = Envelope(RetypedText(json["data"]), RetypedText(json["extend"]));
    }

    HttpProgress TimeOut() {
        if (!m_WaitingSince) m_WaitingSince = m_Clock->Now();
        if (m_Clock->Now() - *m_WaitingSince < kTimeOutSeconds) return {};
        m_WaitingSince.reset();
        return {.done = true, .error = "time-out"};
    }

    void PlayUntilStruck() {
        for (auto line = m_Lines.begin(); line != m_Lines.end() && !m_Struck; ++line) {
            try {
                Play(*line);
                if (line->starts_with("plant ")) m_Acknowledged = {};
            } catch (const DriveError&) {
                if (!m_Struck) throw;
            }
        }
    }

    /// A save whose answer was spoilt may have been stored as well, and then it is the one to find.
    void ExpectTheSaveAfterARestart() {
        std::set<std::string> allowed;
        for (const HttpRequest& save : m_Network.Sent("SaveUserData")) {
            const Json document = Json::ParseOrNull(FieldOf(save, "body"));
            if (SequenceOf(document) >= SequenceOf(m_Acknowledged)) allowed.insert(Essence(document));
        }
        m_Network = {};
        m_Driver->Restart();
        Prefs::SetInt(Constant::PREFKEY_Agreement_INT, Constant::INT_True);
        m_Driver->Await("Main");
        ASSERT_TRUE(m_Driver->WaitUntil([] { return !Managers::UserData()->UserID.empty(); }));
        if (m_Acknowledged.IsNull()) return;
        EXPECT_THAT(allowed,
                    testing::Contains(Essence(Json::ParseOrNull(Managers::UserData()->GetUserDataStruct().ToJson()))));
    }

    static int SequenceOf(const Json& document) { return document["UpdateSequence"].AsInt(); }

    static std::string Essence(const Json& document) {
        std::string essence;
        for (const char* member : {"UpdateSequence", "GameCoin", "GameJewel", "TutorialFlagV119", "_gameItemList",
                                   "m_UserStageDataList", "m_UserSubShipDataList"}) {
            essence += document[member].Dump();
        }
        return essence;
    }

    std::vector<std::string> m_Lines;
    bool m_Struck = false;
    /// The last save document that the game was told is stored.
    Json m_Acknowledged;
    std::optional<double> m_WaitingSince;
};

struct Road {
    const char* name;
    /// What comes before this line is part of another road.
    const char* from;
};
constexpr Road kRoads[] = {{"new_player", ""}, {"pvp", "tap Menu/Ready"}};

/// One fault, in turn, for each kind of request whose failure the player is told of.
TEST_F(RequestFaults, Sample) {
    std::set<std::string> seen;
    std::size_t turn = 0;
    for (const Road& road : kRoads) {
        for (const Step& step : Survey(road.name, road.from)) {
            if (IsQuiet(step) || !seen.insert(step.name + (step.name == "SaveUserData" ? step.cause : "")).second)
                continue;
            const auto next = [&] { return static_cast<Fault>(turn++ % kFaultNames.size()); };
            Fault fault = next();
            while (!step.CanMeet(fault)) fault = next();
            Try(step, fault);
        }
    }
    EXPECT_GT(turn, 0u);
}

class RequestFaultsSoak : public RequestFaults, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(RequestFaultsSoak, EveryRequest) {
    const Road& road = kRoads[std::get<0>(GetParam())];
    const auto fault = static_cast<Fault>(std::get<1>(GetParam()));
    int tried = 0;
    for (const Step& step : Survey(road.name, road.from)) {
        if (!step.CanMeet(fault)) continue;
        Try(step, fault);
        ++tried;
    }
    fmt::print("{} requests\n", tried);
    EXPECT_GT(tried, 0);
}

INSTANTIATE_TEST_SUITE_P(, RequestFaultsSoak,
                         testing::Combine(testing::Range<int>(0, std::size(kRoads)),
                                          testing::Range<int>(0, kFaultNames.size())),
                         [](const auto& test) {
                             return fmt::format("{}_{}", kRoads[std::get<0>(test.param)].name,
                                                kFaultNames[std::get<1>(test.param)]);
                         });

}  // namespace
}  // namespace corvallen
