#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class QXParallaxPanel;

/// One band of the scrolling background: a short chain of panels that moves left. When the front panel has left the
/// screen another joins at the end: each start panel once, then the rolling panels in turn, for ever.
///
/// A layer builds no chain, and never moves, when the chain would be shorter than two panels, or when there are too few
/// panels to fill it or to keep it rolling.
class QXParallaxLayer : public Component {
public:
    using Panels = std::vector<Template<QXParallaxPanel>>;

    /// World units a second.
    float CurrentLayerMoveSpeed() const { return currentLayerMoveSpeed; }
    void CurrentLayerMoveSpeed(float speed) { currentLayerMoveSpeed = speed; }
    bool IsMove() const { return isMove; }
    void IsMove(bool moving) { isMove = moving; }

    float currentLayerMoveSpeed = 0;
    Panels parallaxStartPanels;
    Panels parallaxRollingPanels;
    /// They wait off screen and never join.
    Panels parallaxEndPanels;
    /// At least one of each rolling template is made.
    int numberOfParallaxRollingPanel = 0;
    bool isRollingPanelRandom = false;
    float panelBetweenGap = 0;
    /// The length of the chain.
    int numberOfInitPanel = 3;
    /// From the camera to the chain's start.
    Vec2 paddingPosition{0};

    /// Puts every panel back, and starts the chain from its first panel again.
    void ResetParallaxLayer();
    void PanelMoveScreenOut(QXParallaxPanel& parallaxPanel, int panelTag);
    void PanelMoveScreenEnd(QXParallaxPanel& parallaxPanel, int panelTag);

    void OnCreate() override;
    void OnFrame() override;

private:
    void CreateParallaxPanel();
    void PlacePanels();
    void ReadyMovePanel();
    QXParallaxPanel* TakeNextPanel();
    void JoinNextPanel();

    Vec2 screenSize{0};
    Vec2 baseOffsetTransform{0};
    /// The number of rolling clones.
    int rollingPanelQueueCount = 0;
    /// The panels waiting to join: each start panel once, the rolling panels round and round.
    std::deque<QXParallaxPanel*> startPanelsQueue;
    std::deque<QXParallaxPanel*> rollingPanelQueue;
    std::deque<QXParallaxPanel*> endPanelsQueue;
    /// The chain, front first.
    std::deque<QXParallaxPanel*> parallaxLayerQueue;
    /// Every clone of each group, in the order made.
    std::vector<QXParallaxPanel*> startPanelsList;
    std::vector<QXParallaxPanel*> rollingPanelList;
    std::vector<QXParallaxPanel*> endPanelsList;
    QXParallaxPanel* scrollfirstPanel = nullptr;
    QXParallaxPanel* scrollLastPanel = nullptr;
    bool isMove = false;
};

}  // namespace corvallen
