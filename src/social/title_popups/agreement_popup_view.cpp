/*
 * Runs the popup that asks for two acceptances, with one small window and two large ones of which
 * a single one shows at a time. Each acceptance, from either size of window, ends in Accept, which
 * sets the flag, redraws both buttons and finishes once both flags are true.
 */
#include "social/title_popups/agreement_popup_view.h"

#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "social/popup_states.h"

namespace corvallen {

void AgreementPopupAgreeButton::OnCreate() {
    // SetAgreementPopupAgreeButton works through this pointer, so it must be found before the
    // popup is loaded.
    _thisButton = GetNode().Get<Button>();
}

void AgreementPopupAgreeButton::SetAgreementPopupAgreeButton(bool checkState) {
    _thisButton->SetInteractable(!checkState);
    _agreementCheckImage->SetActive(checkState);
}

bool AgreementPopupView::IsAgreed() {
    return Prefs::GetInt(Constant::PREFKEY_Agreement_INT) != Constant::INT_False;
}

void AgreementPopupView::LoadAgreementPopupView() {
    SetActive(true);
    ShowOnly(m_SmallWindow);
    SetAgreementPopupView();
}

void AgreementPopupView::SetAgreementPopupView() {
    _serviceTermsOkButton->SetAgreementPopupAgreeButton(_serviceTermsOk);
    _individualTermsOkButton->SetAgreementPopupAgreeButton(_individualTermsOk);
}

void AgreementPopupView::ShowOnly(const Node* window) {
    for (Node* each : {m_SmallWindow, m_LargeWindow1, m_LargeWindow2}) each->SetActive(each == window);
}

void AgreementPopupView::OpenWindow(const Node* window) {
    PlayButtonFX();
    ShowOnly(window);
}

void AgreementPopupView::OnClickLargeWindowAgree1() {
    // Calls ShowOnly and not OpenWindow, because Accept plays the click and it would sound twice.
    ShowOnly(m_SmallWindow);
    OnClickServiceTermsOkButton();
}

void AgreementPopupView::OnClickLargeWindowAgree2() {
    ShowOnly(m_SmallWindow);
    OnClickIndividualTermsOkButton();
}

void AgreementPopupView::Accept(bool& terms) {
    PlayButtonFX();
    terms = true;
    SetAgreementPopupView();
    // After the first acceptance the popup stays open and nothing is stored.
    if (!_serviceTermsOk || !_individualTermsOk) return;

    // Stored before the delegate runs, so a handler that asks IsAgreed already sees the agreement.
    if (!IsAgreed()) Prefs::SetInt(Constant::PREFKEY_Agreement_INT, Constant::INT_True);
    RemoveAgreementPopupView();
    AgreementPopupViewDelegate(*this, PopupState::kDone);
}

}  // namespace corvallen
