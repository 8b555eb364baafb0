#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "lobby/purchase.h"

namespace corvallen {

class Sprite;

/// The lobby's captain tab: portraits on a turning ring, and the front one's abilities and price. Buying or selecting
/// a captain takes the escorts out of the slots that this captain lacks.
class CharacterSelectUI : public Component {
public:
    /// Portrait i shows captain i + 1. They are their parent's only children, and stand around its origin.
    std::vector<Sprite*> m_PlayerImageList;
    Node* m_SelectButton = nullptr;
    Node* m_SelectedButton = nullptr;
    Node* m_BuyButton_Gold = nullptr;
    Node* m_BuyButton_Cash = nullptr;
    Label* m_BuyLabel_Gold = nullptr;
    Label* m_BuyLabel_Cash = nullptr;
    Label* m_TitleText = nullptr;
    Label* m_PlayerNameLabel = nullptr;
    Label* m_PlayerSubNameLabel = nullptr;
    Label* m_PlayerSpecialDescriptionLabel = nullptr;
    Label* m_SubshipAvailableTitleLabel = nullptr;
    Label* m_SubshipAvailableCountLabel = nullptr;
    Label* m_TacticTitleLabel = nullptr;
    Label* m_TacticNameLabel = nullptr;
    Sprite* m_PlayerAbilityImage = nullptr;
    // Not read.
    Node* m_PlayerImage = nullptr;
    Node* m_LeftButton = nullptr;
    Node* m_RightButton = nullptr;

    /// The captain shown, from 1.
    int m_CurCharacterIndex = 1;
    /// The ring's target and shown position: captain n is in front at 1 - n.
    float m_PlayerImageScrollIndex = 0;
    float m_PlayerImageCurrentScroll = 0;
    bool m_CharacterScrollPressed = false;
    /// The pointer at the last press or dragged frame.
    Vec3 prevpos{0};
    bool m_InitFlag = false;

    /// Turns to the selected captain; only the first call does anything.
    void InitUI();
    void UpdateUI();
    int ShownCharacter() const { return m_CurCharacterIndex; }

    void OnClickRightButton();
    void OnClickLeftButton();
    void OnClickSelectButton();
    void OnClickCharacterBuyButton();
    void OnCharacterScrollPress();
    void OnCharacterScrollRelease();
    bool OnEscapePress() const { return false; }

    void OnFrame() override;

private:
    void Step(int direction, int wrapTo);
    void PlacePortraits();
    void SortPortraits();
    void Buy();
    PriceButtons BuyButtons() const { return {m_BuyButton_Gold, m_BuyLabel_Gold, m_BuyButton_Cash, m_BuyLabel_Cash}; }
};

}  // namespace corvallen
