#include "server/server_fixture.h"

#include <cstdlib>
#include <fstream>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvallen::server {
namespace {

namespace fs = std::filesystem;

fs::path MakeFolder() {
    std::string name = fs::temp_directory_path() / "corvallen-server-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    return name;
}

Http Outcome(const httplib::Result& result) {
    return result ? Http{result->status, result->body} : Http{};
}

Json ParseUnlessEmpty(const std::string& text) {
    return text.empty() ? Json() : Json::parse(text);
}

}  // namespace

ServerTest::ServerTest()
    : folder(MakeFolder()),
      options{.dataDir = folder / "data",
              .contentDir = folder / "content",
              .checksumKey = kKey,
              .now = [this] { return now.load(); }},
      rules(Json::parse(std::ifstream(SEED_DIR "/rules.json"))) {
    fs::create_directories(options.contentDir);
    fs::copy(SEED_DIR, options.contentDir / "server");
    Restart();
}

ServerTest::~ServerTest() {
    server.reset();
    fs::remove_all(folder);
}

void ServerTest::Restart() {
    server.emplace(options);
}

void ServerTest::WriteContent(const std::string& path, const std::string& bytes) {
    fs::create_directories((options.contentDir / path).parent_path());
    std::ofstream(options.contentDir / path, std::ios::binary) << bytes;
}

void ServerTest::ChangeRules(const Json& patch) {
    rules.merge_patch(patch);
    WriteContent("server/rules.json", rules.dump());
    Restart();
}

Http ServerTest::Get(const std::string& target, const std::string& hostHeader) {
    httplib::Client client("127.0.0.1", Port());
    client.set_url_encode(false);
    return Outcome(hostHeader.empty() ? client.Get(target) : client.Get(target, {{"Host", hostHeader}}));
}

Http ServerTest::Post(const std::string& path, const Form& form) {
    std::string encoded;
    for (const auto& [name, value] : form) encoded += name + "=" + httplib::detail::encode_query_param(value) + "&";
    httplib::Client client("127.0.0.1", Port());
    return Outcome(client.Post(path, encoded, "application/x-www-form-urlencoded"));
}

int ServerTest::SendRaw(const std::string& bytes) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const std::unique_ptr<const int, void (*)(const int*)> closing(&socket, [](const int* open) { ::close(*open); });
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return 0;
    if (::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) return 0;
    std::string answer(64, '\0');
    const ssize_t received = ::recv(socket, answer.data(), answer.size(), MSG_WAITALL);
    int status = 0;
    std::sscanf(answer.c_str(), "HTTP/1.1 %d", &status);
    return received > 0 ? status : 0;
}

std::string ServerTest::Head(const std::string& device) {
    // The game writes the time into each head; here each head gets a second of its own, as two battles would.
    return Dump({{"Deviceid", device},
                 {"Loginid", device},
                 {"Language", language},
                 {"Country", "us"},
                 {"Ct", now + ++m_HeadsWritten}});
}

Form ServerTest::Signed(const std::string& device, const std::string& mode, const std::string& body,
                        const std::string& extend) {
    const std::string head = Head(device);
    return {{"mode", mode},
            {"head", head},
            {"body", body},
            {"extend", extend},
            {"check", Checksum(head + body + extend, kKey)}};
}

Answer ServerTest::Open(const Http& http) const {
    if (http.status != 200) return {fmt::format("HTTP {}", http.status)};
    const Json envelope = Json::parse(http.body);
    const std::string error = envelope.at("error_msg");
    const std::string data = envelope.at("data");
    const std::string extend = envelope.at("extend");
    EXPECT_EQ(envelope.at("result"), error.empty());
    EXPECT_EQ(envelope.at("check"), Checksum(data + extend, kKey));
    return {error, ParseUnlessEmpty(data), ParseUnlessEmpty(extend)};
}

Answer ServerTest::Ask(const std::string& device, const std::string& page, const std::string& mode, const Json& body,
                       const Json& extend) {
    return Open(Post("/vx730/" + page + ".php", Signed(device, mode, body.is_null() ? "N/A" : body.dump(),
                                                       extend.is_null() ? "" : extend.dump())));
}

Http ServerTest::AskService(const std::string& device, const std::string& page, const Json& body) {
    Form form{{"body", body.dump()}, {"check", Checksum(body.dump(), kKey)}};
    if (!device.empty()) form["head"] = Head(device);
    return Post("/vx730/" + page + ".php", form);
}

Answer ServerTest::Save(const std::string& device, const Json& changes, const Json& extend) {
    Json document = Json::parse(server->StoredDocument(device).value_or("{}"));
    document["UpdateSequence"] = IntOr(document, "UpdateSequence", 0) + 1;
    document.merge_patch(changes);
    return Ask(device, "user_data", "SaveUserData", document, extend);
}

int ServerTest::Claim(const std::string& device, const std::string& nickname) {
    return Json::parse(
               AskService(device, "check_nickname", {{"user_id", "user-" + device}, {"nickname", nickname}}).body)
        .at("status");
}

Json Column(const Json& list, const std::string& key) {
    Json column = Json::array();
    for (const Json& entry : list) column.push_back(entry.at(key));
    return column;
}

}  // namespace corvallen::server
