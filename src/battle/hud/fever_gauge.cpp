#include "battle/hud/fever_gauge.h"

#include "engine/render/sprite.h"

namespace corvallen {
namespace {

constexpr float kEasing = 0.5f;
constexpr float kSnapsFrom = 0.95f;

}  // namespace

void FeverGauge::OnCreate() {
    m_GaugeSprite->SetFillAmount(0);
    m_FullEffect->SetActive(false);
}

void FeverGauge::UpdateUI(float gauge, float maxGauge) {
    // A maximum of 0 would give no number at all (0 / 0) and a broken fill; the fever can then be set off at once, so
    // the gauge shows full.
    const float ratio = Ratio(gauge, maxGauge, 1);
    const bool full = ratio >= 1;
    curdisplayval = Lerp(curdisplayval, ratio, kEasing);
    if (full && curdisplayval > kSnapsFrom) curdisplayval = 1;
    m_GaugeSprite->SetFillAmount(curdisplayval);
    m_FullEffect->SetActive(full);
}

}  // namespace corvallen
