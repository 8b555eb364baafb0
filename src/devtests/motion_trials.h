#pragma once

#include "devtests/key_trial.h"

// Scratch behaviours that try out ways of moving.
namespace corvallen {

/// A body of unit mass and inertia that is always pushed forward, and turned by the arrow keys.
class Physicsmovetest : public Component {
public:
    float moveforce = 10;
    float rotateforce = 10;

    void OnFrame() override;
    void OnFixedStep() override;

private:
    /// Gathered since the last step.
    Vec3 m_Force{0};
    float m_Torque = 0;
    Vec3 m_Velocity{0};
    float m_RadiansPerSecond = 0;
};

/// Swings a node along an arc to the opposite height.
class animationtest : public KeyTrial {
public:
    Node* object1 = nullptr;

private:
    void Try() override { StartRoutine(Swing()); }
    Routine Swing();
};

/// Chases a target, tail first.
class movefolow : public Component {
public:
    Handle<Node> m_Target;
    Vec3 m_Direction{0};

    void OnFirstFrame() override { StartRoutine(Follow()); }

private:
    Routine Follow();
};

/// Sails in a circle.
class shipmovetest : public Component {
public:
    void OnFrame() override;
};

}  // namespace corvallen
