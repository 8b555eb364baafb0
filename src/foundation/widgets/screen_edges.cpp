/*
 * Fits things to the screen as they start: two behaviours place their node against a camera's
 * edges, and a third scales the UI root. Nothing here follows a later change of screen or camera
 * by itself.
 */
#include "foundation/widgets/screen_edges.h"

#include "engine/render/camera.h"

namespace corvallen {
namespace {

constexpr float kSquattestPhone = 1.7f;
constexpr float kTabletDesignWidth = 638;

}  // namespace

void ScreenEdgePivot::Init() {
    // The middle of the screen is the origin, so a 1280 wide screen has its edges at -640 and 640.
    const Vec2 half = m_Camera->ScreenSize() * 0.5f;
    Vec3 place = GetNode().LocalPosition();
    switch (m_HorizontalPivot) {
        case HorizontalPivot::LEFT: place.x = -half.x; break;
        case HorizontalPivot::MID: place.x = 0; break;
        case HorizontalPivot::RIGHT: place.x = half.x; break;
    }
    switch (m_VerticalPivot) {
        case VerticalPivot::TOP: place.y = half.y; break;
        case VerticalPivot::MID: place.y = 0; break;
        case VerticalPivot::BOT: place.y = -half.y; break;
    }
    GetNode().SetLocalPosition(place);
}

void RelativePositionerLeft::OnCreate() {
    _screenSizeHeight = 2 * m_CurCam->HalfExtents().y;
    _screenSizeWidth = _screenSizeHeight * m_CurCam->m_Aspect;
    Vec3 place = Position();
    place.x = m_CurCam->Position().x - _screenSizeWidth / 2;
    SetPosition(place);
}

UIRootAdjustManager::UIRootAdjustManager() : m_ScreenSize(kScreenSize) {}

void UIRootAdjustManager::OnFirstFrame() {
    // A 768 by 1024 screen gives 1.33 and is scaled; 720 by 1280 gives 1.78 and is left alone.
    if (m_ScreenSize.y / m_ScreenSize.x < kSquattestPhone) root->SetLocalScale(kScreenSize.x / kTabletDesignWidth);
}

}  // namespace corvallen
