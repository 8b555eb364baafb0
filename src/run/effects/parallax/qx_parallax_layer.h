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
    float CurrentLayerMoveSpeed = 0;
    bool IsMove = false;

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

    float m_ScreenWidth = 0;
    Vec2 baseOffsetTransform{0};
    std::vector<QXParallaxPanel*> startPanelsList;
    std::vector<QXParallaxPanel*> rollingPanelList;
    std::vector<QXParallaxPanel*> endPanelsList;
    /// How many panels have joined since the last reset.
    std::size_t m_Joined = 0;
    /// The chain, front first.
    std::deque<QXParallaxPanel*> parallaxLayerQueue;
};

}  // namespace corvallen
