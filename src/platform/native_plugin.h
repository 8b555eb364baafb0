#pragma once

#include <optional>
#include <string>

#include "engine/core/listeners.h"

namespace corvallen {

/// What a phone tells about itself. A fact that it refuses to give is absent.
struct PhoneIdentity {
    std::optional<std::string> deviceId;
    std::string androidId;
    std::optional<std::string> networkAddress;
};

/// The game's own plug-in: the device's clock and identity, and the permission to read the latter.
class NativePlugin {
public:
    static constexpr const char* kGranted = "GRANT";

    void Init(bool inKorea) { InKorea = inKorea; }
    void RequestClientTime();
    void RequestPermission();
    /// A desktop has no telephone, so the profile's random id is its device id.
    PhoneIdentity Identity() const;

    Slot<const std::string&> ClientTimeAnswered;
    Slot<const std::string&> PermissionAnswered;

    /// What the player answers when asked for the permission.
    std::string PermissionAnswer = kGranted;
    bool InKorea = false;
};

/// Tells a newly installed app where the store's visitor came from.
class ReferrerPlugin {
public:
    void Init(Listener<const std::string&> received);

    std::string InstallReferrer = "utm_source=desktop";
};

}  // namespace corvallen
