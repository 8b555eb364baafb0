#pragma once

#include <map>
#include <vector>

#include "engine/scene/scenes.h"

namespace corvallen {

class CameraFollower;
class PlayerShip;
class PlayerSubShip;
struct UserShipData;
struct UserSubShipData;
enum class GamePlayerShipType;
enum class GamePlayerSubShipType;

/// Spawns the player's fleet and, in PVP, the opponent's, and steps them. A flagship comes before its escorts. Sunk
/// ships stay listed, and are revived in place.
class GamePlayerManager : public Component, public SceneSingleton<GamePlayerManager> {
public:
    /// Whether that ship has both a template and a record for the level. Only such a ship may be spawned.
    bool KnowsShip(int index, int level) const;
    bool KnowsSubShip(int index, int level) const;

    void SpawnPlayer(const UserShipData& info);
    void SpawnSubShip(const UserSubShipData& info);
    void OppSpawnPlayer(int index, int level);
    /// `selectindex` is the formation slot, from 1.
    void OppSpawnSubShip(int index, int level, int selectindex);

    void Process(float timer);
    void ProcessOpp(float timer);
    /// The player's fleet only.
    void ReviveAll();

    /// The opponent counts as one ship: its flagship.
    int GetOpponentAlive() const;
    int GetOpponentTotal() const { return 1; }

    void ToggleTactic();
    bool IsSubShipAlive() const;

    /// Where the flagships start; only the first of each list is used.
    std::vector<Node*> SpawnTransformList;
    std::vector<Node*> OppSpawnTransformList;
    std::map<GamePlayerShipType, Template<PlayerShip>> m_PlayerShipObjectList;
    std::map<GamePlayerSubShipType, Template<PlayerSubShip>> m_PlayerSubShipObjectList;
    CameraFollower* m_GamePlayCamera = nullptr;

    PlayerShip* m_CurrentPlayerShip = nullptr;
    std::vector<PlayerSubShip*> m_SubShipList;
    PlayerShip* m_OppPlayerShip = nullptr;
    std::vector<PlayerSubShip*> m_OppSubShipList;
    bool m_IsUsingTactic = false;

private:
    PlayerShip& SpawnFlagship(int index, int level, int team, const Node& place);
    PlayerSubShip& SpawnEscort(int index, int level, int slot, PlayerShip& flagship);
};

}  // namespace corvallen
