/*
 * Brings a test from the title into a battle by writing to the game's managers directly, without a
 * walk through the lobby. The constructor logs in by running two requests to their answers; the
 * static helpers then put fleet, items and opponent into the user data, and entering a stage or a
 * PvP match loads the battle scene on top of them. Choices therefore belong before the entry.
 * Waiting means running the driver's frames, and a login or a state that does not come throws
 * `DriveError`, which ends the test.
 */
#pragma once

#include <cstdlib>
#include <utility>
#include <vector>

#include "battle/game_manager.h"
#include "battle/game_player_manager.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/game_stage_manager.h"
#include "data/game_balance_data_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "online/pvp/pvp_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "support/game_test.h"

namespace corvallen {

/// A new player who has logged in to the hosted server, with neither title nor lobby in the way. Choose a fleet and
/// items, change the balance if need be, then enter a battle:
///
///     SetFleet({.ship = 3, .level = 5, .escorts = {1, 2}});
///     EnterStage(10);
///     AwaitPlay();
class BattleTest : public GameTest {
protected:
    struct Fleet {
        int ship = 1;
        int level = 1;
        /// By slot. Only character 4 has all four slots.
        std::vector<int> escorts = {};
        // Shared by all escorts of the fleet, whatever their number.
        int escortLevel = 1;
        int character = 1;
    };

    BattleTest() { LogIn(); }

    /// Call it again after `Start`.
    void LogIn() {
        const auto atTitle = [] { return Scenes::CurrentName() == Constant::SCENE_Main; };
        if (!m_Driver->WaitUntil(atTitle)) throw DriveError("the title did not come");
        // With the title's nodes gone, the requests below are the only login that the scene makes.
        SceneRoot().DestroyChildren();

        DataStreamManager& stream = *Managers::DataStream();
        stream.RefreshDeviceId();
        stream.SetInitDataStream(Player().UserID, Constant::AppVersionInfo);
        // `Request` runs frames until the answer is in, so the user data is asked for only once
        // the balance data has come.
        Request(stream.Event_Delegate_DataStreamManager_ReadBalanceData, stream.Network_ReadBalanceData());
        Request(stream.Event_Delegate_DataStreamManager_ReadUserData, stream.Network_ReadUserData());
    }

    // Each accessor looks its manager up anew; do not keep the references across a `Start`, which
    // replaces the whole game. The pointers are followed unchecked, so those of the battle need a
    // battle to have been entered.
    static UserDataManager& Player() { return *Managers::UserData(); }
    static GameBalanceDataManager& Balance() { return *Managers::GameBalanceData(); }
    static GameManager& Battle() { return *GameManager::Instance(); }
    static GamePlayerManager& Fleets() { return *GamePlayerManager::Instance(); }
    static GameStageManager& Stage() { return *GameStageManager::Instance(); }
    static PlayerShip& Flagship() { return *Battle().m_Player; }

    static void SetFleet(const Fleet& fleet) {
        Player().SetPurchaseGameCharacter(fleet.character);
        Player().SetSelectGameCharacter(fleet.character);

        // A copy is changed here, so it has to be handed back twice: as the ship's own data and as
        // the selected ship. Without the second call the selection could keep another level.
        UserShipData ship = Player().GetUserShipData(fleet.ship);
        ship.IsPurchase = true;
        ship.Level = fleet.level;
        Player().SetUserShipData(ship);
        Player().SetSelectedUserShipData(ship);

        Player().SubShipEquipAvailableSlotCount = Balance().SubShipEquipAvailableMaxCount();
        // Takes away the choice of an earlier `SetFleet`; otherwise its escorts would keep their
        // slots beside the new ones.
        for (UserSubShipData& escort : Player().m_UserSubShipDataList) escort.IsSelect = 0;
        // Slots count from 1, as 0 means not chosen: escorts {4, 2} give escort 4 the slot 1 and
        // escort 2 the slot 2.
        for (int slot = 1; const int index : fleet.escorts) {
            UserSubShipData escort = NewSubShip(index, true);
            escort.IsSelect = slot++;
            escort.Level = fleet.escortLevel;
            Player().SetUserSubShipData(escort);
        }
    }

    /// Puts that many into the stock, and takes the item along.
    static void Equip(int item, int count = 1) {
        Player().SetGameItem(item, count);
        // The call toggles, so an item that is already equipped must be left alone, or a second
        // `Equip` would take it off.
        if (!Player().GetGameItemEquip(item)) Player().ToggleGameItemEquip(item);
    }

    static UserInfoData OpponentWith(const Fleet& fleet) {
        UserInfoData opponent;
        opponent.CharacterIndex(fleet.character);
        opponent.ShipIndex(fleet.ship);
        opponent.ShipLevel(fleet.level);
        opponent.SetSubShipIndexList(fleet.escorts);
        // One level for each escort, so that both lists have the same length: two escorts at level
        // 3 give {3, 3}.
        opponent.SetSubShipLevelList(std::vector(fleet.escorts.size(), fleet.escortLevel));
        return opponent;
    }

    /// These return after the battle's first frame, with the fleets afloat.
    void EnterStage(int stage) {
        Player().SelectedStageIndex = stage;
        Enter(Constant::VX730_GAMEMODE_STAGE_NORMAL);
    }
    void EnterPvp(const UserInfoData& opponent) {
        PVPDataManager::Instance()->SetSelectPVPUserInfo(opponent);
        Enter(Constant::VX730_GAMEMODE_PVP);
    }

    void AwaitState(GameState state, float seconds = Driver::kPatience) {
        // The state must be exactly this one at the moment of a look; a state that has already
        // passed does not count, and the wait then runs out.
        if (m_Driver->WaitUntil([=] { return Battle().GetGameState() == state; }, seconds)) return;
        throw DriveError(fmt::format("the battle is in state {}, not {}", static_cast<int>(Battle().GetGameState()),
                                     static_cast<int>(state)));
    }

    /// Until the count-down is over. On stage 1 the tutorial then holds the play.
    void AwaitPlay() {
        // A stage and a PvP match are played under different states, so the mode left by `Enter`
        // tells which one to wait for.
        const bool pvp = Player().SelectedGameType == Constant::VX730_GAMEMODE_PVP;
        AwaitState(pvp ? GameState::PVP_PLAY : GameState::GamePlayMode);
        m_Driver->Wait(0.1f);
    }

private:
    void Request(Slot<int>& answered, Routine request) {
        std::optional<int> code;
        // Set before the routine starts, so that even an immediate answer is caught. The lambda
        // refers to a local variable while the slot outlives this call, hence the `Clear` once the
        // wait is over.
        answered.Set([&code](int result) { code = result; });
        Managers::DataStream()->StartRoutine(std::move(request));
        m_Driver->WaitUntil([&] { return code.has_value(); });
        answered.Clear();
        // An empty optional differs from every code, so a request without an answer throws here
        // too, reported as code 0.
        if (code != Constant::NETWORK_RESULTCODE_OK) throw DriveError(fmt::format("login: code {}", code.value_or(0)));
    }

    void Enter(int mode) {
        Player().SelectedGameType = mode;
        Scenes::Load(Constant::SCENE_GameMain);
        m_Driver->RunFrame();
        m_Driver->RunFrame();
    }
};

}  // namespace corvallen
