/*
 * Provides the fixture for the trial tests, which restarts the engine with a canned web transport,
 * collects the log and turns keys, taps and text into posted input events followed by frames.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace corvallen {

/// Answers every request with a text that is no bundle.
class EchoTransport : public HttpTransport {
    void Start(HttpRequest, std::weak_ptr<HttpProgress> progress) override { m_Open.push_back(progress); }
    void Poll() override {
        for (const auto& open : std::exchange(m_Open, {})) {
            // A requester may have dropped its transfer in the meantime; the lock is then empty
            // and the answer is discarded.
            if (const auto progress = open.lock()) *progress = {.done = true, .body = "answer"};
        }
    }

    std::vector<std::weak_ptr<HttpProgress>> m_Open;
};

class TrialsTest : public EngineTest {
protected:
    TrialsTest() { Restart({}, std::make_unique<EchoTransport>()); }

    void Press(Key key) {
        Input::Post({.type = InputEvent::Type::KeyDown, .key = key});
        Input::Post({.type = InputEvent::Type::KeyUp, .key = key});
        RunFrames(5);
    }
    void Tap(const Component& owner, const std::string& widget) {
        const Vec2 point = Canvas::ToScreen(owner.GetNode().Find("DebugGui/" + widget)->Position());
        Input::Post({.type = InputEvent::Type::PointerDown, .point = point});
        Input::Post({.type = InputEvent::Type::PointerUp, .point = point});
        RunFrames(5);
    }
    void Hold(Key key, float seconds) {
        Input::Post({.type = InputEvent::Type::KeyDown, .key = key});
        RunSeconds(seconds);
        // No frame runs after the release, so a caller can still measure the state as it was with
        // the key held.
        Input::Post({.type = InputEvent::Type::KeyUp, .key = key});
    }
    void Write(std::string text) {
        Input::Post({.type = InputEvent::Type::Text, .text = std::move(text)});
        RunFrames();
    }

    std::vector<std::string> m_Log;
    // Declared after m_Log so that it is destroyed first: its callback writes into that vector.
    Log::Capture m_Capture{[this](Log::Level, std::string_view line) { m_Log.emplace_back(line); }};
};

}  // namespace corvallen
