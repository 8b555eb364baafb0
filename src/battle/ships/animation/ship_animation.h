#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class SpriteAnimator;

/// Plays a hull's clips and switches the water round it. It sits on the ship's sprite node, whose up direction is the
/// ship's heading. The kinds differ in their idle clip and in how they start it.
class ShipAnimation : public Component {
public:
    static constexpr const char* kDeadClip = "DeadAnimation";

    // From the template. All but the hull's animator may be missing.
    SpriteAnimator* m_ShipAnimation = nullptr;
    SpriteAnimator* m_WaveLAnimation = nullptr;
    SpriteAnimator* m_WaveRAnimation = nullptr;
    /// The wakes of a flagship that shows oars: port, middle, starboard. Only that kind uses them.
    std::vector<SpriteAnimator*> m_WaveAnimationList;
    /// Shown while the ship is afloat, and once it has sunk.
    Node* m_Afloat = nullptr;
    Node* m_Wreck = nullptr;

    const std::string& IdleClip() const { return m_IdleClip; }

    virtual void InitAnimation() { PlayWaveAnimation(false); }
    virtual void PlayIdleAnimation();
    virtual void PlayMoveLeftAnimation() { ShowWaves(true, false); }
    virtual void PlayMoveRightAnimation() { ShowWaves(false, true); }
    virtual void PlayDeadAnimation();
    /// `row`: the ship is being rowed hard.
    virtual void PlayWaveAnimation(bool /*row*/) {}

    void OnCreate() override;

protected:
    /// `Restart` starts the idle clip afresh at every call; `Level` also turns the sprite a little toward upright.
    enum class Idle { Restart, Continue, Level };

    ShipAnimation(std::string idleClip, Idle idle) : m_IdleClip(std::move(idleClip)), m_Idle(idle) {}

private:
    void ShowWaves(bool left, bool right);
    void ShowAfloat(bool afloat);
    void Level();

    std::string m_IdleClip;
    Idle m_Idle;
};

/// The flagships' animation: it has clips for turning, and shows splashing oars in place of the waves while the ship
/// is rowed hard. The side that the ship turns to lies still.
class ShipAnimation_PlayerShip_Index final : public ShipAnimation {
public:
    explicit ShipAnimation_PlayerShip_Index(int index);

    const int m_Index;
    // From the template; runs port, middle, starboard, as `m_WaveAnimationList` does.
    std::vector<Node*> m_RowAnimationList;
    Node* m_tempshadow = nullptr;

    const std::string& LeftClip() const { return m_LeftClip; }
    const std::string& RightClip() const { return m_RightClip; }

    void PlayMoveLeftAnimation() override;
    void PlayMoveRightAnimation() override;
    void PlayDeadAnimation() override;
    void PlayWaveAnimation(bool row) override;

    void OnLateFrame() override;

private:
    enum class Still { None, Port, Starboard, All };

    bool IsStill(std::size_t position) const;

    std::string m_LeftClip;
    std::string m_RightClip;
    bool m_Rowing = false;
    Still m_Still = Still::None;
};

struct ShipAnimation_PlayerSub_Index : ShipAnimation {
    explicit ShipAnimation_PlayerSub_Index(int index)
        : ShipAnimation("PlayerSubShip" + std::to_string(index) + "_Idle", Idle::Level), m_Index(index) {}

    const int m_Index;
};

struct ShipAnimation_Enemy_Index_Animation : ShipAnimation {
    explicit ShipAnimation_Enemy_Index_Animation(int type)
        : ShipAnimation("Enemy" + std::to_string(type) + "_Idle", Idle::Restart), m_Type(type) {}

    const int m_Type;
};

struct ShipAnimation_Enemy_Boss : ShipAnimation {
    ShipAnimation_Enemy_Boss() : ShipAnimation("Boss1_Idle", Idle::Restart) {}
};

/// A flagship without clips for turning.
struct ShipAnimation_Player : ShipAnimation {
    explicit ShipAnimation_Player(int index)
        : ShipAnimation("PlayerShip" + std::to_string(index) + "_Idle", Idle::Level) {}
};

/// A kind whose number is part of its name.
template <class Indexed, int kIndex>
struct NumberedShipAnimation : Indexed {
    NumberedShipAnimation() : Indexed(kIndex) {}
};

using ShipAnimation_Enemy_Normal = NumberedShipAnimation<ShipAnimation_Enemy_Index_Animation, 1>;
using ShipAnimation_Enemy_Shoot = NumberedShipAnimation<ShipAnimation_Enemy_Index_Animation, 2>;
using ShipAnimation_Enemy_Explode = NumberedShipAnimation<ShipAnimation_Enemy_Index_Animation, 3>;
using ShipAnimation_Enemy_Buff_Shoot = NumberedShipAnimation<ShipAnimation_Enemy_Index_Animation, 4>;
using ShipAnimation_Enemy_Range_Shoot = NumberedShipAnimation<ShipAnimation_Enemy_Index_Animation, 5>;
using ShipAnimation_Enemy_Heal = NumberedShipAnimation<ShipAnimation_Enemy_Index_Animation, 6>;
using ShipAnimation_Player_Panokseon = NumberedShipAnimation<ShipAnimation_Player, 1>;
using ShipAnimation_Player_Panokseon2 = NumberedShipAnimation<ShipAnimation_Player, 2>;
using ShipAnimation_Player_Turtle1 = NumberedShipAnimation<ShipAnimation_Player, 3>;
using ShipAnimation_Player_Turtle2 = NumberedShipAnimation<ShipAnimation_Player, 4>;
using ShipAnimation_PlayerSub_Type1 = NumberedShipAnimation<ShipAnimation_PlayerSub_Index, 1>;
using ShipAnimation_PlayerSub_Type2 = NumberedShipAnimation<ShipAnimation_PlayerSub_Index, 2>;
using ShipAnimation_PlayerSub_Type3 = NumberedShipAnimation<ShipAnimation_PlayerSub_Index, 3>;

}  // namespace corvallen
