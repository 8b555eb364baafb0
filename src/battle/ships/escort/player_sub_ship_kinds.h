#pragma once

#include "battle/ships/escort/player_sub_ship.h"

namespace corvallen {

class GamePlayRangeDisplayer;

/// A bow gun.
struct PlayerSubShip_Type1 final : PlayerSubShip {
    PlayerSubShip_Type1();
};

/// A gun on each beam.
struct PlayerSubShip_Type2 final : PlayerSubShip {
    PlayerSubShip_Type2();
};

/// The healer. It keeps near its flagship and heals every ship of its fleet within its range, itself included.
class PlayerSubShip_Type3 final : public PlayerSubShip {
public:
    PlayerSubShip_Type3();

    /// From the template.
    GamePlayRangeDisplayer* m_RangeDisplayer = nullptr;

    void Init(const SubShipStatInfo& stats, int equipIndex, int teamIndex, PlayerShip& owner) override;

private:
    Vec3 ChooseDirection() const override;
    void Shoot() override;
    void HealIfNear(FleetShip& ship) const;
};

/// Two arrows from each beam.
struct PlayerSubShip_Type4 final : PlayerSubShip {
    PlayerSubShip_Type4();
};

/// It only rams.
struct PlayerSubShip_Type5 final : PlayerSubShip {
    PlayerSubShip_Type5();
};

/// Twin bow guns.
struct PlayerSubShip_Type6 final : PlayerSubShip {
    PlayerSubShip_Type6();
};

/// It lays a mine whenever it can, foe or no foe.
struct PlayerSubShip_Type7 final : PlayerSubShip {
    PlayerSubShip_Type7();
};

/// Three arrows from each beam.
struct PlayerSubShip_Type8 final : PlayerSubShip {
    PlayerSubShip_Type8();
};

/// A bow gun.
struct PlayerSubShip_Type9 final : PlayerSubShip {
    PlayerSubShip_Type9();
};

/// A gun on each beam.
struct PlayerSubShip_Type10 final : PlayerSubShip {
    PlayerSubShip_Type10();
};

/// A bow gun; it drops supplies.
struct PlayerSubShip_Type11 final : PlayerSubShip {
    PlayerSubShip_Type11();
};

/// Twin bow guns; it drops supplies.
struct PlayerSubShip_Type12 final : PlayerSubShip {
    PlayerSubShip_Type12();
};

}  // namespace corvallen
