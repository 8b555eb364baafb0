/*
 * Supplies the text colours of the screens as ready-made markup, fixed at compile time. Each tag
 * is a bracketed six-digit hex number, two digits each for red, green and blue. The entries are
 * named by where they are used, and many hold the same colour in a literal of their own, so
 * recolouring one place leaves the others as they are. The exception is the m_ name near the end,
 * which copies another entry.
 */
#pragma once

#include "foundation/fixed_text.h"

namespace corvallen::Constant {

// Label markup: a tag colours the text that follows it.
inline constexpr FixedText COLOR_RED = "[ff0000]";
inline constexpr FixedText COLOR_BLACK = "[000000]";
inline constexpr FixedText COLOR_BLUE = "[0000ff]";
inline constexpr FixedText COLOR_WHITE = "[ffffff]";
inline constexpr FixedText COLOR_GOLD = "[f0c96e]";
// The pair sets a warm tone against a greyish one: ff d0 a3 is 255, 208, 163, while ae b6 be below
// is 174, 182, 190.
inline constexpr FixedText COLOR_STAGESELECT_ACTIVE = "[ffd0a3]";
inline constexpr FixedText COLOR_STAGESELECT_INACTIVE = "[aeb6be]";
inline constexpr FixedText COLOR_MAIN_TOP_LABEL = "[fff6cc]";
// The store title, result title and settings option repeat this value in their own literals, so a
// new title colour has to be entered in each.
inline constexpr FixedText COLOR_MAIN_TITLE = "[182b57]";
inline constexpr FixedText COLOR_MAIN_NAME = "[ffffff]";
inline constexpr FixedText COLOR_MAIN_SHIP_DESCRIPTION = "[455069]";
inline constexpr FixedText COLOR_MAIN_SHIP_SPECIAL_DESCRIPTION = "[ae0000]";
inline constexpr FixedText COLOR_MAIN_SHIP_LEVEL = "[ffffff]";
inline constexpr FixedText COLOR_MAIN_SHIP_INFO = "[5a4646]";
inline constexpr FixedText COLOR_MAIN_SHIP_COST = "[fff6cc]";
inline constexpr FixedText COLOR_MAIN_BOT_LABEL = "[03004c]";
// Differs from the button colour fff2c1 in blue alone, dc (220) against c1 (193), so the two are
// easy to mix up.
inline constexpr FixedText COLOR_MAIN_SHIP_READY = "[fff2dc]";
inline constexpr FixedText COLOR_MAIN_SHIP_READY_OUTLINE = "[7d082f]";
inline constexpr FixedText COLOR_MAIN_SUBTITLE = "[c0fdff]";
// A separate colour from COLOR_MAIN_TOP_LABEL, slightly darker in each channel: ef e8 ca against
// ff f6 cc.
inline constexpr FixedText COLOR_MAIN_TOPLABEL2 = "[EFE8CA]";
inline constexpr FixedText COLOR_POPUP_TITLE = "[ede7d9]";
inline constexpr FixedText COLOR_POPUP_EXIT = "[000000]";
inline constexpr FixedText COLOR_POPUP_BUTTON = "[fff2c1]";
inline constexpr FixedText COLOR_POPUP_NICKNAME_TITLE = "[431111]";
inline constexpr FixedText COLOR_POPUP_NICKNAME_CONTENT = "[000000]";
inline constexpr FixedText COLOR_POPUP_NICKNAME_BUTTON = "[fff2c1]";
inline constexpr FixedText COLOR_STORE_TITLE = "[182b57]";
inline constexpr FixedText COLOR_STORE_TAP = "[fffbd4]";
inline constexpr FixedText COLOR_STORE_ITEMCOUNT = "[a1442d]";
inline constexpr FixedText COLOR_STORE_ITEMCOST = "[532a1f]";
inline constexpr FixedText COLOR_MAIL_TITLE = "[431111]";
inline constexpr FixedText COLOR_MAIL_INFO = "[000000]";
inline constexpr FixedText COLOR_MAIL_ITEMINFO = "[532a1f]";
inline constexpr FixedText COLOR_MAIL_RECEIVE = "[ac412f]";
inline constexpr FixedText COLOR_MAIL_RECEIVE_ALL = "[fff2c1]";
inline constexpr FixedText COLOR_CONTINUE_TITLE = "[ffffff]";
inline constexpr FixedText COLOR_CONTINUE_DESCRIPTION = "[ffffff]";
inline constexpr FixedText COLOR_CONTINUE_REVIVE = "[ffa200]";
// The same colour as COLOR_CONTINUE_REVIVE, since hex digits mean the same in either case. As text
// the two differ, so a plain string comparison would not match them.
inline constexpr FixedText COLOR_CONTINUE_REVIVE_OUTLINE = "[FFA200]";
inline constexpr FixedText COLOR_CONTINUE_GOLD_LABEL = "[FFA200]";
inline constexpr FixedText COLOR_CONTINUE_GOLD_AMOUNT = "[FFF2C1]";
inline constexpr FixedText COLOR_CONTINUE_BUTTON = "[FFF2C1]";
inline constexpr FixedText COLOR_RESULT_TITLE = "[182B57]";
inline constexpr FixedText COLOR_RESULT_REWARD = "[455069]";
inline constexpr FixedText COLOR_RESULT_REWARD_AMOUNT = "[B33C37]";
inline constexpr FixedText COLOR_RESULT_SCORE_TITLE = "[FFFFFF]";
inline constexpr FixedText COLOR_RESULT_SCORE_AMOUNT = "[FFFFFF]";
inline constexpr FixedText COLOR_RESULT_BUTTON = "[FFF2C1]";
// Not to be confused with the two COLOR_PVP_RESULT_DESCRIPTION entries further down, which split
// the colour by win and lose.
inline constexpr FixedText COLOR_PVPRESULT_DESCRIPTION = "[FFF2C1]";
inline constexpr FixedText COLOR_SETTING_TITLE = "[431111]";
inline constexpr FixedText COLOR_SETTING_OPTION = "[182B57]";
inline constexpr FixedText COLOR_SETTING_QNA = "[51699E]";
inline constexpr FixedText COLOR_RANKING_TITLE = "[431111]";
inline constexpr FixedText COLOR_RANKING_RANKNUMB = "[3C0101]";
inline constexpr FixedText COLOR_RANKING_INFOLABEL = "[3C0101]";
inline constexpr FixedText COLOR_ATTEND_TITLE = "[431111]";
// Equal in colour to COLOR_RED but not tied to it; a change there does not reach this label.
inline constexpr FixedText COLOR_ATTEND_DAYNUMBLABEL = "[FF0000]";
inline constexpr FixedText COLOR_ATTEND_DAYLABEL = "[3C0101]";
inline constexpr FixedText COLOR_ATTEND_ITEMNAMELABEL = "[3C0101]";
inline constexpr FixedText COLOR_READY_TITLE = "[431111]";
inline constexpr FixedText COLOR_READY_ITEMNAME = "[FFFFFF]";
inline constexpr FixedText COLOR_READY_ITEMDESCRIPTION = "[455069]";
inline constexpr FixedText COLOR_READY_ITEMAMOUNTOUTLINE = "[671c13]";
inline constexpr FixedText COLOR_SUBSHIP_TITLE = "[ffffff]";
inline constexpr FixedText COLOR_SUBSHIP_TAP = "[fffada]";
inline constexpr FixedText COLOR_SUBSHIP_SUBTITLE = "[ffffff]";
inline constexpr FixedText COLOR_SUBSHIP_GACHABUTTON = "[431111]";
inline constexpr FixedText COLOR_SUBSHIP_SHIPNAME = "[431111]";
// Light text for this state and dark for the next: ff f2 c1 is 255, 242, 193, and 43 11 11 is 67,
// 17, 17.
inline constexpr FixedText COLOR_SUBSHIP_SELECT = "[fff2c1]";
inline constexpr FixedText COLOR_SUBSHIP_SELECTED = "[431111]";
inline constexpr FixedText COLOR_SUBSHIP_UPGRADE_TITLE = "[431111]";
inline constexpr FixedText COLOR_SUBSHIP_UPGRADE_NAME = "[ffffff]";
inline constexpr FixedText COLOR_SUBSHIP_UPGRADE_LEVEL = "[ffffff]";
inline constexpr FixedText COLOR_SUBSHIP_UPGRADE_DESCRIPTION = "[455069]";
// Must stay above the m_ name that is initialised from it; a change here carries over to that
// name.
inline constexpr FixedText COLOR_SUBSHIP_UPGRADE_SPECIALDESCRIPTION = "[ae0000]";
/// The name the escort's details popup knows it by.
inline constexpr FixedText m_COLOR_SUBSHIP_UPGRADE_SPECIALDESCRIPTION = COLOR_SUBSHIP_UPGRADE_SPECIALDESCRIPTION;
// Win leans to red (255, 210, 199) and lose to blue (199, 246, 255).
inline constexpr FixedText COLOR_PVP_RESULT_DESCRIPTION_WIN = "[ffd2c7]";
inline constexpr FixedText COLOR_PVP_RESULT_DESCRIPTION_LOSE = "[c7f6ff]";
inline constexpr FixedText COLOR_PVP_ATTACK_ALERT_DESCRIPTION = "[8A3324]";

}  // namespace corvallen::Constant
