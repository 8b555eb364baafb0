#include "run/effects/warnings.h"

#include "engine/render/sprite.h"
#include "run/common/run_screen.h"
#include "run/common/sprite_play.h"

namespace corvallen {
namespace {

constexpr float kEdgeMargin = 0.1f;
constexpr int kBlinks = 10;
constexpr float kHalfBlink = 0.1f;

}  // namespace

void MeteorWaningObject::OnCreate() {
    QXPoolGameObject::OnCreate();
    screenSizeWidth = ViewSize().x;
    screenSizeHeight = ViewSize().y;
}

void MeteorWaningObject::ResetSpriteObject(Vec3 createPosition) {
    StopFollowing();
    GetNode().SetAngle(0);
    SetPosition({screenSizeWidth / 2 - kEdgeMargin, createPosition.y, Position().z});
    StartBlinking();
}

void MeteorWaningObject::FollowTransform(Node& follow) {
    _followTransform = follow;
    GetNode().SetParent(&follow);
    GetNode().SetLocalPosition(kZero);
    GetNode().SetLocalAngle(0);
    StartBlinking();
}

void MeteorWaningObject::DestroyGameObject(int destroyType) {
    StopFollowing();
    if (destroyType == kReturnToPool) ReturnToPool();
}

void MeteorWaningObject::StartBlinking() {
    StopAllRoutines();
    StartRoutine(MeteorWarningModule());
}

void MeteorWaningObject::StopFollowing() {
    if (std::exchange(_followTransform, nullptr)) GetNode().SetParent(nullptr);
}

void MeteorWaningObject::ShowMarks(bool shown) {
    _meteorWarningMarkSprite->SetActive(shown);
    _meteorLineSprite->SetActive(shown);
}

Routine MeteorWaningObject::MeteorWarningModule() {
    for (int blink = 0; blink < kBlinks; ++blink) {
        ShowMarks(true);
        co_await Seconds{kHalfBlink};
        ShowMarks(false);
        co_await Seconds{kHalfBlink};
    }
    StopFollowing();
}

void BossWarningSpriteObject::BossWarningAction(int warningCnt, float warningDelaySec, float fadeInSec, float delaySec,
                                                float fadeOutSec) {
    StartRoutine(DoBossWarningAction(warningCnt, warningDelaySec, fadeInSec, delaySec, fadeOutSec));
}

Routine BossWarningSpriteObject::DoBossWarningAction(int warningCnt, float warningDelaySec, float fadeInSec,
                                                     float delaySec, float fadeOutSec) {
    for (int shown = 0; shown < warningCnt; ++shown) {
        auto warning = BossWarningModule(fadeInSec, delaySec, fadeOutSec);
        co_await warning;
        co_await Seconds{warningDelaySec};
    }
    SpriteObjectStateDelegate(*this, 0);
    DestroySpriteObject(kReturnToPool);
}

Routine BossWarningSpriteObject::BossWarningModule(float fadeInSec, float delaySec, float fadeOutSec) {
    return PulseAlpha(_thisSprite, 0, 1, fadeInSec, delaySec, fadeOutSec);
}

}  // namespace corvallen
