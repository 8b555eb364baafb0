#pragma once

#include <string_view>

#include "foundation/pools/qx_pool_objects.h"

namespace corvallen {

class ClipPlayer;
class Tween;

/// An alert that plays one clip of the `ClipPlayer` on its node. The clip's last cue must call `AnimationDone`.
class ReadyGoAlertObject : public Component {
public:
    static constexpr std::string_view kClip = "ReadyGoAlertObjectAni";

    void InitReadyGoAction() { SetActive(false); }
    void StartReadyGoAction();
    void AnimationDone();

    Node* ThisGameObject() const { return _thisGameObject; }
    Node* ThisTransform() const { return _thisTransform; }

    /// Its one listener.
    Slot<> _readyGoAlertObjectDelegate;
    Slot<>& ReadyGoAlertObjectEvent = _readyGoAlertObjectDelegate;

    void OnCreate() override;

private:
    Node* _thisGameObject = nullptr;
    /// The same node: a node is its own transform.
    Node* _thisTransform = nullptr;
};

/// A pooled "fever time" alert.
class FeverTimeAlertObject : public QXPoolGameObject {
public:
    virtual void ResetEffectObject(Vec3 createPosition) { SetPosition(createPosition); }
    virtual void DestroyEffectObject(int destroyType);

    ClipPlayer* _animation = nullptr;

    void OnCreate() override;
};

/// A warning that slides in when time runs out.
class InGameDeadByTimeWarning : public Component {
public:
    void PlayAnim();
    /// False, and no longer playing, once the slide has reached its end.
    bool IsPlaying();

    Tween* m_PositionAnim = nullptr;
    bool m_IsPlaying = false;
};

}  // namespace corvallen
