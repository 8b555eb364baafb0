/*
 * Stands in front of a real transport: a request whose address contains a registered part gets the
 * test's answer at the next Poll, and the others are passed on.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/http/http.h"

namespace corvallen {

/// What a test has the network do, and what it sees of it.
struct Tampering {
    /// By a part of the address. Other requests reach the server.
    std::map<std::string, HttpProgress> answers;
    std::vector<std::string> urls;

    void Answer(const std::string& part, std::string body) { answers[part] = {.done = true, .body = std::move(body)}; }
    void Break(const std::string& part) { answers[part] = {.done = true, .error = "broken"}; }
};

class TamperedTransport final : public HttpTransport {
public:
    TamperedTransport(Tampering& tampering, std::unique_ptr<HttpTransport> real)
        : m_Tampering(tampering), m_Real(std::move(real)) {}

    void Start(HttpRequest request, std::weak_ptr<HttpProgress> progress) override {
        m_Tampering.urls.push_back(request.url);
        // The map is sorted by part, so if several parts occur in an address, the first in that
        // order answers.
        for (const auto& [part, answer] : m_Tampering.answers) {
            if (request.url.find(part) != std::string::npos) return m_Due.push_back({progress, answer});
        }
        m_Real->Start(std::move(request), std::move(progress));
    }

    void Poll() override {
        // Emptying the list as it is read delivers each answer once. A requester that has gone
        // meanwhile is skipped.
        for (const auto& [waiting, answer] : std::exchange(m_Due, {})) {
            if (const auto progress = waiting.lock()) *progress = answer;
        }
        m_Real->Poll();
    }

private:
    // Borrowed, so it must outlive the transport; changes made to it apply to later requests.
    Tampering& m_Tampering;
    std::unique_ptr<HttpTransport> m_Real;
    std::vector<std::pair<std::weak_ptr<HttpProgress>, HttpProgress>> m_Due;
};

}  // namespace corvallen
