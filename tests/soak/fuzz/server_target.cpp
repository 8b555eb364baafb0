/*
 * Sends requests straight to the server's router, without a socket. The seeds are what the game
 * itself sends on a Tour, with a few written by hand, all flattened into lines. Run puts the lines
 * back together as a request, computes a matching checksum and demands any answer but an internal
 * error. Router and folder live as long as the target, so the stored data grows from input to
 * input.
 */
#include <set>

#include "engine/device/install.h"
#include "engine/text/strings.h"
#include "server/router.h"
#include "soak/fuzz/target.h"
#include "soak/fuzz/tour.h"

namespace corvallen::fuzz {
namespace {

using server::Method;
using server::Protocol;

// Signs the inputs and is also given to the router, so that changed requests get past the checksum
// to the code behind it.
constexpr const char* kKey = "key";
constexpr int kHttpServerError = 500;

/// Lines: the path, encoded fields, then for a POST the head, body and extension, which are signed for it. Requests
/// build on each other in one database, so a failure may need the inputs before it.
class RequestsTarget final : public Target {
    std::vector<std::string> Seeds() override {
        Tour tour;
        std::set<std::string> seeds;
        const auto collect = [&] {
            for (const HttpRequest& request : tour.m_Network.sent) seeds.insert(Describe(request));
        };
        // Takes the requests of the game's start and login, which the first ResetPlayer would
        // clear.
        collect();
        for (const Tour::Visit& visit : Tour::Visits()) {
            tour.ResetPlayer();
            tour.Make(visit);
            collect();
        }
        for (const char* mode : {"AddFriends", "RemoveFriends", "SearchFriends", "SaveBattleResult"}) {
            // One body serves all four modes, as it holds members for each. The break at the end
            // leaves the extension empty.
            seeds.insert(fmt::format("/vx730/pvp.php\nmode={}\n{}\n{}\n", mode, R"({"Deviceid":"a","Loginid":"a"})",
                                     R"({"UserIndex":3,"Win":true,"MaxStage":5,"SearchNick":"Newcomer"})"));
        }
        return {seeds.begin(), seeds.end()};
    }

    static std::string Describe(const HttpRequest& request) {
        // std::size counts the closing zero, so the search starts at 8, past both slashes of the
        // scheme and the first letter of the host. It finds the slash that begins the path.
        const std::string target = request.url.substr(request.url.find('/', std::size("http://")));
        if (!request.isPost) return ReplaceAll(target, "?", "\n");
        // A request's content may be in either field. Run sends the line back under both names.
        return fmt::format("{}\nmode={}\n{}\n{}\n{}", target, FieldOf(request, "mode"), FieldOf(request, "head"),
                           FieldOf(request, "body") + FieldOf(request, "data"), FieldOf(request, "extend"));
    }

    void Run(const std::string& input) override {
        auto lines = Split(input, '\n');
        // Counted before the resize, which makes every input five lines long and would turn each
        // into a POST. The resize in turn must come before the references, which it could leave
        // dangling.
        const Method method = lines.size() > 2 ? Method::Post : Method::Get;
        lines.resize(5);
        const std::string &path = lines[0], &fields = lines[1], &head = lines[2], &body = lines[3], &extend = lines[4];

        const auto* route = server::FindRoute(method, path, server::Field(server::ParseForm(fields), "mode"));
        // Game and balance routes are signed over head, body and extension together, the others
        // over the body alone. An unknown route is signed like the others and left for the router
        // to refuse.
        const bool whole = route && (route->protocol == Protocol::Game || route->protocol == Protocol::Balance);
        const std::string check = server::Checksum(whole ? head + body + extend : body, kKey);
        const Form form{{"head", head}, {"body", body}, {"data", body}, {"extend", extend}, {"check", check}};
        const auto answer = m_Router.Answer(method, path, fields + '&' + QueryString(form), "localhost");
        Require(answer.status != kHttpServerError, "a request is carried out or refused");
    }

    // Declared before the router, so the folder outlives it.
    TempDir m_Folder;
    server::Router m_Router{{.dataDir = m_Folder.Path(), .contentDir = InstallDir() / "content", .checksumKey = kKey}};
};

}  // namespace

std::unique_ptr<Target> Requests() {
    return std::make_unique<RequestsTarget>();
}

}  // namespace corvallen::fuzz
