/*
 * Flips a stored state on click and updates both marks before Changed reports it.
 */
#include "engine/ui/toggle.h"

namespace corvallen {

void Toggle::SetOn(bool on) {
    m_On = on;
    if (m_OnMark) m_OnMark->SetActive(on);
    if (m_OffMark) m_OffMark->SetActive(!on);
}

void Toggle::HandleClick() {
    SetOn(!m_On);
    Changed(m_On);
}

}  // namespace corvallen
