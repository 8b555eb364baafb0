/*
 * Covers the layer between raw HTTP and the game's modes: form decoding, checksums, served files,
 * refused requests, balance data and start-up. Most tests build a signed form, post it and open
 * the answer, while the malformed length headers go out as raw text. Refusals are checked by their
 * exact error, and for saves also by the absence of a stored document.
 */
#include "server/server_fixture.h"

namespace corvallen::server {
namespace {

using ProtocolTest = ServerTest;

TEST(WireTest, ChecksumIsTheMd5OfTextAndKey) {
    EXPECT_EQ(Checksum("message ", "digest"), "f96b697d7cb7938d525a2f31aaf161d0");  // From RFC 1321.
}

TEST(WireTest, FormsAreDecodedAndBrokenEscapesKept) {
    // The value of a shows the order of work: the pair is split at its first equals sign, then
    // plus becomes a space and the escapes are decoded, which gives "1 +==". Empty pairs and a
    // name without an equals sign are dropped, and names are decoded like values, so %62 is b.
    EXPECT_EQ(ParseForm("a=1+%2b%3D=&&flag&%62=%EA%B0%80&c=%zz%4&d=%41"),
              (Form{{"a", "1 +=="}, {"b", "가"}, {"c", "%zz%4"}, {"d", "A"}}));
}

TEST_F(ProtocolTest, DiscoveryAnswersTheHostAsItWasReached) {
    const std::string own = fmt::format("127.0.0.1:{}", server->Port());
    EXPECT_EQ(Get("/geoip.php?deviceid=1&os=pc").body, own);
    EXPECT_EQ(Get("/geoip.php", "harbour.lan:80").body, "harbour.lan:80");
    // A Host header that is more than a name and port is not echoed; the answer falls back to the
    // server's own address.
    EXPECT_EQ(Get("/geoip.php", "evil.example/path?").body, own);
}

TEST_F(ProtocolTest, ServesTheServedFolderAndNothingElse) {
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    const std::string bytes("\0\x89PNG\r\n", 7);
    WriteContent("served/vx730/res2/ui.atlas", bytes);
    // This sibling folder shares the beginning of its name with the served one, so comparing paths
    // as plain text prefixes would let it through. The link below lies inside the served folder
    // but leads out of it.
    WriteContent("served-not/secret", "secret");
    std::filesystem::create_symlink(options.contentDir / "server/rules.json", options.contentDir / "served/link");

    EXPECT_EQ(Get("/vx730/res2/ui.atlas?v=2").body, bytes);
    for (const std::string& target : std::vector<std::string>{
             "/", "/vx730", "/missing", "/link", "/../server/rules.json", "/%2e%2e/server/rules.json",
             "/../served-not/secret", "/vx730/res2/ui.atlas%00.png", "/" + (folder / "data/server.db").string()}) {
        EXPECT_EQ(Get(target).status, 404) << target;
    }
}

TEST_F(ProtocolTest, BadRequestsAreRefusedAndChangeNothing) {
    const std::string good = R"({"UpdateSequence":1})";
    const auto save = [&](const std::string& body) { return Signed("ann", "SaveUserData", body); };
    // Changes one field and leaves the old checksum in place. The form is taken by value, so the
    // original is untouched.
    const auto with = [](Form form, const std::string& field, const std::string& value) {
        form[field] = value;
        return form;
    };
    // Signs the replaced head again, so that the request gets past the checksum and fails on what
    // the head says.
    const auto headed = [&](const std::string& head) {
        return with(with(save(good), "head", head), "check", Checksum(head + good, kKey));
    };
    const auto padded = [](const std::string& value) { return R"({"UpdateSequence":1,"x":)" + value + "}"; };
    // The cases go from the outside in: altered fields, heads without a proper login, broken JSON,
    // then sizes. 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits. The
    // text of 40,000 characters is refused as a document, while that of 70,000 is refused as an
    // HTTP body before the game's own errors apply.
    const std::pair<Form, std::string> cases[] = {
        {with(save(good), "check", ""), "CHECKSUM_ERROR"},
        {with(save(good), "body", R"({"UpdateSequence":2})"), "CHECKSUM_ERROR"},
        {with(save(good), "head", Head("bob")), "CHECKSUM_ERROR"},
        {with(save(good), "extend", "{}"), "CHECKSUM_ERROR"},
        {with(save(good), "mode", "RecommendList"), "UNKNOWN_MODE"},
        {headed("{}"), "LOGIN_ERROR"},
        {headed(R"({"Deviceid":"ann","Loginid":"bob"})"), "LOGIN_ERROR"},
        {headed("{"), "MALFORMED_REQUEST"},
        {Signed("ann", "SaveUserData", good, "{"), "MALFORMED_REQUEST"},
        {save(R"({"UpdateSequence":1)"), "MALFORMED_REQUEST"},
        {save(good + '\0' + "junk"), "MALFORMED_REQUEST"},
        {save("\xEF\xBB\xBF" + good), "MALFORMED_REQUEST"},
        {save("[1]"), "MALFORMED_REQUEST"},
        {save(R"({"UpdateSequence":"1"})"), "MALFORMED_REQUEST"},
        {save(R"({"UpdateSequence":4294967297})"), "MALFORMED_REQUEST"},
        {save(padded(std::string(1000, '[') + std::string(1000, ']'))), "MALFORMED_REQUEST"},
        {save(padded('"' + std::string(40'000, 'x') + '"')), "DOCUMENT_TOO_LARGE"},
        {save(padded('"' + std::string(70'000, 'x') + '"')), "HTTP 413"},
    };
    for (const auto& [form, error] : cases) {
        EXPECT_EQ(Open(Post("/vx730/user_data.php", form)).error, error) << form.at("body").substr(0, 40);
        // The same player is used throughout, so a document stored by any earlier case would show
        // up here too.
        EXPECT_FALSE(server->StoredDocument("ann")) << error;
    }
    EXPECT_EQ(Post("/vx730/nothing.php", save(good)).status, 404);
    // The 99 brackets stand inside a string, after an escaped quote. A nesting check that missed
    // the escape would take the string as ended and count them as depth.
    EXPECT_EQ(Open(Post("/vx730/user_data.php", save(padded(R"("\")" + std::string(99, '[') + '"')))).error, "");
}

TEST_F(ProtocolTest, LengthsThatDisagreeAreRefused) {
    const auto request = [](const std::string& lengths) {
        return "POST /vx730/user_data.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
               "Content-Type: application/x-www-form-urlencoded\r\n" +
               lengths + "\r\nmode=GetConData&head=";
    };
    // Repeated lengths pass when they agree. Otherwise the request is refused, whatever the case
    // of the header name or the headers in between; 020 does not agree with 20, although both are
    // the same number.
    const std::pair<std::string, int> cases[] = {
        {"Content-Length: 20\r\n", 200},
        {"Content-Length: 20\r\nContent-Length: 20\r\n", 200},
        {"Content-Length: 20\r\nContent-Length: 5\r\n", 400},
        {"Content-Length: 5\r\ncontent-length: 20\r\n", 400},
        {"Content-Length: 20\r\nX-Other: 1\r\nContent-Length: 020\r\n", 400},
        {"Content-Length: 20, 5\r\n", 400},
    };
    for (const auto& [lengths, status] : cases) EXPECT_EQ(SendRaw(request(lengths)), status) << lengths;
}

TEST_F(ProtocolTest, BalanceFollowsTheLanguageAndIsReplacedOnlyWhenAllowed) {
    const auto read = [&] { return Ask("ann", "config_data", "ReadBalanceData"); };
    const auto upload = [&] { return Ask("ann", "config_data", "MakeBalanceData", {{"name", "new"}}).error; };
    EXPECT_EQ(read().error, "NO_BALANCE_DATA");
    // No restart follows, so the server has to find balance files that appear while it runs.
    WriteContent("server/balance_KR.json", R"({"name":"거북선"})");
    WriteContent("server/balance_ENG.json", R"({"name":"turtle"})");

    EXPECT_EQ(upload(), "NOT_ALLOWED");
    EXPECT_EQ(read().data["name"], "turtle");
    EXPECT_TRUE(read().extend.is_null()) << "the client verifies the data alone";

    options.allowMakeBalanceData = true;
    Restart();
    EXPECT_EQ(upload(), "");
    EXPECT_EQ(read().data["name"], "new");
    // The upload was made in the other language and replaced that file alone, so the Korean data
    // is still the one written above.
    language = "KR";
    EXPECT_EQ(read().data["name"], "거북선");
}

TEST_F(ProtocolTest, RequestsWithoutBookkeepingGetAnswersThatTheClientAccepts) {
    const std::pair<const char*, const char*> requests[] = {
        {"message", "SendMessageInfo"},       {"message", "MessageBlockUserList"},
        {"message", "GetGroupMessageStatus"}, {"message", "SendGroupMessageInfo"},
        {"message", "SendGroupInviteInfo"},   {"clan_battle", "SaveUserScore"},
        {"clan_battle", "ReadBattleData"},    {"item_log", "SaveLog"}};
    for (const auto& [page, mode] : requests) {
        Answer answer = Ask("ann", page, mode, {{"ClanID", "1"}});
        EXPECT_FALSE(answer.data.is_null()) << mode;
        EXPECT_EQ(answer.extend["ServerTime"], kNoon) << mode;
    }
    EXPECT_EQ(Post("/glog/put.php", {{"head", "{}"}, {"body", R"([{"TAG":"LOGIN"}])"}}).status, 200);
    EXPECT_EQ(Post("/glog/put.php", {{"head", "{}"}, {"body", "[{"}}).status, 400);
}

TEST_F(ProtocolTest, StartFailsOnATakenPortOrBrokenSeedData) {
    ServerOptions second = options;
    second.port = server->Port();
    EXPECT_THROW(GameServer{second}, std::runtime_error);

    WriteContent("server/rivals.json", R"([{"nickname":"Nobody"}])");
    // These options do not ask for the taken port, and the message must name the file, so a
    // failure for another reason does not pass.
    EXPECT_THAT([&] { GameServer{options}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("rivals.json")));
}

}  // namespace
}  // namespace corvallen::server
