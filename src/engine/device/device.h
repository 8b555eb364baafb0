#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace corvallen {

enum class Platform { Android, IOS, Other };

/// What the engine is told about the world around it.
struct DeviceInfo {
    /// The profile: stored settings, downloads and the device id.
    std::filesystem::path dataDir;
    /// The built content: atlases/, sounds/ and packaged/.
    std::filesystem::path contentDir;
    /// An ISO 639-1 code such as "ko"; empty when unknown.
    std::string language = "en";
    Platform platform = Platform::Android;
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    /// Empty: the profile's own random id, made at its first start.
    std::string uniqueId;
    /// Seconds since 1970 UTC; empty for the system's clock.
    std::function<double()> clock;
    /// Gets addresses that have passed the check; empty opens nothing.
    std::function<void(const std::string& url)> openUrl;
};

struct CalendarTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
CalendarTime ToUtc(std::int64_t unixTime);
CalendarTime ToLocal(std::int64_t unixTime);

/// The English name of a language by its ISO 639-1 code, such as "Korean" for "ko"; "Unknown" for one it does not know.
std::string_view LanguageName(std::string_view isoCode);

/// The device that the game runs on.
class Device : public Service<Device> {
public:
    explicit Device(DeviceInfo info);

    static const DeviceInfo& Info() { return Current().m_Info; }
    static const std::string& UniqueId() { return Info().uniqueId; }
    /// Whole seconds since 1970 UTC.
    static std::int64_t UnixTime();

    /// Opens http, https and mailto addresses; false for any other.
    static bool OpenUrl(std::string_view url);
    /// A desktop has no motor, so nothing happens.
    static void Vibrate() {}
    static void KeepScreenAwake() { Current().m_KeepsScreenAwake = true; }
    static bool KeepsScreenAwake() { return Current().m_KeepsScreenAwake; }

    /// The program ends after this frame.
    static void Quit() { Current().m_QuitRequested = true; }
    static bool IsQuitRequested() { return Current().m_QuitRequested; }

private:
    DeviceInfo m_Info;
    bool m_KeepsScreenAwake = false;
    bool m_QuitRequested = false;
};

/// Hands the address to the desktop's opener as one argument, without a shell.
void OpenOnDesktop(const std::string& url);

}  // namespace corvallen
