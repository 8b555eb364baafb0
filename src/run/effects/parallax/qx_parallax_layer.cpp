/*
 * Scrolls a chain of panels. The panels are created once and parked; a reset refills the queues
 * and joins the first `numberOfInitPanel` of them. In a frame the layer's speed moves only the
 * head, `scrollfirstPanel`, and the others follow through `linkFrontPanel`. When the head reports
 * that it has left the screen, it drops out, the next becomes the head and another panel joins at
 * the tail.
 */
#include "run/effects/parallax/qx_parallax_layer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "run/common/run_screen.h"
#include "run/effects/parallax/qx_parallax_panel.h"
#include "run/effects/random_picks.h"

namespace corvallen {
namespace {

using PanelState = QXParallaxPanel::PanelState;

constexpr float kPanelDepthStep = 0.01f;
constexpr int kShortestChain = 2;

}  // namespace

void QXParallaxLayer::OnCreate() {
    screenSize = ViewSize();
    baseOffsetTransform = Vec2(Camera::Main()->Position()) + paddingPosition;
    CreateParallaxPanel();
    ResetParallaxLayer();
}

void QXParallaxLayer::CreateParallaxPanel() {
    for (const auto& panel : parallaxStartPanels) startPanelsList.push_back(&Instantiate(panel, GetNode()));
    const int templates = static_cast<int>(parallaxRollingPanels.size());
    // There are at least as many panels as templates: 2 asked for with 3 templates makes 3.
    rollingPanelQueueCount = templates > 0 ? std::max(numberOfParallaxRollingPanel, templates) : 0;
    for (int k = 0; k < rollingPanelQueueCount; ++k) {
        const auto& panel = PickTemplate(parallaxRollingPanels, k, isRollingPanelRandom);
        rollingPanelList.emplace_back(&Instantiate(panel, GetNode()))->SetActivePanel(false);
    }
    for (const auto& panel : parallaxEndPanels) endPanelsList.push_back(&Instantiate(panel, GetNode()));
}

void QXParallaxLayer::ResetParallaxLayer() {
    startPanelsQueue.clear();
    rollingPanelQueue.clear();
    endPanelsQueue.clear();
    parallaxLayerQueue.clear();
    scrollfirstPanel = scrollLastPanel = nullptr;
    PlacePanels();
    ReadyMovePanel();
}

// The very first panel covers the screen; all others wait one screen to its right.
void QXParallaxLayer::PlacePanels() {
    Vec2 place = baseOffsetTransform;
    const std::pair<std::vector<QXParallaxPanel*>*, std::deque<QXParallaxPanel*>*> groups[] = {
        {&startPanelsList, &startPanelsQueue},
        {&rollingPanelList, &rollingPanelQueue},
        {&endPanelsList, &endPanelsQueue}};
    for (const auto& [list, queue] : groups) {
        // The depth starts again at 0 in each group, so the third panel of a group lies at 0.02.
        for (int k = 0; QXParallaxPanel * panel : *list) {
            panel->GetNode().SetLocalPosition({place, k++ * kPanelDepthStep});
            panel->resetParallaxPanel();
            queue->push_back(panel);
            // With an offset of 0 and a screen 10 wide, the first panel stays at 0 and the rest go
            // to 10.
            place.x = baseOffsetTransform.x + screenSize.x;
        }
    }
}

void QXParallaxLayer::ReadyMovePanel() {
    // With fewer rolling panels than the chain is long, one would come round while it is still in the chain.
    const auto& supply = rollingPanelList.empty() ? startPanelsList : rollingPanelList;
    // After a return here the chain is empty and `scrollfirstPanel` null, so `OnFrame` moves
    // nothing. A chain of 3 needs 3 rolling panels, however many start panels there are; only
    // without rolling ones do the start panels count.
    if (numberOfInitPanel < kShortestChain || std::ssize(supply) < numberOfInitPanel) return;
    for (int joined = 0; joined < numberOfInitPanel; ++joined) JoinNextPanel();
    scrollfirstPanel = parallaxLayerQueue.front();
    scrollfirstPanel->panelState = PanelState::START;
}

// Start panels are used up once, until the next reset. A rolling panel goes straight to the back,
// so A, B, C becomes B, C, A; null means that neither queue can give one.
QXParallaxPanel* QXParallaxLayer::TakeNextPanel() {
    if (!startPanelsQueue.empty()) {
        QXParallaxPanel* panel = startPanelsQueue.front();
        startPanelsQueue.pop_front();
        return panel;
    }
    if (rollingPanelQueue.empty()) return nullptr;
    QXParallaxPanel* panel = rollingPanelQueue.front();
    rollingPanelQueue.pop_front();
    rollingPanelQueue.push_back(panel);
    return panel;
}

void QXParallaxLayer::JoinNextPanel() {
    QXParallaxPanel* panel = TakeNextPanel();
    if (!panel) return;
    // The link must be taken before `scrollLastPanel` moves on, or the panel would be linked to
    // itself.
    if (scrollLastPanel) panel->linkFrontPanel = scrollLastPanel;
    panel->SetActivePanel(true);
    scrollLastPanel = panel;
    panel->PanelMoveScreenOut.Set(*this, &QXParallaxLayer::PanelMoveScreenOut);
    panel->PanelMoveScreenEnd.Set(*this, &QXParallaxLayer::PanelMoveScreenEnd);
    panel->MovePanel(panelBetweenGap);
    parallaxLayerQueue.push_back(panel);
}

// The followers are placed here, in the chain's order: one that lagged a frame behind would open a seam.
void QXParallaxLayer::OnFrame() {
    if (isMove && scrollfirstPanel) scrollfirstPanel->TranslateParallaxPanel(currentLayerMoveSpeed);
    for (QXParallaxPanel* panel : parallaxLayerQueue) panel->ParallaxPanelMoveModule();
}

void QXParallaxLayer::PanelMoveScreenOut(QXParallaxPanel& parallaxPanel, int /*panelTag*/) {
    if (&parallaxPanel != scrollfirstPanel) return;
    parallaxPanel.IsMove(false);
    parallaxPanel.SetActivePanel(false);
    parallaxLayerQueue.pop_front();
    scrollfirstPanel = parallaxLayerQueue.empty() ? nullptr : parallaxLayerQueue.front();
    if (!scrollfirstPanel) {
        scrollLastPanel = nullptr;
        return;
    }
    // The new head is driven by the layer, so it must follow no other panel.
    scrollfirstPanel->linkFrontPanel = nullptr;
    scrollfirstPanel->panelState = PanelState::START;
    JoinNextPanel();
}

void QXParallaxLayer::PanelMoveScreenEnd(QXParallaxPanel& parallaxPanel, int /*panelTag*/) {
    if (parallaxPanel.panelState == PanelState::START) parallaxPanel.panelState = PanelState::END;
}

}  // namespace corvallen
