#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/http/http.h"

namespace corvallen {

/// What passes between the game and its server, and the ways in which a test may spoil it. `which` picks requests by
/// their mode or by a part of their address; the empty text picks all. It must outlive the game.
struct TestNetwork {
    std::vector<HttpRequest> sent;
    /// By `which`. These requests never reach the server; one whose answer is not `done` hangs.
    std::map<std::string, HttpProgress> answers;
    /// Answers wait.
    bool held = false;
    /// Sees every request before it leaves.
    std::function<void(HttpRequest&)> divert;
    /// Sees every answer before the game does, and again in each frame for as long as it is not `done`.
    std::function<void(const HttpRequest&, HttpProgress&)> tamper;

    void Break(const std::string& which = "") { answers[which] = {.done = true, .error = "broken"}; }
    void Answer(const std::string& which, std::string body) {
        answers[which] = {.done = true, .body = std::move(body)};
    }
    /// Answers as the game server does when it says yes.
    void Sign(const std::string& which, const std::string& data, std::string_view moreExtension = {});
    void Mend() { answers.clear(); }

    std::vector<HttpRequest> Sent(std::string_view which) const;
    int TimesSent(std::string_view which) const { return static_cast<int>(Sent(which).size()); }
    std::vector<std::string> Urls() const;

    /// `real` must finish its requests in each frame.
    std::unique_ptr<HttpTransport> Around(std::unique_ptr<HttpTransport> real);
};

std::string FieldOf(const HttpRequest& request, std::string_view name);
/// An answer of the game server that says yes and is properly signed.
std::string Envelope(const std::string& data, const std::string& extend);

}  // namespace corvallen
