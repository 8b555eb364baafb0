/*
 * Puts the online components on the hub's single node. Some of them, such as NativeHelper and
 * KakaoMyInfo, keep the node they sit on across scenes when created, which here is the hub's own
 * node.
 */
#include "online/online_services.h"

#include "online/analytics/log_manager.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/bridges/kakao_login.h"
#include "online/bridges/native_helper.h"
#include "online/bridges/tapjoy_manager.h"
#include "online/bridges/vx730_admob_manager.h"
#include "online/pvp/pvp_data_manager.h"
#include "online/ranking/world_rank_manager.h"

namespace corvallen {

void AddOnlineServices(Node& hub) {
    hub.Add<PVPDataManager>();
    hub.Add<WorldRankManager>();
    hub.Add<LogManager>();
    hub.Add<VX730KLogManager>();
    hub.Add<NativeHelper>();
    hub.Add<ReferrerManager>();
    hub.Add<FirebaseMessageManager>();
    hub.Add<VX730AdmobManager>();
    hub.Add<KakaoMyInfo>();
}

}  // namespace corvallen
