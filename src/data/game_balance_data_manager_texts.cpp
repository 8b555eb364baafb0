/*
 * Turns balance rows into what the screens show: texts in a chosen language, reward captions and
 * picture names. The text getters find a row by number and let Column pick the language, while the
 * picture getters work from their arguments alone and touch no table. Random messages depend on
 * rows being numbered from 1. Reward codes without a caption or picture give an empty string.
 */
#include <fmt/format.h>

#include "data/game_balance_data_manager.h"
#include "data/keyed_rows.h"
#include "engine/core/random.h"
#include "foundation/constant_codes.h"
#include "foundation/text/text_manager.h"

namespace corvallen {
namespace {

// Crystals and gold have texts of their own: ids 96 and 97 are the escort list's "Deploy" and "Deployed" captions, and
// a reward labelled with them would read as nonsense. Torpedoes keep 98, which nothing else uses.
constexpr int kTextCrystals = 2636;
constexpr int kTextGold = 2637;
constexpr int kTextTorpedoes = 98;

// Reward codes handled here beside the item codes in Constant. Battle items take the whole block
// from 1000 to 1999, both ends included.
constexpr int kPresentLuckyTicket = 4;
constexpr int kPresentFirstBattleItem = 1000;
constexpr int kPresentLastBattleItem = 1999;

constexpr int kAchievementBossClear = 1;

/// The pick is by number, not by place, so a gap in the numbers can give a row of defaults.
template <class Row>
Row AnyNumbered(const std::vector<Row>& rows) {
    // Rows are numbered from 1 while the draw starts at 0, hence the + 1: a draw of 0 asks for row
    // number 1.
    return FindRow(rows, &Row::IndexNumber, Random::Range(0, static_cast<int>(rows.size())) + 1);
}

/// These submarines have side bullets, and reuse their bullets' pictures at high levels.
bool HasSideBullets(int submarine) {
    return submarine == 2 || submarine == 4;
}

std::string BulletName(int submarine, int picture) {
    return fmt::format("Bullet_{}_{}", submarine, picture);
}

}  // namespace

RowText GameBalanceDataManager::GetGameCharacterName(int indexNumber, std::string_view languageCode) const {
    return GetGameCharacterInfoMessage(indexNumber).GameCharacterName.Column(languageCode);
}

RowText GameBalanceDataManager::GetGameCharacterMessage(int indexNumber, std::string_view languageCode) const {
    return GetGameCharacterInfoMessage(indexNumber).GameCharacterMessage.Column(languageCode);
}

RowText GameBalanceDataManager::GetGameCharacterSpecialMessage(int indexNumber, std::string_view languageCode) const {
    // The special message exists in Korean only. Filling all six language columns with it lets
    // Column treat the code as usual and still give the Korean text for each supported language.
    const RowText korean = GetGameCharacterInfoMessage(indexNumber).GameCharacterSpecialMessageKo;
    return LocalizedText{korean, korean, korean, korean, korean, korean}.Column(languageCode);
}

std::optional<std::string> GameBalanceDataManager::GetGameItemName(int itemType, std::string_view languageCode) const {
    return GetGameItemMessage(itemType).GameItemName.Column(languageCode);
}

std::optional<std::string> GameBalanceDataManager::GetGameItemMessage(int itemType,
                                                                      std::string_view languageCode) const {
    return GetGameItemMessage(itemType).GameItemMessage.Column(languageCode);
}

std::optional<std::string> GameBalanceDataManager::GetGameSubmarineName(int indexNumber,
                                                                        std::string_view languageCode) const {
    const auto row =
        FindRow(_gameSubmarineInfoMessageDataList, &GameSubmarineInfoMessageData::IndexNumber, indexNumber);
    return row.GameSubmarineName.Column(languageCode);
}

std::optional<std::string> GameBalanceDataManager::GetGameSubmarineMessage(int indexNumber,
                                                                           std::string_view languageCode) const {
    const auto row =
        FindRow(_gameSubmarineInfoMessageDataList, &GameSubmarineInfoMessageData::IndexNumber, indexNumber);
    return row.GameSubmarineMessage.Column(languageCode);
}

std::string GameBalanceDataManager::GetAchievementInfoMessage(int index) const {
    const AchievementInfoData achievement = GetAchievementInfoData(index);
    const AchievementInfoMessageData message = FindRow(
        _achievementInfoMessageDataList, &AchievementInfoMessageData::MissionType, achievement.MissionType.Get());
    // Only boss clear achievements get their text here; other mission types return an empty
    // string, whatever message was found.
    if (achievement.MissionType != kAchievementBossClear) return {};
    return TextManager::GetReplaceString(message.Message, std::to_string(achievement.RequireNumber.Get()));
}

std::optional<std::string> GameBalanceDataManager::GetRandomGameEndMessage(std::string_view languageCode) const {
    return AnyNumbered(_gameEndMessageDataList).GameEndMessage.Column(languageCode);
}

std::optional<std::string> GameBalanceDataManager::GetRandomGameTipInfoMessage(std::string_view languageCode) const {
    return AnyNumbered(_gameTipInfoMessageDataList).GameTipMessage.Column(languageCode);
}

std::string GameBalanceDataManager::GetItemImageName(int itemtype) {
    switch (itemtype) {
        case Constant::ITEM_CODE_Torpedo: return "pop_img_missile3";
        case Constant::ITEM_CODE_Gold: return "pop_img_gold2";
        case Constant::ITEM_CODE_Crystal: return "pop_img_crystal2";
        case kPresentLuckyTicket: return "lucky_luckyticket";
    }
    // Checked after the switch, so the codes named there keep their own pictures. Code 1005 gives
    // shop_img_item5, and 1000 gives shop_img_item0.
    if (itemtype < kPresentFirstBattleItem || itemtype > kPresentLastBattleItem) return {};
    return fmt::format("shop_img_item{}", itemtype - kPresentFirstBattleItem);
}

// Joins a caption and the amount, so 50 ends in " +50". Codes outside the three cases, the lucky
// ticket among them, give an empty string even where GetItemImageName has a picture.
std::string GameBalanceDataManager::GetItemAmount(int itemtype, int amount) {
    const auto named = [amount](int text) { return fmt::format("{} +{}", Text(text), amount); };
    switch (itemtype) {
        case Constant::ITEM_CODE_Torpedo: return named(kTextTorpedoes);
        case Constant::ITEM_CODE_Gold: return named(kTextGold);
        case Constant::ITEM_CODE_Crystal: return named(kTextCrystals);
        default: return {};
    }
}

std::string GameBalanceDataManager::GetMainBulletName(int submarine, int level) {
    // Above level 20, submarines 2 and 4 cycle through pictures 16 to 20: level 21 gives 16, level
    // 25 gives 20 and level 26 starts again at 16. Other submarines use the level itself as the
    // picture number.
    return BulletName(submarine, HasSideBullets(submarine) && level > 20 ? (level - 21) % 5 + 16 : level);
}

std::string GameBalanceDataManager::GetSubBulletName(int submarine, int level) {
    // Bullet_0_1 stands in where there is no side bullet to show: other submarines, and any level
    // past 30.
    if (!HasSideBullets(submarine) || level > 30) return BulletName(0, 1);
    // Each block of five levels maps to five pictures in a row. Up to level 20 these are 1 to 5,
    // so level 7 gives 1 + 6 % 5 = 2. Levels 21 to 25 give 6 to 10, and 26 to 30 give 26 to 30.
    // Levels count from 1.
    const int firstOfFive = level <= 20 ? 1 : level <= 25 ? 6 : 26;
    return BulletName(submarine, firstOfFive + (level - 1) % 5);
}

}  // namespace corvallen
