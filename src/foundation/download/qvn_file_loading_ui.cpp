/*
 * Writes download progress to the gauge and labels, and switches between two panels through a pair
 * of flags that a delayed call reads.
 */
#include "foundation/download/qvn_file_loading_ui.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace corvallen {
namespace {

constexpr float kPanelDelay = 0.5f;

}  // namespace

void QVNFileLoadingUI::SetDownLoadPercent(float progress) {
    m_GaugeBarSprite->SetFillAmount(progress);
    // Truncation keeps 0.999 at "99%", so "100%" waits for the real end; a progress above 1 still
    // reads "100%".
    m_DownLoadLabel->SetText(fmt::format("{}%", std::min(100, Truncate(progress * 100))));
}

void QVNFileLoadingUI::SetDescriptionLabel(std::string_view description) {
    DescriptionString = description;
    WriteDescription();
}

void QVNFileLoadingUI::SetTotalCountLabel(int current, int total) {
    TotalCountString = fmt::format("{}/{}", current, total);
    WriteDescription();
}

void QVNFileLoadingUI::WriteDescription() {
    m_DescriptionLabel->SetText(DescriptionString + '\n' + TotalCountString);
}

void QVNFileLoadingUI::ShowGaugeUI() {
    showgaugeui = true;
    showloadingui = false;
    m_LoadingUI->SetActive(false);
    // The callback reads the flags when it fires. If ShowLoadingUI follows within the delay, both
    // pending callbacks show the loading panel and the gauge never appears.
    After(kPanelDelay, [this] { ShowUIDelay(); });
}

void QVNFileLoadingUI::ShowLoadingUI() {
    showgaugeui = false;
    showloadingui = true;
    m_GaugeUI->SetActive(false);
    After(kPanelDelay, [this] { ShowUIDelay(); });
}

void QVNFileLoadingUI::ShowUIDelay() {
    m_GaugeUI->SetActive(showgaugeui);
    m_LoadingUI->SetActive(showloadingui);
}

}  // namespace corvallen
