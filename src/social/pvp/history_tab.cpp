#include "social/pvp/history_tab.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "online/pvp/pvp_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

constexpr int kAttackMode = 0;
constexpr int kDefendMode = 1;

}  // namespace

void PVPUI_History::InitUI(bool attack) {
    m_AttackBlackObject->SetActive(!attack);
    m_DefendBlackObject->SetActive(attack);

    const PVPDataManager& store = *PVPDataManager::Instance();
    const auto& battles = attack ? store.m_HistoryAttackList : store.m_HistoryDefendList;
    const auto request = [attack] {
        Managers::DataStream()->PVP_Request_History(attack ? kAttackMode : kDefendMode,
                                                    Managers::UserData()->GetUserMaxClearStage());
    };
    const auto onLoaded = [this, &battles] {
        if (m_Displayer->Shows(battles)) m_Displayer->InitList(battles);
    };
    (attack ? m_Attacks : m_Defences).Fetch(request, {*this, onLoaded});
    m_Displayer->InitList(battles);
}

void PVPUI_History::OnClickAttackHistory() {
    PlayButtonFX();
    ShowAttackHistory();
}

void PVPUI_History::OnClickDefendHistory() {
    PlayButtonFX();
    ShowDefendHistory();
}

}  // namespace corvallen
