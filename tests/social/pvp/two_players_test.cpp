/*
 * Plays two profiles in turn against one real server and follows their friendship and attacks from
 * one login to the next. Starting a profile replaces the running game, while the server and the
 * folder stay for the whole test, so what one player does waits there for the other. A profile has
 * to be enrolled once before it can log in.
 */
#include <fmt/format.h>

#include "engine/device/install.h"
#include "engine/storage/prefs.h"
#include "foundation/constant.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "support/game_test.h"

namespace corvallen {
namespace {

/// Profiles that take turns on one server, which outlives their games.
class TwoPlayersTest : public GameTest {
protected:
    // The game has to end first. The server and the folder are members of this class and go before
    // the base's driver, which would otherwise still be running a game on them.
    ~TwoPlayersTest() override { m_Driver.reset(); }

    void StartAs(const std::string& name) {
        // The folder is named after the profile, so a later start finds what that profile stored.
        // The seed is the length of the name, 7 for Beatrix and 5 for Anton.
        Start({.game = {.dataDir = m_Folder.Path() / name, .server = fmt::format("127.0.0.1:{}", m_Server.Port())},
               .seed = static_cast<std::uint32_t>(name.size())});
    }

    void Enrol(const std::string& name) {
        StartAs(name);
        Prefs::SetInt(Constant::PREFKEY_Agreement_INT, Constant::INT_True);
        Play("await Nickname\nsettle\ntype " + name + "\nkey enter\ntap Nickname/Frame/Ok\ninclude steps/login.road");
        Managers::UserData()->TutorialFlagV119 = true;
        Play("tap Attendance/Frame/Confirm\ngone Attendance 2");
    }

    void LogIn(const std::string& name) {
        StartAs(name);
        Play("include steps/login.road\nsettle");
    }

    TempDir m_Folder;
    // Declared after the folder, because the server's data lies inside it.
    server::GameServer m_Server{{.dataDir = m_Folder.Path() / "server",
                                 .contentDir = InstallDir() / "content",
                                 .checksumKey = Constant::CHECKSUM_Key,
                                 .now = [clock = m_Clock] { return static_cast<std::int64_t>(clock->Now()); }}};
};

// Anton searches in lower case and still finds Beatrix.
TEST_F(TwoPlayersTest, FriendsAttackEachOtherAndHearOfItAtTheNextLogin) {
    Enrol("Beatrix");
    Enrol("Anton");
    Play(R"(include steps/open_pvp.road
            tap ShowFriends
            tap Search/Input
            type beatrix
            tap Search/Find
            await Row1/AddFriend 1
            tap Row1/AddFriend
            expect Beatrix is now your friend
            tap AlertBox/Frame/Ok
            tap ShowFriends
            tap Row1/Fight
            include steps/fight_pvp.road)");

    LogIn("Beatrix");
    Play(R"(await AttackReport 1
            expect Anton
            tap AttackReport/Frame/Ok
            await HistoryTab/List/Row1 1
            expect Anton
            tap Bar/Home
            await FriendSuggestion 1
            expect Anton
            tap FriendSuggestion/Frame/Ok
            await Friends/List/Row1 1
            tap AlertBox/Frame/Ok
            tap Row1/Fight
            include steps/fight_pvp.road)");

    LogIn("Anton");
    Play("await AttackReport 1\nexpect Beatrix");
    // The report was shown at the login before, so this one must not bring it again.
    LogIn("Anton");
    EXPECT_FALSE(Driver::IsShown("AttackReport"));
}

}  // namespace
}  // namespace corvallen
