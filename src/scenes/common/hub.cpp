#include "scenes/common/hub.h"

#include "data/game_balance_data_manager.h"
#include "data/game_mission_data_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/managers.h"

namespace corvallen {

Node& BuildHub(Node& root) {
    Node& hub = root.AddChild("Managers");
    hub.Add<Managers>();
    hub.Add<GameBalanceDataManager>();
    hub.Add<GameMissionDataManager>();
    hub.Add<AudioManager>();
    return hub;
}

}  // namespace corvallen
