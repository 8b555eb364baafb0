#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/listeners.h"

namespace corvallen {

struct PushMessage {
    /// What the phone would show.
    struct Notification {
        std::string title;
        std::string body;
    };

    std::string from;
    std::map<std::string, std::string> data;
    std::optional<Notification> notification;
};

/// The push service. Every profile has a token, but no message ever comes by itself.
class PushMessaging {
public:
    /// The listener gets the device's token on the next frame.
    void ListenForToken(Listener<const std::string&> listener);

    Signal<const PushMessage&> MessageReceived;
};

}  // namespace corvallen
