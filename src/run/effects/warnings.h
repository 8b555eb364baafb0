#pragma once

#include "foundation/pools/qx_pool_objects.h"

namespace corvallen {

/// The pooled mark at the right edge that announces a meteor. It blinks ten times, and stays out until it is handed
/// back.
class MeteorWaningObject : public QXPoolGameObject {
public:
    Node* _meteorWarningMarkSprite = nullptr;
    Node* _meteorLineSprite = nullptr;

    /// Blinks at the height of that point.
    void ResetSpriteObject(Vec3 createPosition);
    /// Rides on that node while it blinks.
    void FollowTransform(Node& follow);
    void DestroyGameObject(int destroyType);

    void OnCreate() override;

private:
    void StartBlinking();
    void StopFollowing();
    void ShowMarks(bool shown);
    Routine MeteorWarningModule();

    float screenSizeWidth = 0;
    float screenSizeHeight = 0;
    Handle<Node> _followTransform;
};

/// A pooled sprite that fades in and out a number of times, then reports 0 and hands itself back.
class BossWarningSpriteObject : public QXPoolSpriteObject {
public:
    /// It holds for `delaySec` at full alpha, and pauses for `warningDelaySec` after each warning.
    void BossWarningAction(int warningCnt, float warningDelaySec, float fadeInSec, float delaySec, float fadeOutSec);

private:
    Routine DoBossWarningAction(int warningCnt, float warningDelaySec, float fadeInSec, float delaySec,
                                float fadeOutSec);
    Routine BossWarningModule(float fadeInSec, float delaySec, float fadeOutSec);
    /// On the sprite's alpha; red, green and blue are kept.
    void SetAlpha(float alpha);
};

}  // namespace corvallen
