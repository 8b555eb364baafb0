#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Sprite;

/// A strip of scenery in a layer's chain. Its content starts half a screen to the left of its node. The front panel is
/// moved by the layer and reports where it is; every other one keeps right behind the panel in front of it.
class QXParallaxPanel : public Component {
public:
    enum class PanelState { IDLE, START, END };

    /// A front panel has left the screen; its right end is on the screen. Both repeat every frame, with the tag 1.
    using PanelMoveStateDelegate = Slot<QXParallaxPanel&, int>;

    PanelMoveStateDelegate PanelMoveScreenOut;
    PanelMoveStateDelegate PanelMoveScreenEnd;
    QXParallaxPanel* linkFrontPanel = nullptr;
    PanelState panelState = PanelState::IDLE;

    /// It takes part in the chain's motion.
    bool IsMove() const { return isMove; }
    void IsMove(bool moving) { isMove = moving; }

    Vec2 PanelSize() const { return panelSize; }
    Node* PanelTransform() const { return _thisTransform; }
    void SetActivePanel(bool isActive) { SetActive(isActive); }

    void OnCreate() override;
    void OnLateFrame() override { CheckPanelState(); }

protected:
    /// Lays out the content and sets `panelSize`.
    virtual void createPanelObject() {}

public:
    /// One frame's move of a follower, and of a front panel.
    virtual void ParallaxPanelMoveModule();
    virtual void TranslateParallaxPanel(float moveSpeed);
    virtual void CheckPanelState();
    virtual void MovePanel(float panelBetweenGap);
    virtual void resetParallaxPanel();

protected:
    Vec2 ScreenSize() const { return {screenSizeWidth, screenSizeHeight}; }

    float screenSizeWidth = 0;
    float screenSizeHeight = 0;
    Vec2 panelSize{0};

private:
    Node* _thisGameObject = nullptr;
    Node* _thisTransform = nullptr;
    /// The camera's world position when the panel is created.
    Vec2 baseOffsetTransform{0};
    float layerBetweenGap = 0;
    bool isMove = false;
};

/// A row of start, middle and end pieces.
class QXParallaxBackgroundPanel : public QXParallaxPanel {
public:
    std::vector<Template<Sprite>> startBackgroundObejct;
    std::vector<Template<Sprite>> middleBackgroundObejct;
    std::vector<Template<Sprite>> endBackgroundObejct;
    /// Of middle pieces; 0 counts as 1.
    int numberOfCreateObject = 0;
    bool isMakeRandomSprite = true;
    float betweenGap = 0;
    /// The row stands at this height less 1.
    float paddingBottomValue = 0;
    float paddingLeftValue = 0;

private:
    void createPanelObject() override;
    void AddPiece(const Template<Sprite>& piece, int index);

    /// The width of the row so far.
    float nextSelectObjectPositionValue = 0;
};

/// Sprites in a row with random gaps, or scattered over the screen.
class QXParallaxObjectPanel : public QXParallaxPanel {
public:
    /// Only `LEFT_BOTTOM` makes a row; with any other the sprites sit at the panel's origin.
    enum class PaddingType { TOP, CENTER, BOTTOM, LEFT_TOP, LEFT_BOTTOM };

    /// The row ends at the screen's width. Otherwise the panel is as wide as its row.
    bool useFullScreen = true;
    /// The sprite that crosses that width is kept, and widens the panel.
    bool isOverScreenSizeOnce = true;
    std::vector<Template<Sprite>> spriteObejct;
    /// 0 counts as 1.
    int numberOfCreateObject = 0;
    bool isMakeRandomSprite = true;
    /// Scatters them on a full-screen panel; makes a tight row on any other.
    bool isRandomPosition = false;
    /// Before each sprite of a row, and beneath it.
    Vec2 minGap{0};
    Vec2 maxGap{0};
    PaddingType paddingType = PaddingType::LEFT_BOTTOM;
    // Nothing reads these.
    float paddingTopValue = 0;
    float paddingBottomValue = 0;
    float paddingLeftValue = 0;
    float paddingRightValue = 0;

private:
    void createPanelObject() override;
    /// False when the row is full.
    bool AddToRow(Sprite& sprite, int index);

    float nextSelectObjectPositionValue = 0;
};

}  // namespace corvallen
