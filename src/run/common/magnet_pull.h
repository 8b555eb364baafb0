#pragma once

#include "engine/scene/node.h"

namespace corvallen {

/// The flight of a pickup that the magnet has caught: it closes in ever faster, and lands on the target, wherever that
/// has moved, within a sixth of a second.
class MagnetPull {
public:
    MagnetPull() = default;
    explicit MagnetPull(Node* target) : m_Target(target) {}

    /// One frame of flight. True when it is over: the pickup has arrived, or there is no target any more.
    bool Step(Node& pickup);

private:
    Handle<Node> m_Target;
    float m_Progress = 0;
};

}  // namespace corvallen
