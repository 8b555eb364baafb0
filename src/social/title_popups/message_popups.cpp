/*
 * Shows two plain text popups of the title screen. Loading one activates it and then sets its
 * text, and the set methods can also change the text of one that is already up. OK on the first
 * reports to its delegate and leaves it standing, while OK on the second just hides it.
 */
#include "social/title_popups/message_popups.h"

#include "engine/render/label.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_texts.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "social/popup_states.h"

namespace corvallen {

void UpdateInfoPopupView::LoadUpdateInfoPopupView() {
    SetActive(true);
    SetUpdateInfoPopupView();
}

void UpdateInfoPopupView::SetUpdateInfoPopupView() {
    // Without user data there is no language to choose by, so the label keeps its text.
    if (Managers::UserData() == nullptr) return;
    m_TextLabel->SetText(Constant::UpdateInfoPopupViewTextLabelString(Managers::UserData()->LanguageCode));
}

void UpdateInfoPopupView::OnClickUpdateInfoPopupViewOkButton() {
    PlayButtonFX();
    UpdateInfoPopupViewDelegate(*this, PopupState::kDone);
}

void MessageAlertPopupView::LoadMessageAlertPopupView(std::string_view messageText) {
    SetActive(true);
    SetMessageAlertPopupView(messageText);
}

void MessageAlertPopupView::SetMessageAlertPopupView(std::string_view messageText) {
    m_TextLabel->SetText(messageText);
}

void MessageAlertPopupView::OnClickMessageAlertPopupViewOkButton() {
    PlayButtonFX();
    RemoveMessageAlertPopupView();
}

}  // namespace corvallen
