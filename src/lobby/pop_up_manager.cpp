/*
 * Fills a top bar with gold, crystals and torpedoes. The balances are written once per call, while
 * the torpedo part is a routine that loops for as long as it is kept running and reads the count
 * afresh on every pass. Below the cap it shows the countdown, at or above it the MAX sign.
 */
#include "lobby/pop_up_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "foundation/managers.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"

namespace corvallen {

// A due time already past is held at zero and reads "0:00"; 125 seconds read "2:05". Minutes are
// not turned into hours, so 3700 seconds read "61:40".
std::string TorpedoCountdownText() {
    const UserDataManager& player = *Managers::UserData();
    const std::int64_t due = player.TorpedoRechargeNextTime.Get();
    const std::int64_t seconds = std::max<std::int64_t>(due - player.GetSyncServerTime(), 0);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void PopUpManager::LoadGameGoldAndGameJewelInfo() {
    if (!Managers::UserData()) return;
    _displayGameGoldLabel->SetText(GroupedOrZero(Managers::UserData()->GetGameGold()));
    _displayGameJewelLabel->SetText(GroupedOrZero(Managers::UserData()->GetGameJewel()));
}

// The countdown and the MAX sign trade places only when the count crosses the cap.
Routine PopUpManager::LoadGameTorpedoInfo() {
    // Starting from false presumes that the countdown is visible and the sign hidden, as a first
    // pass below the cap switches neither.
    bool isMax = false;
    for (;;) {
        if (Managers::UserData()) {
            const int count = Managers::Torpedo()->GetTorpedoCount();
            _displayTorpedoLabel->SetText("X " + GroupedOrZero(count));
            if (count < Managers::GameBalanceData()->TorpedoMaxValue()) {
                if (std::exchange(isMax, false)) {
                    _displayTorpedoTimeLabel->SetActive(true);
                    _displayTorpedoMaxSprite->SetActive(false);
                }
                _displayTorpedoTimeLabel->SetText(TorpedoCountdownText());
            } else if (!isMax) {
                _displayTorpedoTimeLabel->SetActive(false);
                _displayTorpedoMaxSprite->SetActive(true);
                isMax = true;
            }
        }
        // Waits outside the check, so the loop also pauses while there is no player data, and
        // tries again.
        co_await Seconds{1};
    }
}

}  // namespace corvallen
