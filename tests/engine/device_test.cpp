/*
 * Checks what the engine keeps and reaches outside itself: the profile folder with its id and
 * settings, paths and addresses, web requests, random numbers and the processors left to the game.
 * The profile tests write files, restart the engine on the same folder and look at what it loaded,
 * refused or moved aside. The web tests talk to a small server that runs on its own thread for as
 * long as the test holds it.
 */
#include <cstdlib>
#include <thread>

#include <httplib.h>
#include <sched.h>

#include "engine/core/random.h"
#include "engine/host/processors.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

namespace fs = std::filesystem;
using DeviceTest = EngineTest;

/// A web server on loopback: "/fine" answers, "/refused" fails with a status, "/echo" returns the posted form.
class WebServer {
public:
    WebServer() {
        m_Server.Get("/fine", [](const auto&, httplib::Response& answer) { answer.set_content("fine", "text/plain"); });
        m_Server.Get("/refused", [](const auto&, httplib::Response& answer) {
            answer.status = 503;
            answer.set_content("come back later", "text/plain");
        });
        m_Server.Post("/echo", [](const httplib::Request& request, httplib::Response& answer) {
            answer.set_content(request.body, "text/plain");
        });
        // A bound socket already listens, so a request that comes before the thread is ready waits for it.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    }
    ~WebServer() {
        // Stopping makes the listening call return, so that the join can finish. A thread that is
        // still joinable when destroyed would end the whole program.
        m_Server.stop();
        m_Thread.join();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", m_Port, path); }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};

TEST_F(DeviceTest, AProfileKeepsItsSettingsAndItsPrivateId) {
    const std::string id = Device::UniqueId();
    Prefs::SetInt("Count", -3);
    Prefs::SetString("Name", "12");
    Restart();
    EXPECT_EQ(Prefs::GetInt("Count"), -3);
    EXPECT_EQ(Prefs::GetString("Name"), "12");
    // A string is not read as a number, even when it consists of digits, so the default of 5 comes
    // back.
    EXPECT_EQ(Prefs::GetInt("Name", 5), 5);
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(fs::status(m_Profile.Path() / "device_id").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DeviceTest, AnIdThatIsThereButUnusableStopsTheStartAndIsKept) {
    const fs::path file = m_Profile.Path() / "device_id";
    const std::string id = Device::UniqueId();
    // In turn: empty, one character short, one too long, a letter that is no hexadecimal digit,
    // and 32 zero bytes.
    for (const std::string& bytes :
         {std::string(), id.substr(1), id + "0", "g" + id.substr(1), std::string(32, '\0')}) {
        ASSERT_TRUE(WriteFile(file, bytes));
        try {
            Restart();
            ADD_FAILURE() << "started with " << bytes;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("damaged")));
        }
        // The refused file must keep its bytes; replacing it would silently give the profile a new
        // id.
        EXPECT_EQ(ReadFile(file), bytes);
    }
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_THROW(Restart(), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(file));

    fs::remove(file);
    // A line break at the end is the one deviation that is accepted.
    ASSERT_TRUE(WriteFile(file, id + "\n"));
    Restart();
    EXPECT_EQ(Device::UniqueId(), id);
}

TEST_F(DeviceTest, DamagedOrUnreadableSettingsAreSetAsideAndNeverWrittenOver) {
    const fs::path file = m_Profile.Path() / "prefs.json";
    // The closing brace is missing, so this does not parse as JSON.
    ASSERT_TRUE(WriteFile(file, R"({"Count": 1)"));
    Restart();
    EXPECT_FALSE(Prefs::HasKey("Count"));
    EXPECT_EQ(ReadFile(m_Profile.Path() / "prefs.json.damaged"), R"({"Count": 1)");

    // A folder in the place of the file cannot be read as settings. It has to be moved away with
    // its contents before new settings can be saved under that name.
    fs::create_directory(file);
    ASSERT_TRUE(WriteFile(file / "Credits", "9"));
    Restart();
    Prefs::SetInt("Count", 2);
    Restart();
    EXPECT_EQ(Prefs::GetInt("Count"), 2);
    EXPECT_EQ(ReadFile(m_Profile.Path() / "prefs.json.damaged"), R"({"Count": 1)");
    // The first name is taken by the earlier damaged file, so the folder gets a number and neither
    // replaces the other.
    EXPECT_EQ(ReadFile(m_Profile.Path() / "prefs.json.damaged.1/Credits"), "9");
}

TEST_F(DeviceTest, PathsAndAddressesFromOutsideAreChecked) {
    EXPECT_TRUE(StaysInside("KR/texts_1.csv"));
    // Besides absolute and climbing paths, these cover an empty name, an empty segment, a
    // backslash, dots written as percent codes, a query and a full address.
    for (const char* path : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "a\\b", "%2e%2e/x", "a?b", "http://x"}) {
        EXPECT_FALSE(StaysInside(path)) << path;
    }
    EXPECT_TRUE(Device::OpenUrl("HTTPS://example.com/?a=1") && Device::OpenUrl("mailto:a@example.com"));
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", "http://a b", " http://a"}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
}

TEST_F(DeviceTest, HttpAnswersLaterAndReadsNoLocalFile) {
    // The file named here exists, so the failure comes from the kind of address and not from a
    // missing file.
    const Transfer transfer = Http::Get("file://" + (m_Profile.Path() / "device_id").string());
    // Even a request that is bound to fail is not finished within the call; its result comes with
    // a later frame.
    EXPECT_FALSE(transfer.IsDone());
    RunFrames();
    EXPECT_TRUE(transfer.IsDone() && transfer.Failed());
    // The pairs keep the given order, b before a. A space becomes %20 and not a plus sign, and the
    // Korean letter becomes its three UTF-8 bytes.
    EXPECT_EQ(QueryString({{"b", "x y&"}, {"a", "거"}}), "b=x%20y%26&a=%EA%B1%B0");
}

TEST_F(DeviceTest, HttpPostsTheFormInOrderAndAnErrorStatusFails) {
    const WebServer server;
    const Transfer fine = Http::Get(server.Url("/fine"));
    const Transfer posted = Http::Post(server.Url("/echo"), {{"mode", "Save"}, {"head", "{}"}, {"check", "a b"}});
    const Transfer refused = Http::Get(server.Url("/refused"));
    const Transfer absent = Http::Get(server.Url("/absent"));
    RunFrames();
    EXPECT_TRUE(fine.IsDone() && !fine.Failed());
    EXPECT_EQ(fine.Body(), "fine");
    EXPECT_EQ(fine.Progress(), 1);
    EXPECT_EQ(posted.Body(), "mode=Save&head=%7B%7D&check=a%20b");
    for (const Transfer* failed : {&refused, &absent}) {
        EXPECT_TRUE(failed->IsDone() && failed->Failed());
        // The server did send a text with its 503, but a failed transfer does not pass it on.
        EXPECT_EQ(failed->Body(), "");
    }
}

TEST(RandomTest, WholeNumbersStopBeforeTheEndAndTheSameSeedRepeats) {
    RandomStream random(3);
    std::map<int, int> drawn;
    for (int i = 0; i < 1000; ++i) {
        ++drawn[random.Range(-2, 3)];
        const float real = random.Range(1.0f, 2.0f);
        ASSERT_TRUE(real >= 1 && real <= 2) << real;
    }
    using testing::Key;
    // The upper end of 3 is never drawn, and a thousand draws reach all five values below it. The
    // map keeps its keys sorted, so they can be compared in order.
    EXPECT_THAT(drawn, testing::ElementsAre(Key(-2), Key(-1), Key(0), Key(1), Key(2)));
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(std::tuple(random.Range(5, 5), random.Range(5, 4), random.Range(3.0f, 3.0f)), std::tuple(5, 5, 3.0f));
    // The distance between these bounds does not fit in an int, so the range has to be computed in
    // a wider or unsigned type.
    EXPECT_LT(random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());

    const auto draws = [](std::uint64_t seed) {
        RandomStream stream(seed);
        std::vector<int> numbers(20);
        for (int& number : numbers) number = stream.Range(0, 1000);
        return numbers;
    };
    EXPECT_EQ(draws(3), draws(3));
    EXPECT_NE(draws(3), draws(4));
}

// Mesa reads how many threads fill its pixels from the environment when the first window opens.
TEST(ProcessorsTest, TheGameLeavesItsThreadAProcessorUnlessTheUserChoseTheFillingThreads) {
    constexpr const char* kThreads = "LP_NUM_THREADS";
    cpu_set_t usable;
    ASSERT_EQ(sched_getaffinity(0, sizeof usable, &usable), 0);
    // Confines the calling thread to the given number of processors, clears the variable and
    // returns what the game sets it to. The result is one less than that number: 1 gives 0 and 3
    // gives 2.
    const auto leftWith = [&](int processors) {
        cpu_set_t some;
        CPU_ZERO(&some);
        // Picks only from the processors usable at the start, since a container or a parent
        // process may have withheld some.
        for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&some) < processors; ++cpu) {
            if (CPU_ISSET(cpu, &usable)) CPU_SET(cpu, &some);
        }
        EXPECT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        unsetenv(kThreads);
        LeaveAProcessorForTheGame();
        const char* chosen = std::getenv(kThreads);
        return std::string(chosen ? chosen : "unset");
    };
    // The processors that the game may run on count, not those of the machine.
    EXPECT_EQ(leftWith(1), "0");
    // With fewer than three usable processors the set could not be filled, so this case is skipped
    // there.
    if (CPU_COUNT(&usable) >= 3) {
        EXPECT_EQ(leftWith(3), "2");
    }
    // Gives the thread all its processors back, so that the tests after this one are not confined.
    ASSERT_EQ(sched_setaffinity(0, sizeof usable, &usable), 0);

    // A value that is already set counts as the user's choice and must come through unchanged.
    setenv(kThreads, "5", 1);
    LeaveAProcessorForTheGame();
    EXPECT_STREQ(std::getenv(kThreads), "5");
    unsetenv(kThreads);
}

}  // namespace
}  // namespace corvallen
