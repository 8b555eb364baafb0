/*
 * Holds one table that describes each kind of request, and two searches over it. The router asks
 * `HasRoutes` first, which ignores the mode, and then `FindRoute`, so it can tell an unknown path
 * from an unknown mode. The row that is found steers the rest: how to verify the request, whether
 * to enrol its player, how to parse the body, which connection to use and which handler to call.
 * The table is constant, so threads search it without a lock.
 */
#include "server/routes.h"

#include <algorithm>

#include "server/accounts.h"
#include "server/inbox.h"
#include "server/nicknames.h"
#include "server/pvp.h"
#include "server/receipts.h"
#include "server/title.h"
#include "server/world_ranking.h"

namespace corvallen::server {
namespace {

// No screen sends clan requests or mail, and this server neither pushes messages nor keeps analytics. Such requests are
// verified and acknowledged, and leave no trace.
Reply Acknowledge(Call&) {
    // An answer in an envelope must be empty or parse as JSON, or `Router::Carry` throws; an empty
    // object satisfies that.
    return {"{}"};
}

Reply EmptyList(Call&) {
    return {"[]"};
}

// The token is neither read nor stored. The route is unsigned, so the client gets the bare text 1.
Reply TokenAccepted(Call&) {
    return {"1"};
}

constexpr std::string_view kConnect = "/vx730/connect.php";
constexpr std::string_view kConfigData = "/vx730/config_data.php";
constexpr std::string_view kUserData = "/vx730/user_data.php";
constexpr std::string_view kMessage = "/vx730/message.php";
constexpr std::string_view kClanBattle = "/vx730/clan_battle.php";
constexpr std::string_view kAppCharge = "/vx730/appcharge.php";
constexpr std::string_view kPvp = "/vx730/pvp.php";
constexpr std::string_view kToken = "/vx730/token.php";

using enum Method;
using enum Protocol;
using enum Sender;
using enum Body;

// The first match wins, so a row with an empty mode would hide later rows of the same method and
// path. A handler may serve several rows that differ in their body: `ReadUserData` runs with an
// ignored one and with a parsed object, and must cope with both. `Device` demands a valid header
// but enrols nobody, which suits the acknowledged requests. Access is `Writes` unless a row says
// otherwise; mark a row `Reads` only if its handler neither writes nor draws random numbers.
constexpr Route kRoutes[] = {
    {Get, "/geoip.php", "", Unsigned, Anyone, Ignored, Discover},
    {Get, kToken, "SaveToken", Unsigned, Anyone, Ignored, TokenAccepted},
    {Get, kToken, "GetPushOnOff", Unsigned, Anyone, Ignored, GetPushOnOff},
    {Get, kToken, "SetPushOnOff", Unsigned, Anyone, Ignored, SetPushOnOff},

    {Post, kConnect, "GetConData", Game, Anyone, Object, GetConData},
    {Post, kConfigData, "ReadBalanceData", Balance, Anyone, Ignored, ReadBalanceData},
    {Post, kConfigData, "ReadBalanceDataDebug", Balance, Anyone, Ignored, ReadBalanceData},
    {Post, kConfigData, "MakeBalanceData", Balance, Anyone, Object, MakeBalanceData},

    {Post, kUserData, "ReadUserData", Game, Player, Ignored, ReadUserData},
    {Post, kUserData, "ReadUserDataExp", Game, Player, Object, ReadUserData},
    {Post, kUserData, "SaveUserData", Game, Player, Object, SaveUserData},
    {Post, kUserData, "DeleteUserData", Game, Player, Ignored, DeleteUserData},
    {Post, "/vx730/banner_touch.php", "CheckAndUpdateUser", Game, Player, Object, CheckAndUpdateUser},

    {Post, kMessage, "GetMessageList", Game, Player, Ignored, GetMessageList},
    {Post, kMessage, "OpenMessage", Game, Player, Object, OpenMessage},
    {Post, kMessage, "OpenAllMessage", Game, Player, Ignored, OpenAllMessage},
    {Post, kMessage, "SendMessageInfo", Game, Device, Object, Acknowledge},
    {Post, kMessage, "MessageBlockUserList", Game, Device, Ignored, EmptyList},
    {Post, kMessage, "GetGroupMessageStatus", Game, Device, Object, Acknowledge},
    {Post, kMessage, "SendGroupMessageInfo", Game, Device, Object, Acknowledge},
    {Post, kMessage, "SendGroupInviteInfo", Game, Device, Object, Acknowledge},
    {Post, kClanBattle, "SaveUserScore", Game, Device, Object, Acknowledge},
    {Post, kClanBattle, "ReadBattleData", Game, Device, Object, Acknowledge},
    {Post, "/vx730/item_log.php", "SaveLog", Game, Device, Object, Acknowledge},

    {Post, kAppCharge, "SaveChargeData", Game, Player, Object, SaveChargeData},
    {Post, kAppCharge, "SaveChargeDataTest", Game, Player, Object, SaveChargeData},

    {Post, kPvp, "RecommendList", Game, Player, Object, RecommendList},
    {Post, kPvp, "FriendsList", Game, Player, Object, FriendsList},
    {Post, kPvp, "SearchFriends", Game, Player, Object, SearchFriends},
    {Post, kPvp, "AddFriends", Game, Player, Object, AddFriends},
    {Post, kPvp, "RemoveFriends", Game, Player, Object, RemoveFriends},
    {Post, kPvp, "PopupFriendAdd", Game, Player, Ignored, PopupFriendAdd},
    {Post, kPvp, "SaveBattleResult", Game, Player, Object, SaveBattleResult},
    {Post, kPvp, "BattleHistory", Game, Player, Object, BattleHistory},
    {Post, kPvp, "PopupHistory", Game, Player, Ignored, PopupHistory},
    {Post, kPvp, "RankListAll", Game, Player, Ignored, RankListAll},
    {Post, kPvp, "RankListFriends", Game, Player, Ignored, RankListFriends},

    {Post, "/vx730/check_nickname.php", "", Service, Player, Object, CheckNickname},
    {Post, "/vx730/update_result.php", "", Service, Anyone, Object, UpdateResult},
    {Post, "/vx730/get_ranking.php", "", Service, Anyone, Object, GetRanking, Access::Reads},
    {Post, "/vx730/push.php", "RecivePushMessage", Service, Anyone, Ignored, Acknowledge},
    {Post, "/cross_popup/popup_info.php", "", Promotion, Anyone, Object, PopupInfo},
    {Post, "/cross_popup/popup_touch.php", "", Promotion, Anyone, Object, Acknowledge},
    {Post, "/glog/put.php", "", Unsigned, Anyone, List, Acknowledge},
};

}  // namespace

// Returns a pointer into the table, valid as long as the program runs, or null. For a POST to
// /vx730/pvp.php the mode "AddFriends" finds its row, while "addfriends" or an empty mode finds
// none, since modes are compared exactly. The path /vx730/get_ranking.php has an empty mode in its
// row and accepts whatever the request names.
const Route* FindRoute(Method method, std::string_view path, std::string_view mode) {
    const Route* found = std::ranges::find_if(kRoutes, [&](const Route& route) {
        return route.method == method && route.path == path && (route.mode.empty() || route.mode == mode);
    });
    return found == std::end(kRoutes) ? nullptr : found;
}

// The method counts as well: a GET of /vx730/pvp.php has no route, so the router looks for a file
// of that name.
bool HasRoutes(Method method, std::string_view path) {
    return std::ranges::any_of(kRoutes,
                               [&](const Route& route) { return route.method == method && route.path == path; });
}

}  // namespace corvallen::server
