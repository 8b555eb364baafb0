/*
 * Stands between the game and the real transport and answers chosen requests from a test's script.
 * Starting a request notes its mode, then queues a failure, queues a signed answer or passes the
 * request on; polling delivers the queue and lets the real transport work. The script is shared,
 * so a test can change it and read it while the game runs.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/http/http.h"
#include "online/json_fields.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {

/// What a test makes of the game server's requests, by their mode. All others reach the real server.
struct ServerScript {
    /// These fail as on a dead network.
    std::set<std::string> broken;
    /// These succeed with that data.
    std::map<std::string, std::string> data;
    // In order of sending, with repeats; a request without a mode adds an empty text.
    std::vector<std::string> sent;

    int TimesSent(std::string_view mode) const { return static_cast<int>(std::ranges::count(sent, mode)); }
};

class ScriptedTransport final : public HttpTransport {
public:
    ScriptedTransport(std::shared_ptr<ServerScript> script, std::unique_ptr<HttpTransport> real)
        : m_Script(std::move(script)), m_Real(std::move(real)) {}

    void Start(HttpRequest request, std::weak_ptr<HttpProgress> progress) override {
        std::string mode;
        for (const auto& [name, value] : request.form) {
            if (name == "mode") mode = value;
        }
        m_Script->sent.push_back(mode);
        // Looked at first, so a mode that is both in `broken` and in `data` fails.
        if (m_Script->broken.contains(mode)) return m_Due.push_back({progress, {.done = true, .error = "broken"}});
        if (!m_Script->data.contains(mode)) return m_Real->Start(std::move(request), std::move(progress));

        const std::string& data = m_Script->data[mode];
        // The sum covers the data followed by the extension, so this "{}" must match the `extend`
        // field below: for the data [1] it is taken over [1]{}.
        const std::string check = DataStreamManager::getParameterCheckSum(data + "{}");
        const JsonFields answer = {{"result", true}, {"data", data}, {"extend", std::string("{}")}, {"check", check}};
        m_Due.push_back({progress, {.done = true, .body = JsonObjectText(answer)}});
    }

    void Poll() override {
        for (const auto& [waiting, answer] : std::exchange(m_Due, {})) {
            // The game may have dropped the request since; its answer is then discarded.
            if (const auto progress = waiting.lock()) *progress = answer;
        }
        m_Real->Poll();
    }

private:
    std::shared_ptr<ServerScript> m_Script;
    std::unique_ptr<HttpTransport> m_Real;
    std::vector<std::pair<std::weak_ptr<HttpProgress>, HttpProgress>> m_Due;
};

}  // namespace corvallen
