#include "social/rewards/lucky_present_popup_view.h"

#include "data/game_balance_data_manager.h"
#include "engine/anim/tween.h"
#include "engine/render/label.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

/// How far the chest has faded when its present appears.
constexpr float kRevealAt = 0.8f;

int DrawsAvailable() {
    const int price = Managers::GameBalanceData()->LuckyGachaPerCoupon;
    return price == 0 ? 0 : Managers::UserData()->LuckyCoupon / price;
}

}  // namespace

void LuckyPresentItemObject::Reset(LuckyPresentPopupView& view) {
    m_PopUpView = &view;
    m_ClickedFlag = false;
    m_PresentAlphaAnim->Stop();
    m_PresentAlphaAnim->ResetToBeginning();
    m_Reward->SetActive(false);
    m_EffectSprite->SetActive(false);
    m_EffectSprite2->SetActive(false);
}

void LuckyPresentItemObject::OnClickPresent() {
    if (std::exchange(m_ClickedFlag, true)) return;
    PlayFX(FX_SOUND::FX_LuckyPresent_Open);
    m_PopUpView->OnClickPresentItem(*this);
}

void LuckyPresentItemObject::StartShowAnim(int itemType, int amount, bool chosen) {
    m_ClickedFlag = true;
    StartRoutine(IEStartShowAnim(itemType, amount, chosen));
}

Routine LuckyPresentItemObject::IEStartShowAnim(int itemType, int amount, bool chosen) {
    m_ItemImage->SetSprite(GameBalanceDataManager::GetItemImageName(itemType));
    m_ItemLabel->SetText(GameBalanceDataManager::GetItemAmount(itemType, amount));
    m_PresentAlphaAnim->Play();
    if (chosen) {
        m_EffectSprite->SetActive(true);
        m_EffectSprite2->SetActive(true);
        m_EffectSprite->Restart();
        m_EffectParticle->Play();
    }
    co_await UnscaledSeconds{m_PresentAlphaAnim->m_Timing.duration * kRevealAt};
    m_Reward->SetActive(true);
}

void LuckyPresentPopupView::ShowPopupView() {
    SetActive(true);
    ShowChests(false);
}

void LuckyPresentPopupView::HidePopupView() {
    PlayButtonFX();
    SetActive(false);
}

void LuckyPresentPopupView::UpdateView() {
    m_ExplainCouponLabel->SetText("x " + std::to_string(Managers::UserData()->LuckyCoupon.Get()));
    m_ExplainGachaAvailableCountLabel->SetText(std::to_string(DrawsAvailable()));
}

void LuckyPresentPopupView::ShowChests(bool chests) {
    m_ExplainWindow->SetActive(!chests);
    m_PresentWindow->SetActive(chests);
    UpdateView();
}

void LuckyPresentPopupView::OnClickLuckyPresentGachaButton() {
    PlayButtonFX();
    if (DrawsAvailable() <= 0) return;
    m_PickOneCaption->SetActive(true);
    ShowChests(true);
    for (LuckyPresentItemObject* chest : m_LuckyPresentItemObjectList) chest->Reset(*this);
}

void LuckyPresentPopupView::OnClickPresentItem(LuckyPresentItemObject& picked) {
    const GameBalanceDataManager& balance = *Managers::GameBalanceData();
    const std::vector<LuckyPresent> drawn = balance.GetLuckyPresentGachaList(kChests);
    if (drawn.size() < kChests || drawn.front().ItemType == 0) return ShowChests(false);

    m_PickOneCaption->SetActive(false);
    UserDataManager& player = *Managers::UserData();
    player.LuckyCoupon = player.LuckyCoupon - balance.LuckyGachaPerCoupon;
    player.GivePresent(drawn.front().ItemType, drawn.front().ItemAmount);
    Managers::DataStream()->SaveQuietly();

    int missed = 0;
    for (LuckyPresentItemObject* chest : m_LuckyPresentItemObjectList) {
        const LuckyPresent& present = drawn[chest == &picked ? 0 : ++missed];
        chest->StartShowAnim(present.ItemType, present.ItemAmount, chest == &picked);
    }
}

void LuckyPresentPopupView::OnClickOpenChestOk() {
    PlayButtonFX();
    ShowChests(false);
}

}  // namespace corvallen
