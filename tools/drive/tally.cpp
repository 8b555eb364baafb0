/*
 * Keeps counts by name, where an entry of zero means found but not yet reached. Each look gathers
 * the places now showing and compares them with those of the look before, so a place counts when
 * it appears, not for as long as it stays. The walk over the tree also enters the zeros that the
 * report later lists as never reached.
 */
#include "drive/tally.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/game_manager.h"
#include "engine/ui/button.h"

namespace corvallen {
namespace {

const std::map<GameState, std::string> kTurns{
    {GameState::GamePlayerRevive, "Revival"}, {GameState::GameClear, "StageWon"}, {GameState::GameOver, "StageLost"},
    {GameState::PVP_CLEAR, "PvpWon"},         {GameState::PVP_DEAD, "PvpLost"},
};

/// The rows of a list and the stages of the map count as one button.
std::string KindOf(const Node& button) {
    // "List/Row12/Buy" and "List/Row3/Buy" both become "List/Row/Buy".
    std::string path = button.Path();
    std::erase_if(path, [](char letter) { return letter >= '0' && letter <= '9'; });
    return path;
}

// A name without an entry gives 0, just like one that was found but not reached.
int CountOf(const std::map<std::string, int>& counts, const std::string& name) {
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

std::string Counted(const std::map<std::string, int>& counts) {
    std::vector<std::string> entries;
    for (const auto& [name, count] : counts) {
        if (count > 0) entries.push_back(fmt::format("{} {}", name, count));
    }
    return fmt::to_string(fmt::join(entries, ", "));
}

std::string Uncounted(const std::map<std::string, int>& counts) {
    std::vector<std::string> names;
    for (const auto& [name, count] : counts) {
        if (count == 0) names.push_back(name);
    }
    return fmt::format("{} of {}: {}", names.size(), counts.size(), fmt::join(names, ", "));
}

}  // namespace

void Tally::Look() {
    ++m_ActionsByScene[Scenes::CurrentName()];
    std::set<std::string> shown{Scenes::CurrentName()};
    Survey(SceneRoot(), shown);
    if (const GameManager* battle = GameManager::Instance(); battle && kTurns.contains(battle->GetGameState())) {
        shown.insert(kTurns.at(battle->GetGameState()));
    }
    // A popup open during two looks in a row counts once; it counts again only after a look that
    // did not see it.
    for (const std::string& place : shown) {
        if (!m_Shown.contains(place)) Count(place);
    }
    // Must come last: until here m_Shown holds the previous look, which Survey needs to tell
    // whether the scene was just entered.
    m_Shown = std::move(shown);
}

/// What is hidden is taken in only on entering a scene: most of the tree is.
void Tally::Survey(const Node& node, std::set<std::string>& shown) {
    if (!node.IsActiveSelf() && m_Shown.contains(Scenes::CurrentName())) return;
    // An existing count survives try_emplace, so entering a scene again resets nothing.
    if (!m_Shown.contains(Scenes::CurrentName()) && node.Get<Button>()) m_Taps.try_emplace(KindOf(node));
    for (const auto& child : node.Children()) {
        // A child named "Blocker" makes its parent a place; otherwise a direct child of "Screens"
        // is one itself.
        const Node* place = child->Name() == "Blocker" ? &node : node.Name() == "Screens" ? child.get() : nullptr;
        if (place) m_Visits.try_emplace(place->Name());
        // On entering a scene the walk also passes through hidden branches, so a place found there
        // gets its zero but is not taken as shown.
        if (place && place->IsActiveInHierarchy()) shown.insert(place->Name());
        Survey(*child, shown);
    }
}

void Tally::CountTap(const TouchArea& area) {
    // Adds the kind if the survey on entry did not meet it.
    ++m_Taps[KindOf(area.GetNode())];
}

int Tally::Visits(const std::string& place) const {
    return CountOf(m_Visits, place);
}

int Tally::TapsOn(const TouchArea& area) const {
    return CountOf(m_Taps, KindOf(area.GetNode()));
}

std::string Tally::Report() const {
    return fmt::format(
        "Actions: {}\nVisits: {}\nPlaces never reached, {}\nButtons never aimed at, {}\n"
        "Longest way back to the lobby: {} actions\n",
        Counted(m_ActionsByScene), Counted(m_Visits), Uncounted(m_Visits), Uncounted(m_Taps), m_MostActionsAway);
}

}  // namespace corvallen
