#pragma once

#include "foundation/fixed_text.h"

namespace corvallen::Constant {

// Item codes of rewards, gifts and the purchase list. A "heart" is a torpedo, a "coin" gold and a "jewel" a crystal.
inline constexpr int VX730_ITEM_HEART = 1;
inline constexpr int VX730_ITEM_SHOUT = 4000;
inline constexpr int VX730_ITEM_SINGIJEON = 4001;
inline constexpr int VX730_ITEM_POWERUP = 4002;
inline constexpr int VX730_ITEM_HEALTHUP = 4003;
inline constexpr int VX730_ITEM_REVIVE = 4004;
inline constexpr int VX730_ITEM_COIN = 5000;
inline constexpr int VX730_ITEM_JEWEL = 5001;

// Character or ship n has its start code + n - 1.
inline constexpr int VX730_ITEM_CHARACTER_STARTCODE = 1000;
inline constexpr int VX730_ITEM_SHIP_STARTCODE = 2000;
inline constexpr int VX730_ITEM_SUBSHIP_STARTCODE = 3000;
inline constexpr int VX730_ITEM_GAME_ITEM_START_CODE = 4000;
inline constexpr int VX730_ITEM_SUBSHIP_TACTIC_STARTCODE = 5000;

// Item codes of presents. They are a set of their own: do not mix them with the codes above.
inline constexpr int ITEM_CODE_Torpedo = 1;
inline constexpr int ITEM_CODE_Gold = 2;
inline constexpr int ITEM_CODE_Crystal = 3;
inline constexpr int ITEM_CODE_StartDash = 1001;
inline constexpr int ITEM_CODE_Shield = 1002;
inline constexpr int ITEM_CODE_LastAttack = 1003;
inline constexpr int ITEM_CODE_Repair = 1004;
inline constexpr int ITEM_CODE_Brake = 1005;
inline constexpr int ITEM_CODE_EMP = 1006;
// Their names; the screens take theirs from the text table.
inline constexpr FixedText ITEM_NAME_Torpedo = "어뢰";
inline constexpr FixedText ITEM_NAME_Gold = "코인";
inline constexpr FixedText ITEM_NAME_Crystal = "크리스탈";
inline constexpr FixedText ITEM_NAME_StartDash = "스타트 대시";
inline constexpr FixedText ITEM_NAME_Shield = "보호막";
inline constexpr FixedText ITEM_NAME_LastAttack = "라스트 어택";
inline constexpr FixedText ITEM_NAME_Repair = "긴급수리";
inline constexpr FixedText ITEM_NAME_Brake = "브레이크";
inline constexpr FixedText ITEM_NAME_EMP = "EMP";
inline constexpr FixedText ITEM_NAME_Pet = "펫";

// Types of the alert box. The screens that open 2001, 2003, 4001, 4006, 4007, 4008 and 8009 know them with an m_ in
// front as well, such as m_VX730_POPUP_MESSAGE_SUBSHIP_UNALBLE_TO_EQUIP; the alert box's own names are the ones kept.
inline constexpr int VX730_POPUP_MESSAGE_EXIT = 0;
inline constexpr int VX730_POPUP_PURCHASE_OK = 1;
inline constexpr int VX730_POPUP_RECHARGE_COIN = 2;
inline constexpr int VX730_POPUP_RECHARGE_JEWEL = 3;
inline constexpr int VX730_POPUP_RECHARGE_HEART = 4;
inline constexpr int VX730_POPUP_RECHARGE_HEART_TOP_UI = 5;
inline constexpr int VX730_POPUP_RECHARGE_HEART_NOTICE = 6;
inline constexpr int VX730_POPUP_INSTALL_KAKAO = 7;
inline constexpr int VX730_POPUP_MESSAGE_INCORRECTDATA = 1001;
inline constexpr int VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD = 1002;
inline constexpr int VX730_POPUP_ERROR_USERSEQUENCE_ERROR = 1004;
inline constexpr int VX730_POPUP_MESSAGE_INAPP_FAILED_TO_CALL = 2001;
inline constexpr int VX730_POPUP_MESSAGE_INAPP_CANCELED = 2002;
inline constexpr int VX730_POPUP_MESSAGE_INAPP_NO_GOOD_NETWORK = 2003;
inline constexpr int VX730_POPUP_MESSAGE_INAPP_SUCCESS = 2004;
inline constexpr int VX730_POPUP_MESSAGE_INAPP_NAVER_ERROR = 2005;
/// The names the currency store knows 2001 and 2003 by.
inline constexpr int m_VX730_POPUP_MESSAGE_INAPP_FAILED_TO_CALL = VX730_POPUP_MESSAGE_INAPP_FAILED_TO_CALL;
inline constexpr int m_VX730_POPUP_MESSAGE_INAPP_NO_GOOD_NETWORK = VX730_POPUP_MESSAGE_INAPP_NO_GOOD_NETWORK;
inline constexpr int VX730_POPUP_MESSAGE_FAILED_TO_GET_PRESENT = 3001;
inline constexpr int VX730_POPUP_MESSAGE_FAILED_TO_GET_HEART_FULL = 3002;
inline constexpr int VX730_POPUP_MESSAGE_SUBSHIP_UNALBLE_TO_EQUIP = 4001;
inline constexpr int VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT2 = 4002;
inline constexpr int VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT3 = 4003;
inline constexpr int VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT4 = 4004;
inline constexpr int VX730_POPUP_MESSAGE_SUBSHIP_UPGRADE_COMPLETE = 4005;
inline constexpr int VX730_POPUP_MESSAGE_STAGESELECT_LOCKED_STAGE = 4006;
/// The name the stage map knows 4006 by.
inline constexpr int m_VX730_POPUP_MESSAGE_STAGESELECT_LOCKED_STAGE = VX730_POPUP_MESSAGE_STAGESELECT_LOCKED_STAGE;
inline constexpr int VX730_POPUP_MESSAGE_SUBSHIP_UNABLETO_GACHA = 4007;
inline constexpr int VX730_POPUP_MESSAGE_SUBSHIP_UNABLETO_EQUIP_CHARACTER = 4008;
/// The name the escort draw knows 4007 by.
inline constexpr int m_VX730_POPUP_MESSAGE_SUBSHIP_UNABLETO_GACHA = VX730_POPUP_MESSAGE_SUBSHIP_UNABLETO_GACHA;
/// The names the escort cards know 4001 and 4008 by.
inline constexpr int m_VX730_POPUP_MESSAGE_SUBSHIP_UNALBLE_TO_EQUIP = VX730_POPUP_MESSAGE_SUBSHIP_UNALBLE_TO_EQUIP;
inline constexpr int m_VX730_POPUP_MESSAGE_SUBSHIP_UNABLETO_EQUIP_CHARACTER =
    VX730_POPUP_MESSAGE_SUBSHIP_UNABLETO_EQUIP_CHARACTER;
inline constexpr int VX730_POPUP_MESSAGE_STAGE_LOCKED = 6001;
inline constexpr int VX730_POPUP_MESSAGE_SHIP4_LOCKED = 6002;
inline constexpr int VX730_POPUP_MESSAGE_SHIP3_LOCKED = 6003;
inline constexpr int VX730_POPUP_MESSAGE_SHIP8_LOCKED = 6004;
inline constexpr int VX730_POPUP_NICKNAME_INAPPROPRIATE_NAME = 7001;
inline constexpr int VX730_POPUP_NICKNAME_ALREADY_EXIST = 7002;
inline constexpr int VX730_POPUP_NICKNAME_SUCCESS = 7003;
inline constexpr int VX730_POPUP_PVP_RECOMMANDLIST_GETERROR = 8001;
inline constexpr int VX730_POPUP_PVP_FRIENDLIST_GETERROR = 8002;
inline constexpr int VX730_POPUP_PVP_WOLDRANK_GETERROR = 8003;
inline constexpr int VX730_POPUP_PVP_FRIENDRANK_GETERROR = 8004;
inline constexpr int VX730_POPUP_PVP_FRIENDADD_SUCCESS = 8005;
inline constexpr int VX730_POPUP_PVP_FRIENDADD_FAIL = 8006;
inline constexpr int VX730_POPUP_PVP_FRIENDREMOVE_SUCCESS = 8007;
inline constexpr int VX730_POPUP_PVP_FRIEND_SEARCH_NORESULT = 8008;
inline constexpr int VX730_POPUP_PVP_FRIEND_SEARCH_LENGTH_ERROR = 8009;
inline constexpr int m_VX730_POPUP_PVP_FRIEND_SEARCH_LENGTH_ERROR = VX730_POPUP_PVP_FRIEND_SEARCH_LENGTH_ERROR;

inline constexpr int VX730_GAMEMODE_STAGE_NORMAL = 0;
inline constexpr int VX730_GAMEMODE_PVP = 1;

inline constexpr int VX730_GAMEPLAY_DAMAGE_TYPE_BULLET = 1;
inline constexpr int VX730_GAMEPLAY_DAMAGE_TYPE_CRASH = 2;
inline constexpr int VX730_GAMEPLAY_DAMAGE_TYPE_NORETURN = 3;
inline constexpr int VX730_GAMEPLAY_DAMAGE_TYPE_EXPLODE = 4;

inline constexpr int VX730_STAGE_CLEAR_TYPE_ANNIHILATE = 1;
inline constexpr int VX730_STAGE_CLEAR_TYPE_SPECIALS = 2;
inline constexpr int VX730_STAGE_CLEAR_TYPE_SURVIVAL = 3;
inline constexpr int VX730_STAGE_CLEAR_TYPE_KILLTHEBOSS = 4;
inline constexpr int VX730_STAGE_CLEAR_TYPE_CLEARWAVE = 5;

inline constexpr int ENEMY_NORMAL = 1;
inline constexpr int ENEMY_SHOOT = 2;
inline constexpr int ENEMY_EXPLODE = 3;
inline constexpr int ENEMY_BUFF_SHOOT = 4;
inline constexpr int ENEMY_RANGE_SPEED = 5;
inline constexpr int ENEMY_BUFF_HEAL = 6;
inline constexpr int ENEMY_BOSS_1 = 7;

inline constexpr int FLAG_RECHARGE_PUSH = 1;

// Depth planes of the battle; a smaller z is nearer the viewer.
inline constexpr float VX730_ObjectLayer_FontFX = -35;
inline constexpr float VX730_ObjectLayer_Foreground = -30;
inline constexpr float VX730_ObjectLayer_FX_Particle = -10;
inline constexpr float VX730_ObjectLayer_FX = -9;
inline constexpr float VX730_ObjectLayer_EnemyEnergy = -8;
inline constexpr float VX730_ObjectLayer_BackgroundObstacles = 0;
inline constexpr float VX730_ObjectLayer_PlayerShip = 7;
inline constexpr float VX730_ObjectLayer_EnemyShip = 8;
inline constexpr float VX730_ObjectLayer_BackgroundFX = 9;
inline constexpr float VX730_ObjectLayer_Background = 10;

}  // namespace corvallen::Constant
