/*
 * Switches one displayer between the player's attacks and defences, both kept in the PVP data
 * store. Each list is requested when first shown, and its answer refills the displayer only if
 * that list is still on screen.
 */
#include "social/pvp/history_tab.h"

#include "engine/render/label.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_colors.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "online/player/user_data_manager.h"
#include "online/pvp/pvp_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

constexpr int kAttackMode = 0;
constexpr int kDefendMode = 1;

constexpr int kTextHistoryTitle = 261;
constexpr int kTextAttacks = 268;
constexpr int kTextDefences = 269;

}  // namespace

void PVPUI_History_Displayer::OnClickSearchPlayer() {
    PlayButtonFX();
}

void PVPUI_History::OnCreate() {
    m_TitleLabe->SetText(Constant::COLOR_MAIN_SUBTITLE + Text(kTextHistoryTitle));
    m_AttackLable->SetText(Text(kTextAttacks));
    m_DefendLabel->SetText(Text(kTextDefences));
}

void PVPUI_History::ShowList(bool attack) {
    m_AttackBlackObject->SetActive(!attack);
    m_DefendBlackObject->SetActive(attack);

    const PVPDataManager& store = *PVPDataManager::Instance();
    // A reference to the store's own list, not a copy: the callback below uses it after this call
    // has returned.
    const auto& battles = attack ? store.m_HistoryAttackList : store.m_HistoryDefendList;
    const auto request = [attack] {
        Managers::DataStream()->PVP_Request_History(attack ? kAttackMode : kDefendMode,
                                                    Managers::UserData()->GetUserMaxClearStage());
    };
    // As in the ranking tab: a late answer for the list that the player has left does not replace the one shown.
    const auto onLoaded = [this, &battles] {
        if (m_Displayer->Shows(battles)) m_Displayer->InitList(battles);
    };
    // Bound by reference, so that setting it below marks the chosen list's own flag.
    bool& requested = attack ? m_AttackInit : m_DefendInit;
    if (!requested) (attack ? m_Attacks : m_Defences).Fetch(request, {*this, onLoaded});
    requested = true;
    // Shows what the store already holds without waiting for an answer, and does so on every
    // switch, including those that send no request.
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
