/*
 * Fills the window's labels once, on creation, and answers its buttons. OK and the back key close
 * it by the same path; the two offer buttons do not close it themselves.
 */
#include "lobby/free_charge_notice_window.h"

#include "engine/render/label.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

constexpr int kTextTitle = 244;
constexpr int kTextDescription = 245;
constexpr int kTextDescription2 = 302;
constexpr int kTextOfferListTitle = 303;

}  // namespace

void MainUI_FreeChargeNoticeWindow::OnCreate() {
    m_TitleLabel->SetText(Text(kTextTitle));
    m_DescriptionLabel->SetText(Text(kTextDescription));
    m_DescriptionLabel2->SetText(Text(kTextDescription2));
}

bool MainUI_FreeChargeNoticeWindow::OnEscapePress() {
    // While hidden it must refuse the key: the lobby asks this window first, and a true here would
    // keep the key from every other panel.
    if (!IsActiveSelf()) return false;
    OnClickOkButton();
    return true;
}

void MainUI_FreeChargeNoticeWindow::OnClickOkButton() {
    PlayButtonFX();
    RemoveUI();
}

void MainUI_FreeChargeNoticeWindow::OnClickTapjoyButton() {
    PlayButtonFX();
    GameUIManager::Instance()->ShowTapjoyAd();
}

void MainUI_FreeChargeNoticeWindow::OnClickOfferwallButton() {
    PlayButtonFX();
    PlatformServices::Current().Offerwall.ShowAdList(Text(kTextOfferListTitle));
}

}  // namespace corvallen
