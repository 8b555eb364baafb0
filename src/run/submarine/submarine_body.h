#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class BoxCollider3D;
class Sprite;
class SpriteAnimator;

/// The submarine's hull: the node with its sprite, animator and collider, any of which may be missing. It passes its
/// contacts on, and blinks after a hit.
class SubmarineBody : public Component {
public:
    static constexpr Vec3 kNormalColliderSize{0.2f, 0.14f, 4};
    /// What `InvincibilityActionDone` reports.
    static constexpr int kBlinkEnded = 0;
    static constexpr int kBlinkStopped = 1;

    using DelegateParam1 = Slot<Collider&>;
    using DelegateParam2 = Slot<int>;

    DelegateParam1& OnTriggerEnterEx() { return _onTriggerEnterEx; }
    DelegateParam1& OnTriggerStayEx() { return _onTriggerStayEx; }
    DelegateParam2& InvincibilityActionDone() { return _invincibilityActionDone; }

    /// Half extents.
    Vec2 SpriteSize() const { return _spriteSize; }
    Vec2 SpriteCenter() const { return _spriteCenter; }
    SpriteAnimator* Animator() const { return _thisAnimationSprite; }
    void SetCollider(Vec3 size);

    void AnimationPlay();
    void AnimationStop();
    void AnimationPause();
    void AnimationResume();

    /// Blinks for about two seconds from now.
    void InvincibilityActionStart();
    void InvincibilityActionStop();

    void OnCreate() override;
    /// Hiding ends the blink, and the submarine must not come back invincible.
    void OnHide() override { InvincibilityActionStop(); }
    void OnContactEnter(Collider& other) override { _onTriggerEnterEx(other); }
    void OnContactStay(Collider& other) override { _onTriggerStayEx(other); }

private:
    Routine DoFadeInOutAction(int fadeCnt, float fadeDelaySec, float fadeInSec, float delaySec, float fadeOutSec);
    Routine FadeInOutModule(float fadeInSec, float delaySec, float fadeOutSec);
    void SetAlpha(float alpha);

    BoxCollider3D* m_Collider = nullptr;
    DelegateParam1 _onTriggerEnterEx;
    DelegateParam1 _onTriggerStayEx;
    DelegateParam2 _invincibilityActionDone;
    Sprite* m_Sprite = nullptr;
    SpriteAnimator* _thisAnimationSprite = nullptr;
    Vec2 _spriteSize{0};
    Vec2 _spriteCenter{0};
};

}  // namespace corvallen
