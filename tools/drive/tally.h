#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace corvallen {

class Node;
class TouchArea;

/// Where a monkey has been and what it has tapped, beside what there was to reach. A place is a scene, a popup, a
/// screen of the lobby or a turn that a battle took ("StageWon", "PvpLost").
class Tally {
public:
    /// Takes in the running scene; once after each action.
    void Look();
    void Count(const std::string& place) { ++m_Visits[place]; }
    void CountTap(const TouchArea& area);
    void NoteActionsAway(int actions) { m_MostActionsAway = std::max(m_MostActionsAway, actions); }

    int Visits(const std::string& place) const;
    int TapsOn(const TouchArea& area) const;
    /// A few lines for a person to read.
    std::string Report() const;

private:
    void Survey(const Node& node, std::set<std::string>& shown);

    std::map<std::string, int> m_ActionsByScene;
    std::map<std::string, int> m_Visits;
    std::map<std::string, int> m_Taps;
    std::set<std::string> m_Shown;
    int m_MostActionsAway = 0;
};

}  // namespace corvallen
