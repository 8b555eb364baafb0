#include "lobby/free_charge_notice_window.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

constexpr int kTextOfferListTitle = 303;

}  // namespace

bool MainUI_FreeChargeNoticeWindow::OnEscapePress() {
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
