#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvallen {

class Json;

/// One picture popup, as the server lists it.
struct PopUpListData {
    std::string PopUpIndex;
    std::string ImageURL;
    std::string LinkURL;
};

/// The lists of one kind of picture popup, which the title holds under their own names: the entries in answer order,
/// the entry picked last, the indexes shown in this visit and those hidden for today.
struct PopupLists {
    std::vector<PopUpListData>& entries;
    PopUpListData& picked;
    std::vector<int>& shown;
    std::vector<int>& hidden;
};

/// The title's picture popups of one kind, worked on the title's lists. Each entry comes once a visit, unless the
/// player has hidden it for the day; those choices are stored on the device.
class PopupQueue {
public:
    PopupQueue(int popupType, std::string_view hideListKey, std::string_view dateKey, PopupLists lists);

    /// Reads today's choices from the stored settings of the queue's keys; another day's are ignored.
    void LoadHideList();
    int Type() const { return m_Type; }
    void Fill(const Json& list, std::string_view indexKey);
    /// The index of the next entry to show, which becomes the picked one; none when there is no more. An entry
    /// without an index or a picture ends the queue.
    std::optional<int> PickNext();
    const PopUpListData& Picked() const { return m_Lists.picked; }
    /// Keeps the entry from coming again in this visit.
    void MarkShown(int index) { m_Lists.shown.push_back(index); }
    /// Adds the picked entry to today's choices, and stores them.
    void HideCurrentForToday();

private:
    int m_Type;
    std::string m_HideListKey;
    std::string m_DateKey;
    PopupLists m_Lists;
};

}  // namespace corvallen
