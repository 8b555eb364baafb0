/*
 * Settles the player's id when the device is constructed, and answers questions about time,
 * language and web addresses from the info it was given. An id supplied in that info wins;
 * otherwise one is read from the profile, or made and stored if the file does not exist. Calendar
 * conversions share one helper, and opening an address is split between a check here and a
 * callback that does the work.
 */
#include "engine/device/device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>
#include <random>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/http/http.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"

namespace corvallen {
namespace {

constexpr std::size_t kIdDigits = 32;
constexpr const char* kKeptId =
    "The game stops rather than start as a new player; mend the file, or remove it to play as a new one";

std::string NewProfileId(const std::filesystem::path& file) {
    std::random_device entropy;
    // Each 32-bit draw is padded to eight digits, so 0x1f becomes 0000001f and the total is always
    // the 32 that IsProfileId demands at the next start.
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    // A failed write is only logged: the id still serves for this run.
    if (!WriteFile(file, id)) Log::Error("cannot write {}: the next start will be a new player's", file.string());
    return id;
}

bool IsProfileId(std::string_view text) {
    // The unsigned char matters: isxdigit is undefined for negative values, which damaged bytes
    // could produce.
    return text.size() == kIdDigits && std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); });
}

/// The profile's id, made only when there is none at all. Any other would make the player someone else for good and
/// leave the old saves behind, so an id that is there but cannot be used stops the start.
std::string ProfileId(const std::filesystem::path& file) {
    const FileContents stored = ReadFileOrError(file);
    if (stored.error == std::errc::no_such_file_or_directory) return NewProfileId(file);
    if (stored.error) {
        throw std::runtime_error(
            fmt::format("cannot read the device id {}: {}. {}", file.string(), stored.error.message(), kKeptId));
    }
    // Surrounding whitespace, such as a newline left by an editor, does not make the id damaged.
    const std::string_view id = Trim(stored.bytes);
    if (!IsProfileId(id)) {
        throw std::runtime_error(
            fmt::format("the device id {} is damaged: it holds {} bytes, not {} hexadecimal digits. {}", file.string(),
                        stored.bytes.size(), kIdDigits, kKeptId));
    }
    return std::string(id);
}

CalendarTime ToCalendar(std::int64_t unixTime, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    constexpr int kFirstYear = 1900;
    const std::time_t time = unixTime;
    std::tm fields{};
    // The conversion returns null when the year does not fit its field; the result is then the
    // default, the start of 1970.
    if (!convert(&time, &fields)) return {};
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {
        fields.tm_year + kFirstYear, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

}  // namespace

CalendarTime ToUtc(std::int64_t unixTime) {
    return ToCalendar(unixTime, gmtime_r);
}

CalendarTime ToLocal(std::int64_t unixTime) {
    return ToCalendar(unixTime, localtime_r);
}

std::string_view LanguageName(std::string_view isoCode) {
    constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"ko", "Korean"}, {"en", "English"}, {"ja", "Japanese"}, {"zh", "Chinese"},
        {"fr", "French"}, {"de", "German"},  {"es", "Spanish"},  {"ru", "Russian"}};
    for (const auto& [code, name] : kNames) {
        if (code == isoCode) return name;
    }
    return "Unknown";
}

Device::Device(DeviceInfo info) : m_Info(std::move(info)) {
    if (m_Info.uniqueId.empty()) m_Info.uniqueId = ProfileId(m_Info.dataDir / "device_id");
}

std::int64_t Device::UnixTime() {
    return Info().clock ? static_cast<std::int64_t>(Info().clock()) : std::time(nullptr);
}

bool Device::OpenUrl(std::string_view url) {
    // The result tells whether the address was acceptable, so it is true even when no opener is
    // set.
    if (!IsWebUrl(url) && !HasScheme(url, "mailto:")) return false;
    if (Info().openUrl) Info().openUrl(std::string(url));
    return true;
}

void OpenOnDesktop(const std::string& url) {
    // setsid leaves the opener running on its own and returns at once, so no child is left to wait for.
    std::array<std::string, 4> words{"setsid", "--fork", "xdg-open", url};
    // The spawn call wants writable char pointers ended by a null; they point into the strings
    // above, which must outlive the call.
    std::array<char*, 5> arguments{words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        return Log::Warning("cannot open {}", url);
    }
    waitpid(child, nullptr, 0);
}

}  // namespace corvallen
