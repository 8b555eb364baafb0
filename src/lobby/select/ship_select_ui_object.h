#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "lobby/purchase.h"

namespace corvallen {

class ParticleSystem;
class ShipSelectShipAttackDisplayer;
class ShipSelectUI;
class Sprite;
struct ShipStatInfo;
struct UserShipData;

/// One bar of a flagship's card, with its title and figure.
class ShipSelectUI_StatDisplay : public Component {
public:
    Label* m_TitleText = nullptr;
    Label* m_ValueLabel = nullptr;
    Sprite* m_GaugeSprite = nullptr;

    void Init(std::string_view title);
    void UpdateUI(float value, float maximum);
};

/// A flagship's card. It offers one action: buy, select, upgrade, or none at the last level.
class ShipSelectUI_Object : public Component {
public:
    Node* m_SelectShipButton = nullptr;
    Node* m_BuyShipButton_Gold = nullptr;
    Node* m_BuyShipButton_Cash = nullptr;
    Label* m_BuyShipLabel_Gold = nullptr;
    Label* m_BuyShipLabel_Cash = nullptr;
    /// The one upgrade button, whatever the next level is priced in; its icon shows which currency.
    Node* m_UpgradeShipButton = nullptr;
    Label* m_UpgradeShipLabel = nullptr;
    Sprite* m_UpgradeShipIcon = nullptr;
    Node* m_MaxUpgradeShipButton = nullptr;
    Node* m_PlayerShipLockedSprite = nullptr;
    Sprite* m_PlayerShipImage = nullptr;
    Label* m_PlayerShipNameLabel = nullptr;
    Label* m_PlayerShipDescriptionLabel = nullptr;
    Label* m_PlayerShipSpecialDescriptionLabel = nullptr;
    Label* m_PlayerShipLevelLabel = nullptr;
    ShipSelectUI_StatDisplay* m_AttackStatDisplay = nullptr;
    ShipSelectUI_StatDisplay* m_DefendStatDisplay = nullptr;
    ShipSelectUI_StatDisplay* m_MovementStatDisplay = nullptr;
    /// Element n - 1 is the preview of ship n.
    std::vector<ShipSelectShipAttackDisplayer*> m_ShipAttackDisplayerList;
    ParticleSystem* m_UpgradeParticleSystem = nullptr;
    /// Shown while the bars count up.
    Node* m_UpgradeBanner = nullptr;

    void InitUI(ShipSelectUI& panel, int shipIndex);
    int ShipIndex() const { return m_CurShipIndex; }
    void UpdateUI();
    void DisplayUpgradeEffect();

    void OnClickShipBuyButton();
    void OnClickShipSelectButton();
    void OnClickShipUpgradeButton();

    void OnHide() override;

private:
    PriceButtons BuyButtons() const {
        return {m_BuyShipButton_Gold, m_BuyShipLabel_Gold, m_BuyShipButton_Cash, m_BuyShipLabel_Cash};
    }
    void ShowActions(const UserShipData& ship, const ShipStatInfo& stats);
    void ShowGrades(Vec3 grades);
    void Buy(UserShipData ship);
    Routine IEUpgradeEffectAnimation();

    ShipSelectUI* m_Panel = nullptr;
    int m_CurShipIndex = 0;
    /// The banner stays until the last of them has counted up.
    int m_UpgradeEffectsRunning = 0;
};

/// Attack, defence and movement, out of 100.
Vec3 GradesOf(const ShipStatInfo& stats);

}  // namespace corvallen
