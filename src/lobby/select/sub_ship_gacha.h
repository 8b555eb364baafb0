#pragma once

#include <span>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class SubShipInfoObject;
class SubShipSelectUI;
class Tween;

/// Shows what a draw gave. The draw is complete before this opens, so it may be closed at any moment.
class GachaAnimation : public Component {
public:
    SubShipInfoObject* m_SubshipInfoObject = nullptr;
    Label* m_OkLabel = nullptr;
    Label* m_UpgradeLabel = nullptr;
    /// One of these marks shows: for an escort that gained a level, or for a new one.
    Node* m_UpgradeGameObject = nullptr;
    Node* m_NewGameObject = nullptr;
    Tween* m_Light = nullptr;
    /// The chest that opens: the normal draw's, or the premium one's.
    Node* m_NormalChest = nullptr;
    Node* m_PremiumChest = nullptr;

    void UseChest(bool premium);
    void PlayAnimation(int index, bool isUpgrade);
    void ShowUI();
    void HideUI() { SetActive(false); }
    void OnClickCloseButton();
    bool OnEscapePress();

    void OnCreate() override;
};

/// A grade that a draw may give, with its weight in the draw.
struct GachaGrade {
    int grade = 0;
    float weight = 0;
};

/// The first grade whose running sum of weights passes `roll`, which lies between 0 and the whole sum, both included.
/// A roll of the whole sum, or weights that are all 0, land on no grade: 0, and the draw is refused without a charge.
int GachaGradeAt(std::span<const GachaGrade> grades, float roll);

/// The two paid draws. A draw gives a new escort, or a level to one that the player owns.
class SubShipGachaButton : public Component {
public:
    static constexpr int kNormalDraw = 1;
    static constexpr int kPremiumDraw = 2;

    SubShipSelectUI* m_SubShipSelectUI = nullptr;
    Label* m_NormalCostLabel = nullptr;
    Label* m_PremiumCostLabel = nullptr;

    void OnClickNormalGacha() { RunGacha(kNormalDraw); }
    void OnClickPremiumGacha() { RunGacha(kPremiumDraw); }
    void RunGacha(int draw);

    /// Picks a grade by weight, then an escort of it evenly, among those that can still gain a level. 0 for none.
    static int GetGachaShipIndex(int draw);
    static bool CanRunGacha(int draw) { return GetGachaShipIndex(draw) != 0; }

    void OnCreate() override;
};

}  // namespace corvallen
