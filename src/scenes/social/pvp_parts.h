#pragma once

#include "scenes/kit/kit.h"

// What the files of the PVP screen's layout share.
namespace corvallen {

class ClosablePVPPanel;
class PVPUI;
class PVPUI_DetailUI;
class PVPUI_History_UserInfoObject;
class PVPUI_Rank_InfoObject;
class PVPUI_Rank_RewardObject;
class PVPUI_UserInfoObject;

inline constexpr float kPVPRowPitch = 83;
inline constexpr Vec2 kPVPRowSize{436, kPVPRowPitch - 4};
inline constexpr Vec2 kOpponentCardSize{kPVPRowSize.x, 188};
inline constexpr Color kPVPSubtitleColour = Color::Hex(0xc0fdff);

Label& BuildPVPTitle(kit::Parent panel, int textId, Color colour);
/// The button beside the title that leads back to the recommended opponents.
void BuildPVPCloseButton(ClosablePVPPanel& panel);
PVPUI_DetailUI& BuildPVPDetail(PVPUI& screen);

PVPUI_UserInfoObject& BuildOpponentCard(kit::Parent parent, std::string name, Vec2 at);
PVPUI_UserInfoObject& BuildFriendRow(kit::Parent list, std::string name);
PVPUI_History_UserInfoObject& BuildHistoryRow(kit::Parent list, std::string name);
PVPUI_Rank_InfoObject& BuildRankRow(kit::Parent list, std::string name);
PVPUI_Rank_RewardObject& BuildRewardRow(kit::Parent list, std::string name);

}  // namespace corvallen
