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

std::string TorpedoCountdownText() {
    const UserDataManager& player = *Managers::UserData();
    const std::int64_t due = player.TorpedoRechargeNextTime.Get();
    const std::int64_t seconds = std::max<std::int64_t>(due - player.GetSyncServerTime(), 0);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void PopUpManager::LoadGameGoldAndGameJewelInfo() {
    _displayGameGoldLabel->SetText(GroupedOrZero(Managers::UserData()->GetGameGold()));
    _displayGameJewelLabel->SetText(GroupedOrZero(Managers::UserData()->GetGameJewel()));
}

Routine PopUpManager::LoadGameTorpedoInfo() {
    for (;;) {
        const int count = Managers::Torpedo()->GetTorpedoCount();
        const bool full = count >= Managers::GameBalanceData()->TorpedoMaxValue;
        _displayTorpedoLabel->SetText("X " + GroupedOrZero(count));
        _displayTorpedoMaxSprite->SetActive(full);
        _displayTorpedoTimeLabel->SetActive(!full);
        _displayTorpedoTimeLabel->SetText(TorpedoCountdownText());
        co_await Seconds{1};
    }
}

}  // namespace corvallen
