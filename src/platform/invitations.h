#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/listeners.h"

namespace corvallen {

struct InvitationLink {
    std::string referrer;
    std::string buttonText;
    std::string text;
    std::string imageUrl;
    int imageWidth = 0;
    int imageHeight = 0;
};

/// Sends an invitation through the messaging app. A desktop has none, so the link is only remembered.
class LinkPlugin {
public:
    /// Readies the app for a link; done before every invitation.
    void Init() { ++Inits; }
    void Send(InvitationLink link) { LastSent = std::move(link); }

    int Inits = 0;
    std::optional<InvitationLink> LastSent;
};

/// An invitation to any of the player's friends: the network's own dialog picks them.
struct AppRequest {
    std::string title;
    std::string message;
    std::string data;
    int maxRecipients = 0;
};

/// The social network's kit: it must be initialised, then logged in, before it takes an app request.
class SocialNetwork {
public:
    /// `hideGame` hears when the network's dialogs cover the game, and when they leave it.
    void Init(Listener<> done, Listener<bool> hideGame = {});
    bool IsInitialized() const { return m_Initialized; }
    void ActivateApp() { ++Activations; }
    void LogInWithReadPermissions(std::vector<std::string> permissions, Listener<> done);
    bool IsLoggedIn() const { return !m_Permissions.empty(); }
    /// `done` gets the raw result.
    void Send(AppRequest request, Listener<const std::string&> done);

    int Activations = 0;
    std::optional<AppRequest> LastSent;

private:
    bool m_Initialized = false;
    std::vector<std::string> m_Permissions;
};

}  // namespace corvallen
