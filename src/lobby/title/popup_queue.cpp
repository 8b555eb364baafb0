#include "lobby/title/popup_queue.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/json/json.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"

namespace corvallen {
namespace {

std::string Today() {
    const CalendarTime now = ToLocal(Device::UnixTime());
    return fmt::format("{:04}-{:02}-{:02} 00:00:00", now.year, now.month, now.day);
}

/// Empty when any of it is not a number.
std::vector<int> ReadIndexes(std::string_view text) {
    const Json list = Json::ParseOrNull(text);
    std::vector<int> indexes;
    for (const Json& item : list.Items()) {
        const auto index = item.ToInt();
        if (!index) return {};
        indexes.push_back(*index);
    }
    return indexes;
}

bool Contains(const std::vector<int>& indexes, int index) {
    return std::ranges::find(indexes, index) != indexes.end();
}

}  // namespace

PopupQueue::PopupQueue(int popupType, std::string_view hideListKey, std::string_view dateKey, PopupLists lists)
    : m_Type(popupType), m_HideListKey(hideListKey), m_DateKey(dateKey), m_Lists(lists) {}

void PopupQueue::LoadHideList() {
    m_Lists.hidden.clear();
    if (Prefs::GetString(m_DateKey) == Today()) m_Lists.hidden = ReadIndexes(Prefs::GetString(m_HideListKey));
}

void PopupQueue::Fill(const Json& list, std::string_view indexKey) {
    m_Lists.entries.clear();
    for (const Json& entry : list.Items()) {
        m_Lists.entries.push_back({entry[indexKey].AsText(), entry["ImageURL"].AsText(), entry["LinkURL"].AsText()});
    }
}

// Indexes are compared as numbers, not as the texts the server wrote: an entry written "07" is shown as 7, and as a
// text it would never match its own shown or hidden 7, so it would come back at every close and the title would never
// reach its touch screen.
std::optional<int> PopupQueue::PickNext() {
    for (const PopUpListData& entry : m_Lists.entries) {
        if (entry.PopUpIndex.empty()) return std::nullopt;
        const auto index = ParseInt(entry.PopUpIndex);
        if (!index || Contains(m_Lists.shown, *index) || Contains(m_Lists.hidden, *index)) continue;
        m_Lists.picked = entry;
        if (entry.ImageURL.empty()) return std::nullopt;
        return index;
    }
    return std::nullopt;
}

void PopupQueue::HideCurrentForToday() {
    const auto index = ParseInt(m_Lists.picked.PopUpIndex);
    if (!index) return;
    m_Lists.hidden.push_back(*index);
    Prefs::SetString(m_HideListKey, fmt::format("[{}]", fmt::join(m_Lists.hidden, ",")));
    Prefs::SetString(m_DateKey, Today());
}

}  // namespace corvallen
