#include "social/title_popups/agreement_scroll.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/label.h"

namespace corvallen {
namespace {

constexpr float kScrollPerScreen = 0.75f;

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

void AgreementScrollUp::UpdateInput() {
    m_Pressed = m_Pressed && Input::PointerHeld();
    if (!m_Pressed) return;
    ScrollPosition((Input::PointerPosition().y - m_PrevInput.y) / kScreenSize.y * kScrollPerScreen);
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
