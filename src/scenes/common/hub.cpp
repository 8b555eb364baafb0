/*
 * Gathers the game's long-lived managers as components of a single "Managers" node and lets
 * AddOnlineServices add to the same node. The caller gets that node back; a second call would
 * create a second set of managers beside the first.
 */
#include "scenes/common/hub.h"

#include "data/game_balance_data_manager.h"
#include "data/game_mission_data_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/managers.h"
#include "online/online_services.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "online/store/payment_manager.h"

namespace corvallen {

Node& BuildHub(Node& root) {
    Node& hub = root.AddChild("Managers");
    hub.Add<Managers>();
    hub.Add<UserDataManager>();
    hub.Add<GameBalanceDataManager>();
    hub.Add<GameMissionDataManager>();
    hub.Add<DataStreamManager>();
    hub.Add<PaymentManager>();
    hub.Add<AudioManager>();
    hub.Add<TorpedoManager>();
    AddOnlineServices(hub);
    return hub;
}

}  // namespace corvallen
