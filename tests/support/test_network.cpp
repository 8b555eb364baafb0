/*
 * Wraps the real transport so that a test can record, divert, replace, delay and alter what passes
 * through it. Starting a request records it and gets its answer from the test's table or from the
 * real transport, in both cases into a private copy; polling passes these copies on to the game.
 * The transport refers to the `TestNetwork` itself, so a change to its settings counts from the
 * next call.
 */
#include "support/test_network.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/device/device.h"
#include "online/json_fields.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

bool Picks(std::string_view which, const HttpRequest& request) {
    // An empty text is found in every address, which is how it picks all requests. A mode has to
    // match as a whole.
    return request.url.find(which) != std::string::npos || FieldOf(request, "mode") == which;
}

class TestTransport final : public HttpTransport {
public:
    TestTransport(TestNetwork& network, std::unique_ptr<HttpTransport> real)
        : m_Network(network), m_Real(std::move(real)) {}

    void Start(HttpRequest request, std::weak_ptr<HttpProgress> progress) override {
        // Copied before `divert` runs: `sent` and `tamper` show the request as the game made it,
        // while the answers below are picked by the diverted one.
        m_Network.sent.push_back(request);
        const Call& call = m_Calls.emplace_back(Call{request, std::make_shared<HttpProgress>(), std::move(progress)});
        if (m_Network.divert) m_Network.divert(request);
        // The map is sorted and the first match wins. The empty text sorts before all others, so
        // an answer for everything overrides the more particular ones.
        for (const auto& [which, answer] : m_Network.answers) {
            if (!Picks(which, request)) continue;
            *call.answer = answer;
            return;
        }
        // The real transport writes into the private answer, not into the game's progress, so that
        // `Poll` can hold it back or alter it first.
        m_Real->Start(std::move(request), call.answer);
    }

    void Poll() override {
        // As on the real wire, a request that is abandoned before it has left is never sent.
        std::erase_if(m_Calls, [](const Call& call) { return call.seen.expired(); });
        m_Real->Poll();
        if (m_Network.held) return;
        // The list is emptied before the loop, because unfinished calls are put back into it for
        // the next frame.
        for (const Call& call : std::exchange(m_Calls, {})) {
            if (m_Network.tamper) m_Network.tamper(call.request, *call.answer);
            *call.seen.lock() = *call.answer;
            if (!call.answer->done) m_Calls.push_back(call);
        }
    }

private:
    struct Call {
        HttpRequest request;
        std::shared_ptr<HttpProgress> answer;
        std::weak_ptr<HttpProgress> seen;
    };

    TestNetwork& m_Network;
    std::unique_ptr<HttpTransport> m_Real;
    std::vector<Call> m_Calls;
};

}  // namespace

void TestNetwork::Sign(const std::string& which, const std::string& data, std::string_view moreExtension) {
    // The addition follows the 0 directly, so it must begin with a comma: `,"a":1` ends the
    // extension with `"MessageCount":0,"a":1}`.
    const auto extension = fmt::format(R"({{"ServerTime":{},"MessageCount":0{}}})", Device::UnixTime(), moreExtension);
    Answer(which, Envelope(data, extension));
}

std::vector<HttpRequest> TestNetwork::Sent(std::string_view which) const {
    auto requests = sent;
    std::erase_if(requests, [&](const HttpRequest& request) { return !Picks(which, request); });
    return requests;
}

std::vector<std::string> TestNetwork::Urls() const {
    std::vector<std::string> urls;
    for (const HttpRequest& request : sent) urls.push_back(request.url);
    return urls;
}

std::unique_ptr<HttpTransport> TestNetwork::Around(std::unique_ptr<HttpTransport> real) {
    return std::make_unique<TestTransport>(*this, std::move(real));
}

std::string FieldOf(const HttpRequest& request, std::string_view name) {
    for (const auto& [key, value] : request.form) {
        if (key == name) return value;
    }
    // A missing field and an empty one look the same to the caller.
    return "";
}

std::string Envelope(const std::string& data, const std::string& extend) {
    return JsonObjectText({{"result", true},
                           {"data", data},
                           {"extend", extend},
                           {"check", DataStreamManager::getParameterCheckSum(data + extend)}});
}

}  // namespace corvallen
