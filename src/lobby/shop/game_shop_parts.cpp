/*
 * Draws the shop's smaller parts: the item buttons, the selection mark and the short notice of
 * what a level gained. The notice compares the balance rows of the given level and the next,
 * rounds the gain up to a whole number, and hides itself after two seconds.
 */
#include "lobby/shop/game_shop_parts.h"

#include <cmath>

#include "data/game_balance_data_manager.h"
#include "engine/anim/tween.h"
#include "engine/render/label.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "online/player/saturating.h"

namespace corvallen {
namespace {

constexpr int kTextEnergyGain = 165;
constexpr int kTextDamageGain = 166;
constexpr float kGainShownSeconds = 2;

int DamageGain(int submarine, int level) {
    const auto damage = [&](int at) {
        return Managers::GameBalanceData()->GetGameSubmarineBulletInfoBalance(submarine, at).BulletDamage.Get();
    };
    // Damage rising from 10 to 12.5 is told as 3. The saturating add keeps the largest int from
    // overflowing when the next level is looked up.
    return Truncate(std::ceil(damage(SaturatingAdd(level, 1)) - damage(level)));
}

int EnergyGainPercent(int submarine, int level) {
    const auto energy = [&](int at) {
        return Managers::GameBalanceData()->GetGameSubmarineEnergyInfoBalance(submarine, at).EnergyAmount.Get();
    };
    // A row without energy would be a division by zero: there is no gain to tell.
    if (energy(level) == 0) return 0;
    // Energy rising from 200 to 225 is 112.5 percent of the old value, a gain of 12.5, told as 13.
    return Truncate(std::ceil(energy(SaturatingAdd(level, 1)) / energy(level) * 100 - 100));
}

}  // namespace

void GameShopItemButtonObject::UpdateUI(bool selected, bool active, int itemCount) {
    SetSelected(selected);
    // An equipped item counts as already used, so 3 held shows as 2. One held gives 0 and none
    // held gives -1, and both hide the number.
    SetItemNumberLabel(active ? itemCount - 1 : itemCount);
    m_ActiveSprite->SetActive(active);
    m_InActiveSprite->SetActive(!active);
}

void GameShopItemButtonObject::SetItemNumberLabel(int itemNumber) {
    if (!_itemNumberLabel) return;
    // Hides the label's parent, and with it whatever else sits under that node.
    _itemNumberLabel->GetNode().Parent()->SetActive(itemNumber > 0);
    _itemNumberLabel->SetText(std::to_string(itemNumber));
}

void ItemButtonSelectorSpriteObject::SetItemButtonSelectorSpritePosition(Vec3 selectPosition) {
    if (!_thisTransform) return;
    _thisTransform->SetPosition(selectPosition);
    if (m_Tweener) m_Tweener->Play();
}

void GameShopLevelUpAnimation::PlayAnim(int type, int submarine, int level) {
    SetActive(true);
    // A type other than these two leaves the text of the last call in place.
    if (type == kBullet) m_TextLabel->SetText(Text(kTextDamageGain, DamageGain(submarine, level)));
    if (type == kEnergy) m_TextLabel->SetText(Text(kTextEnergyGain, EnergyGainPercent(submarine, level)));
    m_ScaleAnim->Play();
    After(kGainShownSeconds, [this] { SetActive(false); });
}

}  // namespace corvallen
