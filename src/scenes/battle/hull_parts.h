#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/node.h"

// The parts that flagships, escorts and enemies are all made of.
namespace corvallen {

class GamePlayRangeDisplayer;
class ShipAnimation;
class ShipAnimation_PlayerShip_Index;

struct HullLook {
    /// The stem of the four rowing frames.
    std::string frames;
    /// Width and length.
    Vec2 size;
    /// The picture's bow points towards -y.
    bool bowDown = false;
};

/// A point on a ship, and the angle that it fires at.
struct Muzzle {
    Vec2 position;
    float angle = 0;
};

/// Builds all that the animation plays below its node: the rowing hull, the water round it and the wreck, which sinks
/// in one second.
void DressHull(ShipAnimation& animation, const HullLook& look);
/// The same, with the clips for turning and the splashes of hard rowing.
void DressFlagship(ShipAnimation_PlayerShip_Index& animation, const HullLook& look);

/// Lets a dressed hull show its damage: it burns when its share of health is low. Call what it returns with the
/// damage of each hit, to make the hull flash and reel.
std::function<void(float)> AddDamageLooks(ShipAnimation& animation, Vec2 hull, std::function<float()> healthShare);

std::vector<Node*> AddMuzzles(Node& ship, std::span<const Muzzle> muzzles);

/// A circle on the water round the ship.
GamePlayRangeDisplayer& AddRangeCircle(Node& ship, Color color);

}  // namespace corvallen
