#pragma once

#include "run/specials/special_attack.h"

namespace corvallen {

class BoxCollider3D;
class GameAudioObject;
class Sprite;
class SpriteAnimator;

/// A beam from the submarine to the right: it builds up, burns for its duration and fades. The submarine holds its fire
/// throughout, and is invincible from the burn on. Playing it again starts it over.
class SubmarineSpecialAttackLaserObject : public SubmarineSpecialAttackObject {
public:
    static constexpr const char* kStartClip = "Special_Attack_Laser_Start_Anim";
    static constexpr const char* kFadeClip = "Special_Attack_Laser_FadeOut_Anim";

    /// Shows the beam, from its pivot to the right. It copies the frames of the animator's sprite, which is not seen.
    Sprite* m_DisplaySprite = nullptr;
    /// Its default clip is the burn. May be null.
    SpriteAnimator* m_AnimatedSprite = nullptr;
    Sprite* m_HitEffectSprite = nullptr;
    BoxCollider3D* m_Collider = nullptr;
    /// The beam's start from the submarine, and a correction of its end.
    Vec3 m_DeltaStartPosition{0.2f, 0, 0};
    Vec3 m_DeltaEndPosition{-0.2f, 0, 0};
    float m_DurationTime = 0;
    /// The beam stops at this object until a touch ends. Touches never set it.
    Handle<Node> m_HitObjectTransform;

    using SubmarineSpecialAttackObject::Reset;
    void Reset(Submarine& submarine, float damage, float duration);
    void PlaySpecialAttack(float delaytime) override;
    void SetActive(bool shown) override;
    /// The beam burns one more frame, and fades.
    void SpecialAttackDone() { m_TimeRemain = m_DurationTime; }
    /// Every second touch flashes.
    void ApplyGameStagePatternObject(Node* hitObject) override;
    float GetContiniousDamage(Node& /*object*/, float deltatime) override { return m_SpecialAttackDamage * deltatime; }

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override { StopSound(); }

private:
    Routine ProcessSpecialAttack(float delaytime) override;
    bool IsClipPlaying(const char* clip) const;
    void UpdateDisplaySprite();
    void SetReach(float length);
    void StopSound();

    /// How long the beam has burned.
    float m_TimeRemain = 0;
    Handle<GameAudioObject> AudioObject;
    bool createeffect = true;
};

/// Tells the laser of the enemies that its collider touches.
class SubmarineSpecialAttackLaserCollider : public SubmarineSpecialAttackCollider {
public:
    SubmarineSpecialAttackLaserObject* m_LaserObject = nullptr;

    void OnContactEnter(Collider& other) override { OnContactStay(other); }
    void OnContactStay(Collider& other) override;
    void OnContactExit(Collider& other) override;
};

}  // namespace corvallen
