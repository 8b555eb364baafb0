#pragma once

#include "engine/scene/node.h"

namespace corvallen {

class GameBulletManager;
class SingijeonBullet;

/// The bullet pool with all its kinds, on a new child of the parent. It also calls `IgnoreIdleLayerPairs`.
GameBulletManager& BuildBulletManager(Node& parent);

/// One rocket of the volley, on a new child of the parent. Its blast's collider is on that same node.
SingijeonBullet& BuildSingijeonBullet(Node& parent);

}  // namespace corvallen
