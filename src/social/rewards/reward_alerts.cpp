/*
 * Runs two alert popups: one turns a numeric alert type into a message in the player's language,
 * the other shows a text that it is handed. The first keeps its type, so that OK can report which
 * alert was closed. Both hide before they call their delegates, so a handler may open the same
 * popup again and it stays open.
 */
#include "social/rewards/reward_alerts.h"

#include <algorithm>

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_texts.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr Vec3 kMessagePlace{0, 30, -0.1f};

// The message is a function of the language code, called when the alert is shown, so the table
// holds no language of its own.
struct SendAlert {
    int type;
    BuiltInText message;
};

constexpr SendAlert kSendAlerts[] = {
    {2101, AlertSendGiftOkMessageString},         {2102, AlertSendGiftErrorMessageString},
    {3101, AlertSendAllGiftOkMessageString},      {3102, AlertSendAllGiftLimitErrorMessageString},
    {3103, AlertSendAllGiftErrorMessageString},   {4101, AlertSendAllInviteOkMessageString},
    {4102, AlertSendAllInviteErrorMessageString}, {5101, AlertSendAllNetworkErrorMessageString},
};

}  // namespace

void PresentSendAlertPopupView::LoadPresentSendAlertPopupView(int alertType) {
    _alertType = alertType;
    SetActive(true);
    SetPresentSendAlertPopupView();
}

void PresentSendAlertPopupView::SetPresentSendAlertPopupView() {
    const SendAlert* alert = std::ranges::find(kSendAlerts, _alertType, &SendAlert::type);
    if (alert == std::end(kSendAlerts)) return;
    PlayFX(FX_SOUND::FX_Etc_Alert);
    // The sound has already played: without player data the alert is still heard, but the label
    // keeps its old text.
    if (Managers::UserData() == nullptr) return;
    m_MessageLabel->SetText(alert->message(Managers::UserData()->LanguageCode));
}

void PresentSendAlertPopupView::SetPresentSendAlertPopupViewBlackSpriteAlpha(float alpha) {
    m_BlackSprite->SetAlpha(alpha);
}

void PresentSendAlertPopupView::OnClickPresentSendAlertPopupViewOkButton() {
    PlayButtonFX();
    SetActive(false);
    PresentSendAlertPopupViewDelegate(*this, _alertType);
}

void RewardChocolateAlertView::LoadRewardChocolateAlertView(int, std::string_view alertMessage) {
    SetActive(true);
    // The icon is hidden on each load, and the message moves to its fixed place.
    m_RewardIconSprite->SetActive(false);
    m_MessageLabel->GetNode().SetLocalPosition(kMessagePlace);
    m_MessageLabel->SetText(alertMessage);
}

void RewardChocolateAlertView::OnClickRewardChocolateAlertViewOkButton() {
    PlayButtonFX();
    RemoveRewardChocolateAlertView();
    RewardChocolateAlertViewDelegate(*this);
}

}  // namespace corvallen
