#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class Sprite;

/// The progress of the content download: a gauge while files are fetched, a plain panel otherwise. A panel appears half
/// a second after it is asked for, so that a quick start does not flicker.
class QVNFileLoadingUI : public Component {
public:
    Sprite* m_GaugeBarSprite = nullptr;
    Label* m_DownLoadLabel = nullptr;
    Label* m_DescriptionLabel = nullptr;
    Node* m_GaugeUI = nullptr;
    Node* m_LoadingUI = nullptr;

    /// From 0 to 1.
    void SetDownLoadPercent(float progress);
    void SetDescriptionLabel(std::string_view description);
    void SetTotalCountLabel(int current, int total);
    void ShowGaugeUI() { SwitchTo(m_GaugeUI, *m_LoadingUI); }
    void ShowLoadingUI() { SwitchTo(m_LoadingUI, *m_GaugeUI); }
    void ShowUIDelay();

    void OnCreate() override { ShowUIDelay(); }

private:
    void SwitchTo(Node* wanted, Node& other);
    void WriteDescription();

    std::string DescriptionString;
    std::string TotalCountString;
    Node* m_WantedPanel = nullptr;
};

}  // namespace corvallen
