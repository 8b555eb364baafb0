/*
 * Brings the game to the state that a benchmark needs. A script does the logging in, after which
 * the fleet is written straight into the user's data and the stage is loaded by name, without
 * going through the menus. BecomeVeteran comes before EnterStage, so that the battle starts with
 * that fleet.
 */
#include "bench/player.h"

#include "battle/game_manager.h"
#include "battle/game_player_manager.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "drive/script.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"

namespace corvallen::bench {
namespace {

/// The one who commands four escorts.
constexpr int kCaptain = 4;
constexpr int kFlagship = 6;
constexpr float kUnsinkable = 1e6f;
constexpr int kEscorts[] = {2, 5, 8, 11};

DriverOptions OnProfile(DriverOptions options, const TempDir& profile) {
    // Replaces any folder that the caller has set, so a benchmark cannot touch a real profile.
    options.game.dataDir = profile.Path();
    return options;
}

}  // namespace

// m_Profile is declared before m_Driver, so the folder exists when its path is read here and is
// removed only after the driver has gone.
Player::Player(DriverOptions options) : m_Driver(OnProfile(std::move(options), m_Profile)) {}

void Player::Follow(std::string_view road) {
    RunScript(m_Driver, std::filesystem::path(CORVALLEN_ROADS_DIR) / road);
}

void Player::BecomeVeteran() {
    Follow("steps/veteran.road");
    UserDataManager& data = *Managers::UserData();
    data.SetPurchaseGameCharacter(kCaptain);
    data.SetSelectGameCharacter(kCaptain);

    UserShipData ship = data.GetUserShipData(kFlagship);
    ship.IsPurchase = true;
    data.SetUserShipData(ship);
    // The record is a copy, so the change has to be stored both among the user's ships and as the
    // selected one.
    data.SetSelectedUserShipData(ship);

    data.SubShipEquipAvailableSlotCount = static_cast<int>(std::size(kEscorts));
    for (int slot = 1; const int index : kEscorts) {
        UserSubShipData escort = NewSubShip(index, true);
        // Slots count from 1: escort 2 takes slot 1, and escort 11 takes slot 4.
        escort.IsSelect = slot++;
        data.SetUserSubShipData(escort);
    }
}

void Player::EnterStage(int stage) {
    // Load is given nothing but a scene's name, so the stage and the mode must be set before it.
    Managers::UserData()->SelectedStageIndex = stage;
    Managers::UserData()->SelectedGameType = Constant::VX730_GAMEMODE_STAGE_NORMAL;
    Scenes::Load(Constant::SCENE_GameMainLoadingScene);
    m_Driver.Await(Constant::SCENE_GameMain);
    if (!m_Driver.WaitUntil([] { return GameManager::Instance()->IsPlayTicking(); })) {
        throw DriveError("the battle did not begin");
    }
}

void Player::Repair() {
    // This may be called after every frame of any scene. The scene is tested first, so that the
    // battle's manager is asked only where there is a battle.
    if (Scenes::CurrentName() != Constant::SCENE_GameMain || !GameManager::Instance()->IsPlayTicking()) return;
    const auto repair = [](FleetShip& ship) { ship.m_CurHealth = kUnsinkable; };
    repair(*GameManager::Instance()->m_Player);
    for (PlayerSubShip* escort : GamePlayerManager::Instance()->m_SubShipList) repair(*escort);
}

}  // namespace corvallen::bench
