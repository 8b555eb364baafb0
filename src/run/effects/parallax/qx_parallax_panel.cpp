/*
 * Builds a panel's scenery once, on creation, then moves the panel and reports where it is.
 * linkFrontPanel decides its role: without one the panel moves by speed and reports, with one it
 * is placed from the panel in front. Rows start half a screen left of the node, so a node at the
 * camera's x has its row starting at the screen's left edge, and CheckPanelState counts on that.
 */
#include "run/effects/parallax/qx_parallax_panel.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "run/common/run_screen.h"
#include "run/effects/random_picks.h"

namespace corvallen {
namespace {

constexpr int kPanelTag = 1;
constexpr float kRowDepthStep = 0.001f;
constexpr float kScatterDepthStep = 0.01f;
constexpr float kRowBaseline = -1;

// With no templates the answer is 0, which keeps PickTemplate from an empty list. A negative count
// passes through, and the loops then make nothing.
int CloneCount(int wanted, const std::vector<Template<Sprite>>& templates) {
    if (templates.empty()) return 0;
    return wanted == 0 ? 1 : wanted;
}

/// Puts the sprite's bottom left corner at a point of its panel, and gives its size.
Vec2 StandAt(Sprite& sprite, Vec2 corner, int index) {
    const Rect bounds = sprite.LocalBounds();
    // Subtracting bounds.min allows for an origin anywhere in the sprite: with bounds from -1 to 1
    // and a corner at 3, the node goes to 4.
    sprite.GetNode().SetLocalPosition({corner - bounds.min, index * kRowDepthStep});
    return bounds.Size();
}

}  // namespace

void QXParallaxPanel::OnCreate() {
    _thisGameObject = _thisTransform = &GetNode();
    screenSizeWidth = ViewSize().x;
    screenSizeHeight = ViewSize().y;
    baseOffsetTransform = Vec2(Camera::Main()->Position());
    // Comes last because the layouts read the screen size set above.
    createPanelObject();
}

void QXParallaxPanel::MovePanel(float panelBetweenGap) {
    layerBetweenGap = panelBetweenGap;
    isMove = true;
}

void QXParallaxPanel::resetParallaxPanel() {
    linkFrontPanel = nullptr;
    panelState = PanelState::IDLE;
}

void QXParallaxPanel::TranslateParallaxPanel(float moveSpeed) {
    if (isMove && !linkFrontPanel) GetNode().Translate(kLeft * Time::Delta() * moveSpeed);
}

void QXParallaxPanel::ParallaxPanelMoveModule() {
    if (!isMove || !linkFrontPanel) return;
    // Placing it from the front panel, not by its own speed, lets no drift build up. A front panel
    // at -3, 10 wide, with a gap of 0.5 puts this one at 7.5. The positions are local, so both
    // need the same parent.
    const float distance = linkFrontPanel->panelSize.x + layerBetweenGap;
    GetNode().SetLocalPosition(linkFrontPanel->GetNode().LocalPosition() + kRight * distance);
}

void QXParallaxPanel::CheckPanelState() {
    if (linkFrontPanel) return;
    const float x = GetNode().LocalPosition().x;
    // With a screen 10 wide, a panel 12 wide and the camera at 0, the end is reported below x = -2
    // and the exit below -12. Past -12 both are raised, the exit first.
    if (x < baseOffsetTransform.x - panelSize.x) PanelMoveScreenOut(*this, kPanelTag);
    if (x < screenSizeWidth - panelSize.x + baseOffsetTransform.x) PanelMoveScreenEnd(*this, kPanelTag);
}

void QXParallaxBackgroundPanel::createPanelObject() {
    for (int k = 0; k < std::ssize(startBackgroundObejct); ++k) AddPiece(startBackgroundObejct[k], k);
    for (int k = 0; k < CloneCount(numberOfCreateObject, middleBackgroundObejct); ++k) {
        AddPiece(PickTemplate(middleBackgroundObejct, k, isMakeRandomSprite), k);
    }
    for (int k = 0; k < std::ssize(endBackgroundObejct); ++k) AddPiece(endBackgroundObejct[k], k);
    // Takes off the gap after the last piece: widths 4 and 6 with a gap of 1 add up to 12, and the
    // panel is 11 wide.
    panelSize.x -= betweenGap;
}

void QXParallaxBackgroundPanel::AddPiece(const Template<Sprite>& piece, int index) {
    const Vec2 corner{paddingLeftValue + nextSelectObjectPositionValue - screenSizeWidth / 2,
                      paddingBottomValue + kRowBaseline};
    const Vec2 size = StandAt(Instantiate(piece, GetNode()), corner, index);
    nextSelectObjectPositionValue += size.x + betweenGap;
    panelSize = {nextSelectObjectPositionValue, std::max(panelSize.y, size.y)};
}

void QXParallaxObjectPanel::createPanelObject() {
    if (useFullScreen) {
        panelSize = ScreenSize();
    } else {
        isOverScreenSizeOnce = false;
        // Only a full-screen panel scatters. Clearing the flag here sends the loop below to the
        // row branch.
        if (std::exchange(isRandomPosition, false)) {
            minGap = maxGap = Vec2(0);
            paddingType = PaddingType::LEFT_BOTTOM;
        }
    }

    for (int k = 0; k < CloneCount(numberOfCreateObject, spriteObejct); ++k) {
        Sprite& sprite = Instantiate(PickTemplate(spriteObejct, k, isMakeRandomSprite), GetNode());
        if (isRandomPosition) {
            sprite.GetNode().SetLocalPosition(
                {RandomPoint(-ScreenSize() / 2.f, ScreenSize() / 2.f), k * kScatterDepthStep});
        } else if (paddingType != PaddingType::LEFT_BOTTOM) {
            sprite.GetNode().SetLocalPosition(kZero);
        } else if (!AddToRow(sprite, k)) {
            return;
        }
    }
}

bool QXParallaxObjectPanel::AddToRow(Sprite& sprite, int index) {
    float& rowWidth = nextSelectObjectPositionValue;
    const Vec2 gap = RandomPoint(minGap, maxGap);
    const Vec2 size = StandAt(sprite, gap + Vec2(rowWidth, 0) - ScreenSize() / 2.f, index);
    rowWidth += size.x + gap.x;

    // On a screen 10 wide, sprites of 4 without gaps reach 4, 8, then 12. The third is either
    // kept, making the panel 12 wide, or destroyed, leaving it 10; then the row ends.
    const bool isFull = useFullScreen && rowWidth > screenSizeWidth;
    if (isFull && !isOverScreenSizeOnce) {
        sprite.GetNode().Destroy();
    } else if (isFull || !useFullScreen) {
        panelSize.x = rowWidth;
    }
    return !isFull;
}

}  // namespace corvallen
