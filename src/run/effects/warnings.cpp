#include "run/effects/warnings.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "run/common/run_screen.h"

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
    // Forgetting what it rode on also takes it off that node: left there, it would go back to the pool as that node's
    // child and die with it while the pool still counts it.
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
    StartRoutine(MeteorWarningModule(), "MeteorWarningModule");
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
    // It comes off what it rides but still counts as following it, until it is reset or handed back.
    if (_followTransform) GetNode().SetParent(nullptr);
}

void BossWarningSpriteObject::BossWarningAction(int warningCnt, float warningDelaySec, float fadeInSec, float delaySec,
                                                float fadeOutSec) {
    StartRoutine(DoBossWarningAction(warningCnt, warningDelaySec, fadeInSec, delaySec, fadeOutSec),
                 "DoBossWarningAction");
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
    // Each fade ends in the frame in which it arrives, and the hold starts in that same frame. A fade of no length
    // arrives at once.
    for (float elapsed = 0;;) {
        elapsed += Time::Delta();
        const float alpha = Ratio(elapsed, fadeInSec, 1);
        SetAlpha(std::min(alpha, 1.f));
        if (alpha >= 1) break;
        co_await NextFrame{};
    }
    co_await Seconds{delaySec};
    for (float elapsed = 0;;) {
        elapsed += Time::Delta();
        const float alpha = 1 - Ratio(elapsed, fadeOutSec, 1);
        SetAlpha(std::max(alpha, 0.f));
        if (alpha <= 0) break;
        co_await NextFrame{};
    }
    co_await NextFrame{};
}

void BossWarningSpriteObject::SetAlpha(float alpha) {
    if (_thisSprite) _thisSprite->SetAlpha(alpha);
}

}  // namespace corvallen
