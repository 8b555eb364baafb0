#pragma once

#include <string_view>
#include <vector>

#include "social/pvp/pvp_panel.h"

namespace corvallen {

class Label;
class Sprite;
class SubShipDisplayUIObject;
struct UserInfoData;

/// One of the two fleets that the detail panel compares: its owner, captain, flagship and formation.
class PVPUI_Detail_Side : public Component {
public:
    Label* m_PlayerNickNameLabel = nullptr;
    Sprite* m_CharacterSprite = nullptr;
    Label* m_CharacterLabel = nullptr;
    Sprite* m_CharacterSpecialSprite = nullptr;
    Sprite* m_PlayerShipSprite = nullptr;
    Label* m_TacticLabel = nullptr;
    /// In slot order.
    std::vector<SubShipDisplayUIObject*> m_SubShipUIDisplayObject;
    /// UI units for one world unit, across and up.
    Vec2 m_WorldUnit{1};

protected:
    void ShowCaptain(std::string_view nickname, int character);
    /// Places every escort slot, shown or not, at `spread` times its offset.
    void ShowFormation(int flagship, int tactic, float spread);
};

/// Shows every slot of the captain's formation, also the empty and the locked ones.
class PVPUI_Detail_PlayerUI : public PVPUI_Detail_Side {
public:
    void InitUI();
};

/// Shows the slots that hold an escort. The opponent's numbers come from outside: an unknown one shows nothing.
class PVPUI_Detail_OppUI : public PVPUI_Detail_Side {
public:
    void InitUI(const UserInfoData& opponent);
};

/// The last step before a PVP battle against the selected opponent. The fight button pays the cost, and the battle
/// loads once the server has saved that; a failed save gives the gold back.
class PVPUI_DetailUI : public ClosablePVPPanel {
public:
    PVPUI_Detail_PlayerUI* m_PlayerUI = nullptr;
    PVPUI_Detail_OppUI* m_OppUI = nullptr;
    Label* m_RewardLabel = nullptr;
    Label* m_FightCostLabel = nullptr;
    /// Unseen, over the whole PVP screen, while the save is out: the battle that was paid for must be the one fought.
    Node* m_TouchBlocker = nullptr;

    void InitUI();
    void OnClickFightButton();
};

}  // namespace corvallen
