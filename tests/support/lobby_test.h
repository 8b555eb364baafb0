#pragma once

#include <algorithm>

#include "data/game_balance_data_manager.h"
#include "engine/storage/prefs.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/game_audio_object.h"
#include "foundation/constant.h"
#include "foundation/managers.h"
#include "lobby/game_ui_manager.h"
#include "lobby/main_ui.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "support/game_test.h"

namespace corvallen {

/// A new player on the lobby's main screen, with the tutorial done and no popup open. To begin from other data, change
/// `Player()` and call `EnterLobby`.
class LobbyTest : public GameTest {
protected:
    static constexpr int kNoAlert = -1;

    LobbyTest() { Arrive(); }

    /// From the splash to the quiet lobby.
    void Arrive() {
        LogIn();
        Player().TutorialFlagV119 = true;
        EnterLobby();
    }

    /// Starts the game again on the same profile, with the network whole.
    void Restart() {
        m_Network = {};
        Start();
        Arrive();
    }

    /// Logs in at the title, and forgoes the day's reward. Call it again after `Start`.
    void LogIn() {
        Prefs::SetInt(Constant::PREFKEY_Agreement_INT, Constant::INT_True);
        m_Driver->WaitUntil([] { return Driver::IsShown("Nickname") || Driver::IsShown("EventPopup"); });
        if (Driver::IsShown("Nickname")) Play("settle\ntype Newcomer\nkey enter\ntap Nickname/Frame/Ok");
        Play("await EventPopup 2");
        Prefs::SetInt(Constant::PREFKEY_MainScene_To_RankingScene_INT, Constant::INT_False);
    }

    /// Loads the lobby anew, as the end of a battle does.
    void EnterLobby() {
        Scenes::Load(Constant::SCENE_Ranking);
        m_Driver->Wait(0.5f);
    }

    static UserDataManager& Player() { return *Managers::UserData(); }
    static GameBalanceDataManager& Balance() { return *Managers::GameBalanceData(); }
    static GameUIManager& Lobby() { return *GameUIManager::Instance(); }
    static MainUI& MainScreen() { return *Lobby().m_MainUI; }

    /// The type of the open alert, or `kNoAlert`.
    static int Alert() {
        const UIRootAlertView& box = *Lobby().m_UIRootAlertView;
        return box.IsActiveSelf() ? box.AlertType() : kNoAlert;
    }

    /// True while a voice plays that sound.
    static bool Sounds(FX_SOUND sound) {
        return std::ranges::any_of(Managers::Audio()->Voices(),
                                   [sound](const GameAudioObject* voice) { return voice->Holds(sound); });
    }

    int Saved(std::string_view member) { return m_Driver->SavedDocument()[member].AsInt(); }
};

}  // namespace corvallen
