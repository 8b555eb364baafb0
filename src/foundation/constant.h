#pragma once

#include <string>
#include <string_view>

#include "foundation/fixed_text.h"

namespace corvallen {
class Settings;
}

/// The program-wide settings, scene names and stored keys. The item codes, colours, addresses and built-in texts
/// have headers of their own (constant_codes.h, constant_colors.h, constant_network.h, constant_texts.h), so that
/// changing one table rebuilds only its users.
namespace corvallen::Constant {

enum class PC_Platform { GooglePlay, OneStore, IOS };

/// Why a purchase failed, as the store screens hear it.
enum class PurchaseErrorState {
    NetworkUnstable = 0,
    BillingCanceled = 1,
    DataIsUncorrect = 2,
    UIAP_PurchasingUnavailable = 10,
    UIAP_ExistingPurchasePending = 11,
    UIAP_ProductUnavailable = 12,
    UIAP_SignatureInvalid = 13,
    UIAP_UserCancelled = 14,
    UIAP_PaymentDeclined = 15,
    UIAP_DuplicateTransaction = 16,
    UIAP_Unknown = 17,
    // The purchase manager calls the store's own failures by these names; they are the same states.
    Store_PurchasingUnavailable = UIAP_PurchasingUnavailable,
    Store_ExistingPurchasePending = UIAP_ExistingPurchasePending,
    Store_ProductUnavailable = UIAP_ProductUnavailable,
    Store_SignatureInvalid = UIAP_SignatureInvalid,
    Store_UserCancelled = UIAP_UserCancelled,
    Store_PaymentDeclined = UIAP_PaymentDeclined,
    Store_DuplicateTransaction = UIAP_DuplicateTransaction,
    Store_Unknown = UIAP_Unknown,
};

/// Gives every variable of this namespace its value for a new run. Call it before anything is scrambled: a value does
/// not survive a change of key. A `server` (HOST:PORT) takes the place of every host in the settings.
void Load(const Settings& settings, std::string_view server = {});

inline constexpr FixedText AppVersionInfo = "1.8.4";
/// The game's code name in request headers.
inline constexpr FixedText AppNameString = "54";

inline constexpr FixedText MARKET_IOS = "1";
inline constexpr FixedText MARKET_PLAYSTORE = "2";
inline constexpr FixedText MARKET_ONESTORE = "3";
inline std::string CURRENT_MARKET = MARKET_PLAYSTORE;
/// Follows the market once the hub exists.
inline PC_Platform CurrentPlatform = PC_Platform::GooglePlay;

/// The key of the value scrambler. The dashes serve programs that load no settings.
inline std::string DefalutAppName = "----------------";
/// Mixed into the checksums of requests and answers; the server holds the same text.
inline std::string CHECKSUM_Key;
/// The device id that the request manager starts with, until the platform gives one.
inline std::string DefaultDeviceId;
/// The login id that stands for "this device": the analytics then go by the device id. The same value as the one above.
inline std::string DefaultLoginId;

/// Where the inquiry mail goes.
inline std::string SupportAddress;
/// The game's account with the messaging platform. It plays without one.
inline std::string KAKAO_CLIENT_ID, KAKAO_CLIENT_SECRET;

// Development switches.
inline bool VALTEST1 = false;             // Every stage open, every escort owned, and a reset button in the settings.
inline bool CONNECTFROMUS = false;        // Ask discovery for the US server.
inline bool PROJECTMODE_Develop = false;  // Use the develop addresses and write development output.
inline bool PROJECTMODE_BalanceTest = false;      // Ask for the debug balance document.
inline bool PROJECTMODE_OutDebugMessage = false;  // Keep the request manager's message buffer.
inline bool PROJECTMODE_IabTest = false;          // Check purchases in test mode.

// Scenes. "Main" is the title and "Ranking" the lobby.
inline constexpr FixedText SCENE_Quenlith = "Quenlith";
inline constexpr FixedText SCENE_Intro = "Intro";
inline constexpr FixedText SCENE_Main = "Main";
inline constexpr FixedText SCENE_Ranking = "Ranking";
inline constexpr FixedText SCENE_Shop = "Shop";
inline constexpr FixedText SCENE_GameMainLoadingScene = "GameMainLoadingScene";
inline constexpr FixedText SCENE_GameMain = "GameMain";
inline constexpr FixedText SCENE_SubMarineSelect = "SubMarineSelect";
inline constexpr FixedText SCENE_AssetLoading = "AssetLoadingScene";
inline constexpr FixedText SCENE_Explain = "ExplainScene";

// Keys of the settings stored on the device.
inline constexpr FixedText PREFKEY_Agreement_INT = "PREFKEY_Agreement_INT";
inline constexpr FixedText PREFKEY_MainScene_To_RankingScene_INT = "PREFKEY_MainScene_To_RankingScene_INT";
inline constexpr FixedText PREFKEY_ReadUserData_Extend = "PREFKEY_ReadUserData_Extend";
inline constexpr FixedText PREFKEY_ExperiencePopup_Mode_INT = "PREFKEY_ExperiencePopup_Mode_INT";
inline constexpr FixedText PREFKEY_MyRank_Before_INT = "PREFKEY_MyRank_Before_INT";
inline constexpr FixedText PREFKEY_ThisGameScore_INT = "PREFKEY_ThisGameScore_INT";
inline constexpr FixedText PREFKEY_IndexHide_PopupNotice_STR = "PREFKEY_IndexHide_PopupNotice_STR";
inline constexpr FixedText PREFKEY_IndexHide_PopupEvent_STR = "PREFKEY_IndexHide_PopupEvent_STR";
inline constexpr FixedText PREFKEY_IndexHide_PopupRanking_STR = "PREFKEY_IndexHide_PopupRanking_STR";
inline constexpr FixedText PREFKEY_IndexHide_PopupCross_STR = "PREFKEY_IndexHide_PopupCross_STR";
inline constexpr FixedText PREFKEY_IndexHide_ChangeTime_PopupNotice_STR =
    "PREFKEY_IndexHide_ChangeTime_PopupNotice_STR";
inline constexpr FixedText PREFKEY_IndexHide_ChangeTime_PopupEvent_STR = "PREFKEY_IndexHide_ChangeTime_PopupEvent_STR";
inline constexpr FixedText PREFKEY_IndexHide_ChangeTime_PopupRanking_STR =
    "PREFKEY_IndexHide_ChangeTime_PopupRanking_STR";
inline constexpr FixedText PREFKEY_IndexHide_ChangeTime_PopupCross_STR = "PREFKEY_IndexHide_ChangeTime_PopupCross_STR";
inline constexpr FixedText PREFKEY_NetworkResult_GetConData_STR = "PREFKEY_NetworkResult_GetConData_STR";
inline constexpr FixedText PLAYER_PREF_SOUND = "SOUND_FLAG";

// Values of those settings and of the title's popups.
inline constexpr int INT_False = 0;
inline constexpr int INT_True = 1;
inline constexpr int HIDETODAY_Yes_INT = 1;
inline constexpr int HIDETODAY_No_INT = 2;
inline constexpr int POPUPTYPE_Notice_INT = 1;
inline constexpr int POPUPTYPE_Event_INT = 2;
inline constexpr int POPUPTYPE_Ranking_INT = 3;
inline constexpr int POPUPTYPE_Cross_INT = 4;
/// The link of an event picture that opens the crystal store instead of a web page.
inline constexpr FixedText POPUPEVENT_TO_CASH = "goto:shop";

// Pieces of the inquiry mail's link.
inline constexpr FixedText QNA_Subject_STR = "?subject=";
inline constexpr FixedText QNA_Body_STR = "&body=";
inline constexpr FixedText QNA_Subject_STR_ENG = "?subject=Game Questions(";
inline constexpr FixedText QNA_Body_STR_ENG = "?body=APP ID: ";

inline constexpr FixedText STR_NONE = "NONE";

}  // namespace corvallen::Constant
