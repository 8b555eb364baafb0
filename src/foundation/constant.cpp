/*
 * Fills the program-wide variables from the settings and builds the service addresses from host
 * names. Load sets the plain values first and then the addresses; ServerAddress reads what Load
 * left, so it has to be called after it.
 */
#include "foundation/constant.h"

#include "engine/storage/settings.h"
#include "foundation/constant_network.h"

namespace corvallen::Constant {
namespace {

void LoadAddresses(const Settings& settings, std::string_view server) {
    // The one server that stands in for every service speaks plain HTTP.
    const auto base = [&](const char* scheme, const char* hostKey) {
        // A given server overrides both the scheme and the host key, so even the ranking addresses
        // drop from https to http. Either way the base ends in a slash, and the paths added to it
        // start without one.
        return server.empty() ? scheme + settings.Text(hostKey, "localhost") + "/"
                              : "http://" + std::string(server) + "/";
    };
    URL_Discovery = base("http://", "discovery_host") + "geoip.php";
    URL_RELEASE_SERVER_URL = base("http://", "release_host");
    URL_DEVELOP_SERVER_URL = base("http://", "develop_host");
    // Built from the develop address, which therefore has to be set first.
    URL_RELEASE_PushInfo = URL_DEVELOP_PushInfo = URL_DEVELOP_SERVER_URL + "vx730/push.php";

    const std::string ranking = base("https://", "ranking_host");
    URL_RELEASE_WorldRanking_Get = URL_DEVELOP_WorldRanking_Get = ranking + "vx730/get_ranking.php";
    URL_RELEASE_WorldRanking_Update = URL_DEVELOP_WorldRanking_Update = ranking + "vx730/update_result.php";
    URL_RELEASE_NICKNAME = URL_DEVELOP_NICKNAME = ranking + "vx730/check_nickname.php";

    const std::string promotion = base("http://", "promotion_host");
    URL_Popup_Info = promotion + "cross_popup/popup_info.php";
    URL_Popup_Touch = promotion + "cross_popup/popup_touch.php";

    URL_Log = base("http://", "log_host") + "glog/put.php";
}

}  // namespace

void Load(const Settings& settings, std::string_view server) {
    CURRENT_MARKET = settings.Text("market", MARKET_PLAYSTORE);
    CurrentPlatform = PC_Platform::GooglePlay;
    // The fallback is the variable's own present value, so without the setting the key stays as it
    // was.
    DefalutAppName = settings.Text("scramble_key", DefalutAppName);
    CHECKSUM_Key = settings.Text("checksum_key", "");
    SupportAddress = settings.Text("support_address");
    KAKAO_CLIENT_ID = settings.Text("kakao_client_id");
    KAKAO_CLIENT_SECRET = settings.Text("kakao_client_secret");
    DefaultDeviceId = settings.Text("default_device_id", "");
    // Needs the device id from the line above: with only default_device_id set to "abc", both
    // become "abc".
    DefaultLoginId = settings.Text("default_login_id", DefaultDeviceId);

    VALTEST1 = settings.Flag("unlock_everything", false);
    CONNECTFROMUS = settings.Flag("connect_from_us", false);
    PROJECTMODE_Develop = settings.Flag("develop", false);
    PROJECTMODE_BalanceTest = settings.Flag("balance_test", false);
    PROJECTMODE_OutDebugMessage = settings.Flag("debug_messages", false);
    PROJECTMODE_IabTest = settings.Flag("purchase_test", false);

    LoadAddresses(settings, server);
}

std::string ServerAddress(std::string_view path) {
    // The switch is read at each call. The path must not begin with a slash, or the address gets
    // two in a row.
    return (PROJECTMODE_Develop ? URL_DEVELOP_SERVER_URL : URL_RELEASE_SERVER_URL) + std::string(path);
}

}  // namespace corvallen::Constant
