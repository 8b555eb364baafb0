#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/game_server.h"
#include "server/wire.h"

namespace corvallen::server {

struct Http {
    int status = 0;
    std::string body;
};

/// A game answer, opened. `error` is empty when the request was carried out.
struct Answer {
    std::string error;
    Json data;
    Json extend;
};

/// A real server with the shipped seed data, in a folder of its own and on a clock that the test moves.
class ServerTest : public testing::Test {
protected:
    static constexpr const char* kKey = "thirteenchars";
    static constexpr std::int64_t kDay = 24 * 60 * 60;
    static constexpr std::int64_t kNoon = 20'000 * kDay + kDay / 2;

    ServerTest();
    ~ServerTest() override;

    void Restart();
    void WriteContent(const std::string& path, const std::string& bytes);
    /// Restarts the server with this merged into its rules.
    void ChangeRules(const Json& patch);

    Http Get(const std::string& target, const std::string& hostHeader = "");
    Http Post(const std::string& path, const Form& form);
    /// Sends the bytes as they are, and gives the status of the answer, or 0.
    int SendRaw(const std::string& bytes);
    /// The port of the server that the requests go to.
    int Port() const { return apartPort != 0 ? apartPort : server->Port(); }

    std::string Head(const std::string& device);
    Form Signed(const std::string& device, const std::string& mode, const std::string& body,
                const std::string& extend = "");
    /// Also checks the answer's checksum.
    Answer Open(const Http& http) const;
    Answer Ask(const std::string& device, const std::string& page, const std::string& mode, const Json& body = {},
               const Json& extend = {});
    Http AskService(const std::string& device, const std::string& page, const Json& body);

    Answer Read(const std::string& device) { return Ask(device, "user_data", "ReadUserData"); }
    /// Saves the stored document with `changes` merged in and the next sequence number.
    Answer Save(const std::string& device, const Json& changes = Json::object(), const Json& extend = {});
    Json Inbox(const std::string& device) { return Ask(device, "message", "GetMessageList").data; }
    int Claim(const std::string& device, const std::string& nickname);

    std::filesystem::path folder;
    std::atomic<std::int64_t> now = kNoon;
    std::string language = "ENG";
    ServerOptions options;
    std::optional<GameServer> server;
    /// When set, the requests go to a server that runs in a process of its own, on this port.
    int apartPort = 0;
    Json rules;

private:
    std::int64_t m_HeadsWritten = 0;
};

/// One member of every entry of a list.
Json Column(const Json& list, const std::string& key);

}  // namespace corvallen::server
