/*
 * Plays the game with odd server answers, saved players and balance tables. For each input the
 * player is put back to the veteran, the derived target's Take installs the rest of the input, and
 * then the Tour makes the visit that the first byte picks. An input that Take refuses ends there,
 * without a visit. The Tour lives as long as the target, so the game is started once and not for
 * each input.
 */
#include <set>

#include "data/game_balance_data_manager.h"
#include "engine/device/install.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "soak/fuzz/target.h"
#include "soak/fuzz/tour.h"

// These inputs are not only read but played with. The first byte of each chooses the visit.
namespace corvallen::fuzz {
namespace {

class GameTarget : public Target {
    // The reset must come before Take: SaveTarget and the reset both set the player's data, and
    // the other way round the veteran would overwrite the input.
    void Run(const std::string& input) final {
        if (input.empty()) return;
        m_Tour.ResetPlayer();
        const auto visits = Tour::Visits();
        // The modulo gives any first byte a visit: with ten visits, byte 13 makes visit 3 and byte
        // 255 visit 5. The cast keeps bytes above 127 from becoming negative indexes where char is
        // signed.
        if (Take(input.substr(1))) m_Tour.Make(visits[static_cast<unsigned char>(input[0]) % visits.size()]);
    }

protected:
    /// False when the game refuses the input at once.
    virtual bool Take(const std::string& input) = 0;

    // The reverse of the choice in Run. An index below the number of visits comes through the
    // modulo unchanged.
    static std::string OnVisit(std::size_t visit, const std::string& input) { return static_cast<char>(visit) + input; }

    Tour m_Tour;
};

/// Lines: the mode or a part of the address, the data, and the extension. Without an extension the data is the whole
/// answer, unsigned.
class AnswersTarget final : public GameTarget {
    std::vector<std::string> Seeds() override {
        constexpr std::size_t kLongest = 8000;
        std::set<std::string> seeds;
        for (std::size_t visit = 0; visit < Tour::Visits().size(); ++visit) {
            // Runs for the answers that arrive during the visit and changes none of them; it only
            // notes them in the form that Take reads. The set drops answers that repeat within a
            // visit.
            m_Tour.m_Network.tamper = [&](const HttpRequest& request, HttpProgress& answer) {
                const std::string seed = OnVisit(visit, Describe(request, answer.body));
                if (request.isPost && seed.size() < kLongest) seeds.insert(seed);
            };
            m_Tour.ResetPlayer();
            m_Tour.Make(Tour::Visits()[visit]);
        }
        // The hook refers to locals of this function, so it must be gone before they are.
        m_Tour.m_Network.tamper = {};
        return {seeds.begin(), seeds.end()};
    }

    static std::string Describe(const HttpRequest& request, const std::string& body) {
        const Json json = Json::ParseOrNull(body);
        // An unsigned answer is known by the last part of its address, slash included: an address
        // ending in "/vx730/pvp.php" gives "/pvp.php".
        if (!json.Has("check")) return request.url.substr(request.url.rfind('/')) + '\n' + body;
        return fmt::format("{}\n{}\n{}", FieldOf(request, "mode"), json["data"].AsText(), json["extend"].AsText());
    }

    bool Take(const std::string& input) override {
        const auto lines = Split(input, '\n');
        if (lines.size() < 2) return false;
        m_Tour.m_Network.Mend();
        // Two lines are sent as they stand. With three the data and the extension are put into an
        // envelope, so that changed data is not turned away just for its signature. Further lines
        // are ignored.
        m_Tour.m_Network.Answer(lines[0], lines.size() == 2 ? lines[1] : Envelope(lines[1], lines[2]));
        return true;
    }
};

class SaveTarget final : public GameTarget {
    // The same veteran once for each visit; the seeds differ only in their first byte.
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        while (seeds.size() < Tour::Visits().size()) seeds.push_back(OnVisit(seeds.size(), m_Tour.Veteran()));
        return seeds;
    }

    bool Take(const std::string& input) override {
        const auto document = UserDataStruct::FromJson(input);
        if (!document) return false;
        Managers::UserData()->SetUserDataStruct(*document);
        // Read back from the manager and not from the parsed document, so that whatever the
        // manager does to the data is covered too.
        const std::string saved = Managers::UserData()->GetUserDataStruct().ToJson();
        Require(UserDataStruct::FromJson(saved).has_value(), "what the game saves loads again");
        return true;
    }
};

/// The whole document is too long to be an input. This one is a few of its members, which replace the built ones.
class BalanceTarget final : public GameTarget {
    std::vector<std::string> Seeds() override {
        constexpr std::size_t kRows = 2;
        std::vector<std::string> tables, settings;
        for (const auto& [key, value] : m_Built.Members()) {
            std::vector<std::string> rows;
            for (const Json& row : value.Items()) {
                if (rows.size() < kRows) rows.push_back(row.Dump());
            }
            // A seed is a small document with one table, such as {"Name":[row,row]}. Empty arrays
            // give no seed.
            if (!rows.empty()) tables.push_back(fmt::format("{{{}:[{}]}}", JsonQuote(key), fmt::join(rows, ",")));
            if (!value.IsArray()) settings.push_back(JsonQuote(key) + ':' + value.Dump());
        }
        // The members that are not arrays share one last seed.
        tables.push_back(fmt::format("{{{}}}", fmt::join(settings, ",")));
        std::vector<std::string> seeds;
        for (const std::string& table : tables) {
            seeds.push_back(OnVisit(Tour::Visits().size() - 1, table));
            // Beside the battle, which is the last visit, each table gets visit 1, 2 or 3 in turn.
            // The size is 1, 3, 5, 7 here, and halved, modulo 3 and plus 1 that makes 1, 2, 3, 1.
            seeds.push_back(OnVisit(1 + seeds.size() / 2 % 3, table));
        }
        return seeds;
    }

    bool Take(const std::string& input) override {
        // A fresh copy each time, so that the members replaced by one input do not carry over to
        // the next.
        GameBalanceDataStruct document = m_Document;
        if (!record::Read(Json::ParseOrNull(input), document)) return false;
        Managers::GameBalanceData()->SetGameBalanceDataStruct(std::move(document));
        return true;
    }

    // Must stay above m_Document, which is initialized from it.
    const Json m_Built = Json::ParseOrNull(ReadFile(InstallDir() / "content/server/balance_ENG.json").value());
    const GameBalanceDataStruct m_Document = GameBalanceDataStruct::FromJson(m_Built.Dump()).value();
};

}  // namespace

std::unique_ptr<Target> Answers() {
    return std::make_unique<AnswersTarget>();
}

std::unique_ptr<Target> Save() {
    return std::make_unique<SaveTarget>();
}

std::unique_ptr<Target> Balance() {
    return std::make_unique<BalanceTarget>();
}

}  // namespace corvallen::fuzz
