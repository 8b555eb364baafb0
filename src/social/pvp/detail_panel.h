#pragma once

#include <string>
#include <vector>

#include "social/pvp/pvp_panel.h"

namespace corvallen {

class Label;
class Sprite;
class SubShipDisplayUIObject;
class UserInfoData;

/// The player's fleet in the detail panel: the flagship, the formation's name, and every escort slot that the
/// captain's formation has, the empty and the locked ones too, spread wide.
class PVPUI_ShipDisplayer : public Component {
public:
    Label* m_TacticLabel = nullptr;
    Sprite* m_PlayerShipSprite = nullptr;
    /// In slot order.
    std::vector<SubShipDisplayUIObject*> m_SubShipUIDisplayObject;
    /// The formation shown.
    int m_DisplayTacticIndex = 0;
    /// UI units for one world unit, across and up.
    Vec2 m_WorldUnit{1};

    void Init();
    void UpdateUI();
};

/// The opponent's fleet in the detail panel: the escorts that it has, spread narrower than the player's. The
/// opponent's numbers come from outside: an unknown one shows nothing.
class PVPUI_ShipDisplayerOpp : public Component {
public:
    Label* m_TacticLabel = nullptr;
    Sprite* m_PlayerShipSprite = nullptr;
    /// In slot order.
    std::vector<Sprite*> m_SubShipUIDisplayObject;
    /// UI units for one world unit, across and up.
    Vec2 m_WorldUnit{1};

    void Init(const UserInfoData& _userinfodata);
};

/// One of the two sides that the detail panel compares: its owner and captain.
class PVPUI_Detail_Side : public Component {
public:
    Label* m_PlayerNickNameLabel = nullptr;
    Sprite* m_CharacterSprite = nullptr;
    Label* m_CharacterLabel = nullptr;
    Sprite* m_CharacterSpecialSprite = nullptr;
    /// Left as the layout has it.
    Label* m_CountLabel = nullptr;

protected:
    /// The captain's picture, name and ability mark.
    void ShowCaptain(int character);
};

class PVPUI_Detail_PlayerUI : public PVPUI_Detail_Side {
public:
    PVPUI_ShipDisplayer* m_ShipDisplayer = nullptr;

    void InitUI();
};

class PVPUI_Detail_OppUI : public PVPUI_Detail_Side {
public:
    PVPUI_ShipDisplayerOpp* m_ShipDisplayer = nullptr;

    void InitUI(const UserInfoData& _userinfodata);
};

/// The last step before a PVP battle against the selected opponent. The fight button pays the cost, and the battle
/// loads once the server has saved that; a failed save gives the gold back.
class PVPUI_DetailUI : public ClosablePVPPanel {
public:
    Label* m_TitleLabel = nullptr;
    PVPUI_Detail_PlayerUI* m_PlayerUI = nullptr;
    PVPUI_Detail_OppUI* m_OppUI = nullptr;
    Label* m_RewardLabel = nullptr;
    Label* m_FightCostLabel = nullptr;
    /// Unseen, over the whole PVP screen, while the save is out: the battle that was paid for must be the one fought.
    Node* m_TouchBlocker = nullptr;

    void InitUI();
    void OnClickFightButton();

protected:
    void OnCreate() override;

private:
    /// The answer to the save that the fight button sent.
    void OnSaveUserData(int resultCode, const std::string& extension);
};

}  // namespace corvallen
