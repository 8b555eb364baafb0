#pragma once

#include <array>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class LuckyPresentPopupView;
class ParticleSystem;
class Sprite;
class Tween;

/// One chest of a lucky draw.
class LuckyPresentItemObject : public Component {
public:
    Node* m_Reward = nullptr;
    Sprite* m_ItemImage = nullptr;
    Label* m_ItemLabel = nullptr;
    /// The closed chest, and its fading.
    Sprite* m_PresentImage = nullptr;
    Tween* m_PresentAlphaAnim = nullptr;
    // For the chest that was picked.
    Tween* m_EffectSprite = nullptr;
    Node* m_EffectSprite2 = nullptr;
    ParticleSystem* m_EffectParticle = nullptr;

    /// Closes the chest for a new draw.
    void Reset(LuckyPresentPopupView& view);
    void OnClickPresent();
    /// Takes a present code (`ITEM_CODE_`).
    void StartShowAnim(int itemType, int amount, bool chosen);

private:
    Routine IEStartShowAnim(int itemType, int amount, bool chosen);

    LuckyPresentPopupView* m_PopUpView = nullptr;
    /// Set until the first `Reset`: before it the chest knows no popup to report a tap to.
    bool m_ClickedFlag = true;
};

/// A draw for lucky coupons. The player picks one of three chests; its present is granted and saved at once, and the
/// other two show what else could have come.
class LuckyPresentPopupView : public Component {
public:
    static constexpr int kChests = 3;

    std::array<LuckyPresentItemObject*, kChests> m_LuckyPresentItemObjectList{};
    Node* m_ExplainWindow = nullptr;
    Label* m_ExplainCouponLabel = nullptr;
    Label* m_ExplainGachaAvailableCountLabel = nullptr;
    Node* m_PresentWindow = nullptr;
    Node* m_PickOneCaption = nullptr;

    void ShowPopupView();
    void HidePopupView();
    void UpdateView();

    void OnClickLuckyPresentGachaButton();
    /// A table that cannot fill the chests ends the draw with nothing spent.
    void OnClickPresentItem(LuckyPresentItemObject& picked);
    void OnClickOpenChestOk();

private:
    void ShowChests(bool chests);
};

}  // namespace corvallen
