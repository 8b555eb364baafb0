/*
 * Builds the fleets of both sides from templates and balance records, then steps, revives and
 * queries them. Either side's spawn goes through the same two helpers, which instantiate a
 * template, initialise it with the record for its level and set its depth. The flagship pointers
 * stay null until their spawn and are dereferenced unchecked by the escort spawns, the steps and
 * the revival, so a flagship must be spawned before any of these run.
 */
#include "battle/game_player_manager.h"

#include <algorithm>

#include "battle/effects/camera_follower.h"
#include "battle/effects/game_play_fx_manager.h"
#include "battle/game_manager.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "data/game_balance_data_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "online/player/player_records.h"

namespace corvallen {
namespace {

// Keeps x and y and forces z to the ships' layer, so the depth of a spawn node has no say.
Vec3 OnShipPlane(Vec3 place) {
    return {place.x, place.y, Constant::VX730_ObjectLayer_PlayerShip};
}

// The flagship goes first, so an escort that reads its flagship sees this step's state and not the
// last one's.
void ProcessFleet(PlayerShip& flagship, const std::vector<PlayerSubShip*>& escorts, float dt) {
    flagship.Process(dt);
    for (PlayerSubShip* escort : escorts) escort->Process(dt);
}

void ShowHeal(const Component& ship) {
    GamePlayFXManager::Instance()->StartParticleFX(GamePlayParticleFX_Type::HEAL_FX, ship.Position());
}

}  // namespace

// The template check matters because `at` in SpawnFlagship throws for an index without one. The
// record must carry the index asked for, so a lookup that answers with another ship's record is
// refused.
bool GamePlayerManager::KnowsShip(int index, int level) const {
    return m_PlayerShipObjectList.contains(GamePlayerShipType{index}) &&
           Managers::GameBalanceData()->GetShipStatInfo(index, level).ShipIndex == index;
}

bool GamePlayerManager::KnowsSubShip(int index, int level) const {
    return m_PlayerSubShipObjectList.contains(GamePlayerSubShipType{index}) &&
           Managers::GameBalanceData()->GetSubShipStatInfo(index, level).ShipIndex == index;
}

void GamePlayerManager::SpawnPlayer(const UserShipData& info) {
    m_CurrentPlayerShip = &SpawnFlagship(info.IndexNumber, info.Level, kTeamPlayer, *SpawnTransformList.front());
    m_GamePlayCamera->m_TargetTransform = m_CurrentPlayerShip->GetNode();
}

void GamePlayerManager::SpawnSubShip(const UserSubShipData& info) {
    PlayerSubShip& escort = SpawnEscort(info.IndexNumber, info.Level, info.IsSelect, *m_CurrentPlayerShip);
    m_SubShipList.push_back(&escort);
    // The escort is listed before the event, so a handler already finds it in m_SubShipList.
    // Without a game manager it is spawned all the same.
    if (GameManager* game = GameManager::Instance()) game->PlayerSubShipSpawnEvent(escort);
}

void GamePlayerManager::OppSpawnPlayer(int index, int level) {
    m_OppPlayerShip = &SpawnFlagship(index, level, kTeamOpponent, *OppSpawnTransformList.front());
}

void GamePlayerManager::OppSpawnSubShip(int index, int level, int selectindex) {
    m_OppSubShipList.push_back(&SpawnEscort(index, level, selectindex, *m_OppPlayerShip));
}

PlayerShip& GamePlayerManager::SpawnFlagship(int index, int level, int team, const Node& place) {
    PlayerShip& ship = Instantiate(m_PlayerShipObjectList.at(GamePlayerShipType{index}));
    ship.Init(Managers::GameBalanceData()->GetShipStatInfo(index, level), team);
    ship.SetPosition(OnShipPlane(place.Position()));
    return ship;
}

PlayerSubShip& GamePlayerManager::SpawnEscort(int index, int level, int slot, PlayerShip& flagship) {
    PlayerSubShip& escort = Instantiate(m_PlayerSubShipObjectList.at(GamePlayerSubShipType{index}));
    // The team is taken from the flagship, so an escort cannot land on the other side.
    escort.Init(Managers::GameBalanceData()->GetSubShipStatInfo(index, level), slot, flagship.TeamIndex, flagship);
    // Read after Init, so a place given there keeps its x and y.
    escort.SetPosition(OnShipPlane(escort.Position()));
    return escort;
}

void GamePlayerManager::Process(float timer) {
    ProcessFleet(*m_CurrentPlayerShip, m_SubShipList, timer);
}

void GamePlayerManager::ProcessOpp(float timer) {
    ProcessFleet(*m_OppPlayerShip, m_OppSubShipList, timer);
}

// Escorts still afloat go through Revive too. The flagship's effect starts where it lay before
// Revive, an escort's where it lies afterwards.
void GamePlayerManager::ReviveAll() {
    ShowHeal(*m_CurrentPlayerShip);
    m_CurrentPlayerShip->Revive();
    for (PlayerSubShip* escort : m_SubShipList) {
        escort->Revive();
        ShowHeal(*escort);
    }
}

int GamePlayerManager::GetOpponentAlive() const {
    return m_OppPlayerShip->IsAlive() ? 1 : 0;
}

void GamePlayerManager::ToggleTactic() {
    m_IsUsingTactic = !m_IsUsingTactic;
    for (PlayerSubShip* escort : m_SubShipList) escort->SetUseTactic(m_IsUsingTactic);
}

bool GamePlayerManager::IsSubShipAlive() const {
    // False for a fleet without escorts. The list's size would not do, as sunk escorts stay in it.
    return std::ranges::any_of(m_SubShipList, &PlayerSubShip::IsAlive);
}

}  // namespace corvallen
