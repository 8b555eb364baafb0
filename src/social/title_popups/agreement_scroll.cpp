#include "social/title_popups/agreement_scroll.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/label.h"

namespace corvallen {
namespace {

/// A drag across the whole screen moves the blocks by this many `m_ObjectHeight`s.
constexpr float kDragFactor = 0.25f;
constexpr float kDragGain = 3;

}  // namespace

float AgreementScrollItem::Height() const {
    return m_Label->LocalBounds().Size().y;
}

void AgreementScrollItem::SetY(float y) {
    Vec3 place = GetNode().LocalPosition();
    place.y = y;
    GetNode().SetLocalPosition(place);
}

void AgreementScrollUp::InitObjects() {
    float top = 0;
    for (AgreementScrollItem* block : m_ObjectList) {
        block->SetY(top);
        top -= block->Height();
    }
}

void AgreementScrollUp::OnPressField() {
    if (m_Pressed) return;
    m_Pressed = true;
    m_PrevInput = Input::PointerPosition();
}

// A drag ends once the pointer is no longer held, not only in the frame of its release: a scroller hidden during that
// frame would miss it and, shown again, move its text after a pointer that nobody presses.
void AgreementScrollUp::UpdateInput() {
    m_Pressed = m_Pressed && Input::PointerHeld();
    if (!m_Pressed) return;
    ScrollPosition((Input::PointerPosition().y - m_PrevInput.y) / kScreenSize.y * kDragFactor * kDragGain);
    m_PrevInput = Input::PointerPosition();
}

void AgreementScrollUp::ScrollPosition(float y) {
    const bool allowed =
        std::ranges::any_of(m_ObjectList, y > 0 ? &AgreementScrollItem::CanGoUp : &AgreementScrollItem::CanGoDown);
    for (AgreementScrollItem* block : m_ObjectList) {
        if (allowed) block->SetY(block->Y() + m_ObjectHeight * y);
        block->CheckShowUI();
    }
}

}  // namespace corvallen
