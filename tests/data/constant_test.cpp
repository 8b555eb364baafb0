/*
 * Checks how settings become the global server addresses and keys. Each Load overwrites that
 * shared state, so the order of the calls within a test matters, and a test that changes the keys
 * has to put them back.
 */
#include "foundation/constant.h"

#include <gtest/gtest.h>

#include "engine/storage/settings.h"
#include "foundation/constant_network.h"

namespace corvallen {
namespace {

using namespace Constant;

TEST(Constant, OneServerStandsInForEveryHostAndEachLoadStartsAfresh) {
    Settings settings;
    for (const char* service : {"discovery", "release", "develop", "ranking", "promotion"}) {
        settings.Set(std::string(service) + "_host", service);
    }
    // An address passed to Load takes precedence over all hosts in the settings.
    Load(settings, "127.0.0.1:9");
    for (const std::string& address : {URL_Discovery, URL_RELEASE_SERVER_URL, URL_DEVELOP_SERVER_URL,
                                       URL_RELEASE_NICKNAME, URL_RELEASE_PushInfo, URL_Popup_Info}) {
        EXPECT_TRUE(address.starts_with("http://127.0.0.1:9/")) << address;
    }

    settings.Set("develop", "true");
    // Without the second argument the hosts from the settings apply again; nothing remains of the
    // address used before.
    Load(settings);
    EXPECT_EQ(ServerAddress(URL_DEVELOP_UserData), "http://develop/vx730/user_data.php");

    settings.Set("develop", "false");
    Load(settings);
    EXPECT_EQ(ServerAddress(URL_RELEASE_UserData), "http://release/vx730/user_data.php");
    EXPECT_EQ(URL_RELEASE_WorldRanking_Get, "https://ranking/vx730/get_ranking.php");
    // Push stays on the develop host even when develop is "false", unlike the user data address.
    EXPECT_EQ(URL_RELEASE_PushInfo, "http://develop/vx730/push.php");
}

TEST(Constant, TheKeysAreSettings) {
    // The keys are copied before Load replaces the globals.
    const std::string checksumKey = CHECKSUM_Key, scrambleKey = DefalutAppName;
    Settings settings;
    settings.Set("checksum_key", "abcdefghijklm");
    settings.Set("scramble_key", "Zyxwvutsrqponmlk");
    Load(settings);
    EXPECT_EQ(CHECKSUM_Key, "abcdefghijklm");
    EXPECT_EQ(DefalutAppName, "Zyxwvutsrqponmlk");

    // Values that other tests scrambled before must still read back.
    settings.Set("checksum_key", checksumKey);
    settings.Set("scramble_key", scrambleKey);
    Load(settings);
}

}  // namespace
}  // namespace corvallen
