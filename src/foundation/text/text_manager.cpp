#include "foundation/text/text_manager.h"

#include "engine/core/log.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace corvallen {
namespace {

constexpr std::string_view kMark = "&mark";
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

/// As it is stored, tokens and all.
std::string Stored(const TextManager* table, int id) {
    if (table) {
        if (const auto entry = table->TextList().find(id); entry != table->TextList().end()) return entry->second;
    }
    Log::Missing("text", std::to_string(id));
    return fmt::format("null {}", id);
}

// Any value of 9 or less gets a leading "0", a negative one (a time already past) included.
std::string TwoDigits(int value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

}  // namespace

void TextManager::SetTextWithCSV(std::string_view csv) {
    for (const std::string& line : Split(csv, '\n')) {
        std::vector<std::string> fields = Split(line, ',');
        const auto id = ParseInt(fields[0]);
        if (id && fields.size() > 1) m_TextList[*id] = std::move(fields[1]);
    }
}

std::string TextManager::GetString(int id) const {
    return GetEnterReplaced(Stored(this, id));
}

std::string TextManager::GetReplaceString(int id, std::string_view value) const {
    return GetReplaceString(Stored(this, id), value);
}

std::string TextManager::GetReplaceString(int id, const std::vector<std::string>& values) const {
    return GetReplaceString(Stored(this, id), values);
}

std::string TextManager::GetReplaceString(std::string_view text, std::string_view value) {
    return GetEnterReplaced(ReplaceAll(text, kMark, value));
}

// One pass over the text, because a value, such as another player's nickname, may hold a mark itself: searched
// again, that mark would take the next value and leave a place of the text with none. A place without a value
// stays as it is rather than failing the screen that asked.
std::string TextManager::GetReplaceString(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    for (const std::string& value : values) {
        const auto mark = text.find(kMark);
        if (mark == std::string_view::npos) break;
        filled.append(text.substr(0, mark)).append(value);
        text.remove_prefix(mark + kMark.size());
    }
    return GetEnterReplaced(filled.append(text));
}

std::string TextManager::GetEnterReplaced(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "&enter", "\n"), "&comma", ",");
}

std::string TextManager::GetRankString(int rank) {
    constexpr std::string_view kRanks = "SABC";
    return rank >= 0 && rank < std::ssize(kRanks) ? std::string(1, kRanks[rank]) : std::string();
}

std::array<std::string, 3> TextManager::GetDHM(int seconds) {
    const int days = seconds / kDay;
    const int hours = seconds / kHour - days * 24;
    const int minutes = seconds / kMinute - seconds / kHour * 60;
    return {TwoDigits(days), TwoDigits(hours), TwoDigits(minutes)};
}

std::string TextManager::GetHM(int seconds) {
    constexpr int kUnderTenHours = 10 * kHour - 1;
    const int hours = seconds / kHour;
    const int minutes = seconds / kMinute % 60;
    const std::string hourText = (seconds <= kUnderTenHours ? "0" : "") + std::to_string(hours);
    if (minutes == 0) return hourText + ":01";
    return hourText + ':' + (minutes >= 1 && minutes <= 9 ? "0" : "") + std::to_string(minutes);
}

std::string Text(int id) {
    return TextManager::GetEnterReplaced(Stored(TextManager::Instance(), id));
}

std::string Text(int id, const std::vector<std::string>& values) {
    return TextManager::GetReplaceString(Stored(TextManager::Instance(), id), values);
}

std::string TextWith(int id, std::string_view value) {
    return TextManager::GetReplaceString(Stored(TextManager::Instance(), id), value);
}

}  // namespace corvallen
