#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Button;

/// The button that accepts one of the terms. There is no taking it back. It sits on the button's own node.
class AgreementPopupAgreeButton : public Component {
public:
    Node* _agreementCheckImage = nullptr;
    Button* _thisButton = nullptr;

    void SetAgreementPopupAgreeButton(bool checkState);

protected:
    void OnCreate() override;
};

/// Asks a new player to accept the terms of service (1) and the terms on personal data (2), each of which has a window
/// with its full text. With the second acceptance it stores the agreement, closes and reports `PopupState::kDone`.
class AgreementPopupView : public Component {
public:
    Node* m_SmallWindow = nullptr;
    Node* m_LargeWindow1 = nullptr;
    Node* m_LargeWindow2 = nullptr;
    AgreementPopupAgreeButton* _serviceTermsOkButton = nullptr;
    AgreementPopupAgreeButton* _individualTermsOkButton = nullptr;
    Slot<AgreementPopupView&, int> AgreementPopupViewDelegate;

    static bool IsAgreed();

    void InitAgreementPopupView() { SetActive(false); }
    void LoadAgreementPopupView();
    void SetAgreementPopupView();
    void RemoveAgreementPopupView() { SetActive(false); }

    void OnClickServiceTermsOkButton() { Accept(_serviceTermsOk); }
    void OnClickIndividualTermsOkButton() { Accept(_individualTermsOk); }
    void OnClickLargeWindowShow1() { OpenWindow(m_LargeWindow1); }
    void OnClickLargeWindowShow2() { OpenWindow(m_LargeWindow2); }
    void OnClickLargeWindowClose1() { OpenWindow(m_SmallWindow); }
    void OnClickLargeWindowClose2() { OpenWindow(m_SmallWindow); }
    void OnClickLargeWindowAgree1();
    void OnClickLargeWindowAgree2();

private:
    void ShowOnly(const Node* window);
    /// A press of a window's button.
    void OpenWindow(const Node* window);
    void Accept(bool& terms);

    bool _serviceTermsOk = false;
    bool _individualTermsOk = false;
};

}  // namespace corvallen
