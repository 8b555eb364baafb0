/*
 * Runs a lucky draw from the explanation window to the chests and back.
 * OnClickLuckyPresentGachaButton resets and shows the chests; a tap on one reaches
 * OnClickPresentItem, which draws, takes the price, grants, saves and then opens them all. The
 * tapped chest gets the first present drawn, so the choice of chest does not change what is won.
 * Each chest's m_ClickedFlag blocks further taps, and Reset is what lifts it.
 */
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

// Whole draws that the coupons cover: 7 coupons at a price of 3 give 2. A price of 0 gives none,
// which also avoids a division by zero.
int DrawsAvailable() {
    const int price = Managers::GameBalanceData()->LuckyGachaPerCoupon();
    return price == 0 ? 0 : Managers::UserData()->LuckyCoupon / price;
}

}  // namespace

// The chest's fading goes back to its start as well: the last draw left it faded out, and the chests of every later
// draw would be invisible.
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
    if (m_ClickedFlag) return;
    PlayFX(FX_SOUND::FX_LuckyPresent_Open);
    // Set before the popup is told, so that another tap on this chest returns at the check above.
    m_ClickedFlag = true;
    m_PopUpView->OnClickPresentItem(*this);
}

void LuckyPresentItemObject::StartShowAnim(int itemType, int amount, bool chosen) {
    // Blocks the chests that were not tapped as well, so that one draw cannot be picked from
    // twice.
    m_ClickedFlag = true;
    StartRoutine(IEStartShowAnim(itemType, amount, chosen));
}

// The picked chest's swelling starts from its beginning, since the last draw left it at its end.
Routine LuckyPresentItemObject::IEStartShowAnim(int itemType, int amount, bool chosen) {
    // Picture and text are filled in while the reward is still hidden, ready for the moment it
    // appears.
    m_ItemImage->SetSprite(GameBalanceDataManager::GetItemImageName(itemType));
    m_ItemImage->UseNaturalSize();
    m_ItemLabel->SetText(GameBalanceDataManager::GetItemAmount(itemType, amount));
    m_PresentAlphaAnim->Play();
    if (chosen) {
        m_EffectSprite->SetActive(true);
        m_EffectSprite2->SetActive(true);
        m_EffectSprite->Restart();
        m_EffectParticle->Play();
    }
    while (m_PresentAlphaAnim->Progress() < kRevealAt) co_await NextFrame{};
    // Comes when the fade's progress reaches 0.8, so the present appears while the chest is still
    // fading. The wait relies on the fade having been started above.
    m_Reward->SetActive(true);
    m_EffectParticle->m_Style.playOnShow = false;
}

void LuckyPresentPopupView::ShowPopupView() {
    SetActive(true);
    // Each opening starts at the explanation, even if the popup was last closed with the chests on
    // show.
    ShowChests(false);
    UpdateView();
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
}

void LuckyPresentPopupView::OnClickLuckyPresentGachaButton() {
    PlayButtonFX();
    // The coupons are checked here but taken at the pick, so closing the popup before a chest is
    // tapped costs nothing.
    if (DrawsAvailable() <= 0) return;
    m_PickOneCaption->SetActive(true);
    ShowChests(true);
    for (LuckyPresentItemObject* chest : m_LuckyPresentItemObjectList) chest->Reset(*this);
}

// The presents are drawn before anything is spent, so that a table too small to fill the chests costs nothing.
void LuckyPresentPopupView::OnClickPresentItem(LuckyPresentItemObject& picked) {
    const GameBalanceDataManager& balance = *Managers::GameBalanceData();
    std::vector<LuckyPresent> drawn = balance.GetLuckyPresentGachaList(kChests);
    // The size is tested first, so front() is not reached on an empty list. An item type of 0 in
    // first place ends the draw too, since that is the present to be granted.
    if (drawn.size() < kChests || drawn.front().ItemType == 0) {
        ShowChests(false);
        return UpdateView();
    }

    m_PickOneCaption->SetActive(false);
    UserDataManager& player = *Managers::UserData();
    player.LuckyCoupon = player.LuckyCoupon - balance.LuckyGachaPerCoupon();
    player.GivePresent(drawn.front().ItemType, drawn.front().ItemAmount);
    // Follows both the payment and the grant, so that one save covers the two.
    Managers::DataStream()->SaveQuietly();

    // A separate list of pointers, so that taking the picked chest out leaves the popup's own
    // array whole.
    std::vector<LuckyPresentItemObject*> others(m_LuckyPresentItemObjectList.begin(),
                                                m_LuckyPresentItemObjectList.end());
    picked.StartShowAnim(drawn.front().ItemType, drawn.front().ItemAmount, true);
    std::erase(others, &picked);
    // The granted present goes as its chest did, so the rest pair up by index. If the middle chest
    // was picked, the first and third show the second and third presents.
    drawn.erase(drawn.begin());
    for (std::size_t index = 0; index < drawn.size() && index < others.size(); ++index) {
        others[index]->StartShowAnim(drawn[index].ItemType, drawn[index].ItemAmount, false);
    }
}

void LuckyPresentPopupView::OnClickOpenChestOk() {
    PlayButtonFX();
    ShowChests(false);
    // Shows the coupons and draws that remain after the price was taken.
    UpdateView();
}

}  // namespace corvallen
