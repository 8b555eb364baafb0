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
    void ShowGaugeUI();
    void ShowLoadingUI();
    /// Shows each panel by its flag as the flags stand now.
    void ShowUIDelay();

    void OnCreate() override { ShowUIDelay(); }

private:
    void WriteDescription();

    std::string DescriptionString;
    std::string TotalCountString;
    bool showgaugeui = false;
    bool showloadingui = false;
};

}  // namespace corvallen
