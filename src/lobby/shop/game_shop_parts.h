#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class Sprite;
class Tween;

/// An item of the shop: whether it is selected, whether it is equipped, and how many stay in stock.
class GameShopItemButtonObject : public Component {
public:
    Node* m_SelectedSprite = nullptr;
    Node* m_ActiveSprite = nullptr;
    Node* m_InActiveSprite = nullptr;
    /// Optional. Its parent is the badge, which is hidden with it.
    Label* _itemNumberLabel = nullptr;
    Sprite* _itemButtonImageSprite = nullptr;

    void OnCreate() override { _thisTransform = &GetNode(); }
    Node* ThisTransform() const { return _thisTransform; }

    /// The one that is equipped is not counted.
    void UpdateUI(bool selected, bool active, int itemCount);
    void SetSelected(bool selected) { m_SelectedSprite->SetActive(selected); }
    void SetItemNumberLabel(int itemNumber);

private:
    Node* _thisTransform = nullptr;
};

/// A highlight that jumps to a button.
class ItemButtonSelectorSpriteObject : public Component {
public:
    /// Optional.
    Tween* m_Tweener = nullptr;

    void OnCreate() override { _thisTransform = &GetNode(); }
    Node* ThisTransform() const { return _thisTransform; }
    /// Does nothing before the sprite has been created.
    void SetItemButtonSelectorSpritePosition(Vec3 selectPosition);

private:
    Node* _thisTransform = nullptr;
};

/// Tells for a moment what a submarine gains by its next level.
class GameShopLevelUpAnimation : public Component {
public:
    static constexpr int kBullet = 1;
    static constexpr int kEnergy = 2;

    Label* m_TextLabel = nullptr;
    Tween* m_ScaleAnim = nullptr;

    void PlayAnim(int type, int submarine, int level);
};

/// Passes on the end of the clip that shows a torpedo being spent.
class ConsumeTorpedoEffectSprite : public Component {
public:
    Slot<> ConsumeTorpedoEffectSpriteEvent;

    void AnimationDone() { ConsumeTorpedoEffectSpriteEvent(); }
};

}  // namespace corvallen
