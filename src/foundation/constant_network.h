/*
 * Gathers the vocabulary shared by requests to the game's servers and the messaging platform:
 * addresses, script paths, mode names, numeric results and Korean message texts. The addresses are
 * ordinary strings that stay empty until Load fills them, so code that needs one has to run after
 * it; the rest are compile-time constants. A request takes a path, lets ServerAddress place it on
 * the server in use, names its operation in the mode field and reports one of the result codes.
 * The platform's answers have a numbering of their own and must not be compared with those codes.
 */
#pragma once

#include <string>
#include <string_view>

#include "foundation/fixed_text.h"

namespace corvallen::Constant {

// Whole addresses, set by Load. A server base ends in a slash; discovery replaces the release one.
inline std::string URL_Discovery;
// The closing slash of a base fits the paths further down, which all start without one: a base
// followed by "vx730/token.php" has exactly one slash between them. Being inline, each string is
// one object for the whole program, so a change made in one source file is seen in the others.
inline std::string URL_RELEASE_SERVER_URL, URL_DEVELOP_SERVER_URL;
// From here on the addresses are complete and need no path added. ServerAddress takes a path, so
// it does not choose within such a pair; picking release or develop is a separate step.
inline std::string URL_RELEASE_WorldRanking_Get, URL_DEVELOP_WorldRanking_Get;
inline std::string URL_RELEASE_WorldRanking_Update, URL_DEVELOP_WorldRanking_Update;
inline std::string URL_RELEASE_NICKNAME, URL_DEVELOP_NICKNAME;
inline std::string URL_RELEASE_PushInfo, URL_DEVELOP_PushInfo;
inline std::string URL_Popup_Info, URL_Popup_Touch;
inline std::string URL_Log;

/// The address of a path below on the server in use: the develop one under PROJECTMODE_Develop, else the release one.
std::string ServerAddress(std::string_view path);

// Paths under the server base, one for each family of requests.
inline constexpr FixedText URL_RELEASE_Connect = "vx730/connect.php";
inline constexpr FixedText URL_RELEASE_ConfigData = "vx730/config_data.php";
inline constexpr FixedText URL_RELEASE_UserData = "vx730/user_data.php";
inline constexpr FixedText URL_RELEASE_Message = "vx730/message.php";
inline constexpr FixedText URL_RELEASE_BannerTouch = "vx730/banner_touch.php";
inline constexpr FixedText URL_RELEASE_ClanBattle = "vx730/clan_battle.php";
inline constexpr FixedText URL_RELEASE_Token = "vx730/token.php";
inline constexpr FixedText URL_RELEASE_ItemLog = "vx730/item_log.php";
inline constexpr FixedText URL_RELEASE_AppCharge = "vx730/appcharge.php";
inline constexpr FixedText URL_RELEASE_PvpInfo = "vx730/pvp.php";

// Each develop path takes its value from the release constant, so an edit to a release path moves
// both. The two differ only in the base put in front; a path that should differ on one server
// needs its own literal here.
inline constexpr FixedText URL_DEVELOP_Connect = URL_RELEASE_Connect;
inline constexpr FixedText URL_DEVELOP_ConfigData = URL_RELEASE_ConfigData;
inline constexpr FixedText URL_DEVELOP_UserData = URL_RELEASE_UserData;
inline constexpr FixedText URL_DEVELOP_Message = URL_RELEASE_Message;
inline constexpr FixedText URL_DEVELOP_BannerTouch = URL_RELEASE_BannerTouch;
inline constexpr FixedText URL_DEVELOP_ClanBattle = URL_RELEASE_ClanBattle;
inline constexpr FixedText URL_DEVELOP_Token = URL_RELEASE_Token;
inline constexpr FixedText URL_DEVELOP_ItemLog = URL_RELEASE_ItemLog;
inline constexpr FixedText URL_DEVELOP_AppCharge = URL_RELEASE_AppCharge;
inline constexpr FixedText URL_DEVELOP_PvpInfo = URL_RELEASE_PvpInfo;

// The "mode" field of a request.
inline constexpr FixedText NETWORK_SENDMODE_GetConData = "GetConData";
inline constexpr FixedText NETWORK_SENDMODE_MakeBalanceData = "MakeBalanceData";
inline constexpr FixedText NETWORK_SENDMODE_ReadBalanceData = "ReadBalanceData";
inline constexpr FixedText NETWORK_SENDMODE_ReadBalanceDataDebug = "ReadBalanceDataDebug";
inline constexpr FixedText NETWORK_SENDMODE_ReadUserData = "ReadUserData";
// Has a matching number, SENDMODE_ReadUserDataExp, as the plain read above has
// SENDMODE_ReadUserData. Keep text and number in step when a kind of read is added.
inline constexpr FixedText NETWORK_SENDMODE_ReadUserDataExp = "ReadUserDataExp";
inline constexpr FixedText NETWORK_SENDMODE_DeleteUserData = "DeleteUserData";
inline constexpr FixedText NETWORK_SENDMODE_SaveUserData = "SaveUserData";
inline constexpr FixedText NETWORK_SENDMODE_ReadBattleData = "ReadBattleData";
inline constexpr FixedText NETWORK_SENDMODE_SendMessageInfo = "SendMessageInfo";
inline constexpr FixedText NETWORK_SENDMODE_GetMessageList = "GetMessageList";
inline constexpr FixedText NETWORK_SENDMODE_OpenMessage = "OpenMessage";
inline constexpr FixedText NETWORK_SENDMODE_MessageBlockUserList = "MessageBlockUserList";
inline constexpr FixedText NETWORK_SENDMODE_GetGroupMessageStatus = "GetGroupMessageStatus";
inline constexpr FixedText NETWORK_SENDMODE_OpenAllMessage = "OpenAllMessage";
inline constexpr FixedText NETWORK_SENDMODE_SendGroupMessageInfo = "SendGroupMessageInfo";
inline constexpr FixedText NETWORK_SENDMODE_SendGroupInviteInfo = "SendGroupInviteInfo";
inline constexpr FixedText NETWORK_SENDMODE_CheckAndUpdateUser = "CheckAndUpdateUser";
inline constexpr FixedText NETWORK_SENDMODE_SaveUserScore = "SaveUserScore";
inline constexpr FixedText NETWORK_SENDMODE_SaveToken = "SaveToken";
inline constexpr FixedText NETWORK_SENDMODE_GetPushOnOff = "GetPushOnOff";
inline constexpr FixedText NETWORK_SENDMODE_SetPushOnOff = "SetPushOnOff";
inline constexpr FixedText NETWORK_SENDMODE_SaveLog = "SaveLog";
inline constexpr FixedText NETWORK_SENDMODE_SaveChargeDataTest = "SaveChargeDataTest";
inline constexpr FixedText NETWORK_SENDMODE_SaveChargeData = "SaveChargeData";
// From here to the end of the list the name and the text differ: PVPRecommendList sends
// "RecommendList" and PVPWorldRank sends "RankListAll". Search for the text, not the constant's
// name, when matching a recorded request to the code.
inline constexpr FixedText NETWORK_SENDMODE_PVPRecommendList = "RecommendList";
inline constexpr FixedText NETWORK_SENDMODE_PVPFriendList = "FriendsList";
inline constexpr FixedText NETWORK_SENDMODE_PVPFriendSearchList = "SearchFriends";
inline constexpr FixedText NETWORK_SENDMODE_PVPFriendAdd = "AddFriends";
inline constexpr FixedText NETWORK_SENDMODE_PVPFriendRemove = "RemoveFriends";
inline constexpr FixedText NETWORK_SENDMODE_PVPSaveResult = "SaveBattleResult";
inline constexpr FixedText NETWORK_SENDMODE_PVPWorldRank = "RankListAll";
inline constexpr FixedText NETWORK_SENDMODE_PVPFriendRank = "RankListFriends";
inline constexpr FixedText NETWORK_SENDMODE_PVPHistory = "BattleHistory";
inline constexpr FixedText NETWORK_SENDMODE_PVPPopup = "PopupHistory";
inline constexpr FixedText NETWORK_SENDMODE_PVPFriendAddPopup = "PopupFriendAdd";

// Kinds of save-data read.
inline constexpr int SENDMODE_ReadUserData = 0;
inline constexpr int SENDMODE_ReadUserDataExp = 1;

// What a request reports to its caller.
inline constexpr int NETWORK_RESULTCODE_OK = 1;
// Success is 1 and the failures are other nonzero numbers, so a result must be compared with
// NETWORK_RESULTCODE_OK; testing it as true or false would take 101 for success.
inline constexpr int NETWORK_RESULTCODE_Error_Network = 101;
inline constexpr int NETWORK_RESULTCODE_Error_CheckSum = 111;
inline constexpr int NETWORK_RESULTCODE_Error_UserData = 121;
inline constexpr int NETWORK_RESULTCODE_Error_BalanceData = 122;
inline constexpr int NETWORK_RESULTCODE_Error_TimeSync = 131;
inline constexpr int NETWORK_RESULTCODE_Error_Result_False = 142;
inline constexpr int NETWORK_RESULTCODE_Error_Result_Extend = 143;
inline constexpr int NETWORK_RESULTCODE_Error_Result_Data = 144;
inline constexpr int NETWORK_RESULTCODE_Error_UserSequence = 145;
/// The error text with which the server refuses a save's sequence number.
inline constexpr FixedText NETWORK_RESULTCODE_Error_UserSequence_Message = "UPDATE_SEQUENCE_ERROR";
// A numbering apart from the results above: 11 and 21 match no result code, so a result has to be
// translated before it serves as an alert code.
inline constexpr int ALLERTCODE_NetworkError = 11;
inline constexpr int ALLERTCODE_DataError = 21;

// Answers of the messaging platform.
inline constexpr int KAKAO_RESPONSE_CODE_Sucess = 0;
// Failures come with both signs, such as -1 here and 4000, 8, 10 and 6 further on, so a test for a
// negative number misses some. Compare with KAKAO_RESPONSE_CODE_Sucess, which is 0, unlike the 1
// that marks success for a request.
inline constexpr int KAKAO_RESPONSE_CODE_Error = -1;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Network = 4000;
inline constexpr int KAKAO_RESPONSE_CODE_Error_NotSupported_In_Guest_Mode = 8;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Success_Not_Verified = 10;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Under_Maintenance = -9798;
inline constexpr int KAKAO_RESPONSE_CODE_Error_NotEffective_AccessToken = -1000;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Common = -500;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Lower_Age_Limit = -451;
inline constexpr int KAKAO_RESPONSE_CODE_Error_NotEffective_RefreshToken = -400;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Invalid_Push_Token = -200;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Insufficient_Permission = -100;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Exceed_Invite_Chat_Limit = -31;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Exceed_Invite_1Day_Limit = -32;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Exceed_Invite_Message_Limit = -33;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Invite_Message_Blocked = -17;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Message_Block_User = -16;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Chat_Not_Found = -15;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Unsupported_Device = -14;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Unregisterd_User = -13;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Invalid_Request = -12;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Deactivated_User = -11;
inline constexpr int KAKAO_RESPONSE_CODE_Error_Not_Found = -10;
inline constexpr int KAKAO_RESPONSE_CODE_Error_CanNot_GetInfo_Certification = -41;
inline constexpr int KAKAO_RESPONSE_CODE_Error_CanNot_GetInfo_Kakao = 6;

// The messages that go with those answers. No screen shows them: the alerts take their texts from the table.
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Network =
    "네트워크 접속이 원활하지 않습니다.  잠시 후 재시도하거나 게임을 종료 후 다시 시작 바랍니다.";
// Except for KAKAO_POPUP_TEXT_UnRegister, each of these shares the ending of its response code's
// name, and the name is the only link between them here. Success and the general error -1 have no
// text.
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_NotSupported_In_Guest_Mode =
    "Guest Login 상태에서는 지원하지 않는 기능입니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Success_Not_Verified =
    "계정 연결에는 성공하였으나 해당 사용자의 카카오계정은 아직 이메일 인증을 받지 않았습니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Under_Maintenance =
    "인증서버가 점검중입니다. 잠시 후 재시도하거나 게임을 종료 후 다시 시작 바랍니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_NotEffective_AccessToken =
    "장시간 접속하지 않아 게임을 다시 시작합니다. 진행 중이던 게임의 정보는 저장되지 않습니다.";
// Four failures carry this same wording: this one, the refresh token, the push token and the
// invalid request. They are separate literals, so rewording one leaves the others as they are.
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Common = "네트워크 접속이 끊어졌습니다. 초기 화면으로 이동합니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Lower_Age_Limit = "해당 앱의 이용가능 연령에 미달하는 사용자입니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_NotEffective_RefreshToken =
    "네트워크 접속이 끊어졌습니다. 초기 화면으로 이동합니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Invalid_Push_Token =
    "네트워크 접속이 끊어졌습니다. 초기 화면으로 이동합니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Insufficient_Permission = "권한이 없습니다.";
// The limit of one invitation in 30 days for the same recipient is written into the sentence, as
// is the limit of 30 a day in the next text. A changed limit means editing the words.
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Exceed_Invite_Chat_Limit =
    "초대메시지를 보낼 수 없는 사용자입니다. 초대메시지는 같은 수신자에게는 30일에 1번만 보낼 수 있습니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Exceed_Invite_1Day_Limit = "1일 초대 횟수 30회를 초과하였습니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Exceed_Invite_Message_Limit = "더 이상 메시지를 보낼 수 없습니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Invite_Message_Blocked = "메시지 수신을 차단한 사용자입니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Message_Block_User = "메시지 수신을 차단한 사용자입니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Chat_Not_Found = "채팅방 정보를 찾을 수 없습니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Unsupported_Device = "메시지 수신을 차단한 사용자입니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Unregisterd_User = "등록되지 않은 사용자입니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Invalid_Request =
    "네트워크 접속이 끊어졌습니다. 초기 화면으로 이동합니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Deactivated_User = "탈퇴한 사용자입니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_Not_Found = "해당 사용자의 카카오 계정 정보를 찾을 수 없습니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_CanNot_GetInfo_Certification =
    "인증서버에서 정보를 불러올 수 없습니다. 초기화면으로 이동합니다.";
inline constexpr FixedText KAKAO_POPUP_TEXT_Error_CanNot_GetInfo_Kakao =
    "카카오 정보를 불러올 수 없습니다. 초기화면으로 이동합니다.";
// A confirmation question, not the answer to a code. It tells the player that leaving deletes game
// data, bought goods and purchase records for good, so the deletion has to wait for a yes.
inline constexpr FixedText KAKAO_POPUP_TEXT_UnRegister =
    "게임을 탈퇴하면 모든 게임 데이터와 구매한 상품, 구매 내역이 삭제되며 복구할 수 없습니다. 정말 탈퇴하시겠습니까?";
// On and Off refer to receiving: On asks whether the player wants the messages, Off whether to
// stop them.
inline constexpr FixedText SETTING_POPUP_TEXT_Block_Kakao_On = "카카오톡에서 보내는 메세지를 받겠습니까?";
inline constexpr FixedText SETTING_POPUP_TEXT_Block_Kakao_Off = "카카오톡에서 보내는 메세지를 받지 않겠습니까?";

}  // namespace corvallen::Constant
