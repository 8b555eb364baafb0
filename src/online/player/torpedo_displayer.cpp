/*
 * Shows the torpedo count as a number or as icons, with both displays sharing ShowTimer for the
 * timer text and the buy button.
 */
#include "online/player/torpedo_displayer.h"

#include <fmt/format.h>

#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace corvallen {

void TorpedoTimerDisplay::ShowTimer(int curheart, std::string_view timer) {
    m_TimerLabel->SetText(timer.empty() ? "MAX" : timer);
    m_PlusButton->SetActive(curheart == 0);
}

void TorpedoDisplayerNumber::UpdateUI(int curheart, std::string_view timer) {
    m_FlagCountLabel->SetText(fmt::format("X{}", curheart));
    ShowTimer(curheart, timer);
}

void TorpedoDisplayer::UpdateUI(int curheart, std::string_view timer) {
    int place = 0;
    // With a count of 3 and five icons, places 0 to 2 are full and the rest empty; a count beyond
    // the row fills it all.
    for (Sprite* icon : m_HeartList) icon->SetSprite(place++ < curheart ? "main_flag_icon" : "main_flag_icon_empty");
    ShowTimer(curheart, timer);
}

}  // namespace corvallen
