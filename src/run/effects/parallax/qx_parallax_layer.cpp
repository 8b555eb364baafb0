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
    m_ScreenWidth = ViewSize().x;
    baseOffsetTransform = Vec2(Camera::Main()->Position()) + paddingPosition;
    CreateParallaxPanel();
    ResetParallaxLayer();
}

void QXParallaxLayer::CreateParallaxPanel() {
    for (const auto& panel : parallaxStartPanels) startPanelsList.push_back(&Instantiate(panel, GetNode()));
    const int templates = static_cast<int>(parallaxRollingPanels.size());
    for (int k = 0; templates > 0 && k < std::max(numberOfParallaxRollingPanel, templates); ++k) {
        const auto& panel = PickTemplate(parallaxRollingPanels, k, isRollingPanelRandom);
        rollingPanelList.emplace_back(&Instantiate(panel, GetNode()))->SetActivePanel(false);
    }
    for (const auto& panel : parallaxEndPanels) endPanelsList.push_back(&Instantiate(panel, GetNode()));
}

void QXParallaxLayer::ResetParallaxLayer() {
    parallaxLayerQueue.clear();
    m_Joined = 0;
    PlacePanels();
    ReadyMovePanel();
}

// The very first panel covers the screen; all others wait one screen to its right.
void QXParallaxLayer::PlacePanels() {
    Vec2 place = baseOffsetTransform;
    for (const auto* group : {&startPanelsList, &rollingPanelList, &endPanelsList}) {
        for (int k = 0; QXParallaxPanel * panel : *group) {
            panel->GetNode().SetLocalPosition({place, k++ * kPanelDepthStep});
            panel->resetParallaxPanel();
            place.x = baseOffsetTransform.x + m_ScreenWidth;
        }
    }
}

void QXParallaxLayer::ReadyMovePanel() {
    // With fewer rolling panels than the chain is long, one would come round while it is still in the chain.
    const auto& supply = rollingPanelList.empty() ? startPanelsList : rollingPanelList;
    if (numberOfInitPanel < kShortestChain || std::ssize(supply) < numberOfInitPanel) return;
    for (int joined = 0; joined < numberOfInitPanel; ++joined) JoinNextPanel();
    parallaxLayerQueue.front()->panelState = PanelState::START;
}

QXParallaxPanel* QXParallaxLayer::TakeNextPanel() {
    if (m_Joined < startPanelsList.size()) return startPanelsList[m_Joined++];
    if (rollingPanelList.empty()) return nullptr;
    return rollingPanelList[(m_Joined++ - startPanelsList.size()) % rollingPanelList.size()];
}

void QXParallaxLayer::JoinNextPanel() {
    QXParallaxPanel* panel = TakeNextPanel();
    if (!panel) return;
    if (!parallaxLayerQueue.empty()) panel->linkFrontPanel = parallaxLayerQueue.back();
    panel->SetActivePanel(true);
    panel->PanelMoveScreenOut.Set(*this, &QXParallaxLayer::PanelMoveScreenOut);
    panel->PanelMoveScreenEnd.Set(*this, &QXParallaxLayer::PanelMoveScreenEnd);
    panel->MovePanel(panelBetweenGap);
    parallaxLayerQueue.push_back(panel);
}

// The followers are placed here, in the chain's order: one that lagged a frame behind would open a seam.
void QXParallaxLayer::OnFrame() {
    if (IsMove && !parallaxLayerQueue.empty())
        parallaxLayerQueue.front()->TranslateParallaxPanel(CurrentLayerMoveSpeed);
    for (QXParallaxPanel* panel : parallaxLayerQueue) panel->ParallaxPanelMoveModule();
}

void QXParallaxLayer::PanelMoveScreenOut(QXParallaxPanel& parallaxPanel, int /*panelTag*/) {
    if (parallaxLayerQueue.empty() || &parallaxPanel != parallaxLayerQueue.front()) return;
    parallaxPanel.IsMove = false;
    parallaxPanel.SetActivePanel(false);
    parallaxLayerQueue.pop_front();
    if (parallaxLayerQueue.empty()) return;

    parallaxLayerQueue.front()->linkFrontPanel = nullptr;
    parallaxLayerQueue.front()->panelState = PanelState::START;
    JoinNextPanel();
}

void QXParallaxLayer::PanelMoveScreenEnd(QXParallaxPanel& parallaxPanel, int /*panelTag*/) {
    if (parallaxPanel.panelState == PanelState::START) parallaxPanel.panelState = PanelState::END;
}

}  // namespace corvallen
