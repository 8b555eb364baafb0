/*
 * Keeps the settings that belong to the device, reads inbox notices out of server answers, and
 * compares program versions. Flags and notice numbers are stored as texts, and the setup methods
 * fill in a default only where the stored text is empty, so earlier choices survive a restart.
 * Sound and vibration also have a copy in memory, which their setters change together with the
 * stored one. Rewards from answers wait in a queue until a caller takes them out one at a time.
 */
#include <algorithm>

#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "engine/text/strings.h"
#include "foundation/constant.h"
#include "online/player/saturating.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

// The keys are spelt as players' devices hold them.
constexpr const char* kNoticeKey = "NoticeNubmer";
constexpr const char* kEventKey = "EventNubmer";
constexpr const char* kLanguageKey = "LangueCode";
constexpr const char* kTutorialKey = "TutorialState";
constexpr const char* kTutorialSkipKey = "TutorialSkipState";
constexpr const char* kFriendCheckKey = "FriendMessageCheckTime";
constexpr const char* kVibrateKey = "Vibrate";

// Only the exact text "True" counts as on; an empty text or another spelling reads as off.
bool StoredFlag(const char* key) {
    return Prefs::GetString(key) == "True";
}

void StoreFlag(const char* key, bool on) {
    Prefs::SetString(key, on ? "True" : "False");
}

void StoreIfEmpty(const char* key, std::string_view text) {
    if (Prefs::GetString(key).empty()) Prefs::SetString(key, text);
}

/// The number that each part begins with. Zeros at the end are dropped, so that 1.8 equals 1.8.0.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& part : Split(Trim(version), '.')) {
        // The entry is added before any digit is read, so a part that does not begin with a digit
        // counts as 0: "1.x.3" gives 1, 0, 3, and "8b2" gives 8.
        int& number = numbers.emplace_back();
        for (const char digit : part.substr(0, part.find_first_not_of("0123456789"))) {
            // The product is formed in 64 bits, so a long run of digits cannot wrap an int before
            // the sum is capped.
            number = SaturatingAdd(number * std::int64_t{10}, digit - '0');
        }
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

// Vibration is not read here; `InitializeSetVibrate` does that.
void UserDataManager::Initialize() {
    InitializeSetNoticeNumberInfo();
    InitializeSetEventNumberInfo();
    InitializeSetLangueCode();
}

bool UserDataManager::SoundFlag() const {
    // The first read stores "on", so a device without the setting starts with sound.
    if (!Prefs::HasKey(Constant::PLAYER_PREF_SOUND)) Prefs::SetInt(Constant::PLAYER_PREF_SOUND, Constant::INT_True);
    // Both copies must be on. The one in memory starts as true, so after a restart the device's
    // value decides until `SetSoundFlag` is called, which loading a save document also does.
    return m_SoundFlag && Prefs::GetInt(Constant::PLAYER_PREF_SOUND) == Constant::INT_True;
}

void UserDataManager::SetSoundFlag(bool on) {
    Prefs::SetInt(Constant::PLAYER_PREF_SOUND, on ? Constant::INT_True : Constant::INT_False);
    m_SoundFlag = on;
}

void UserDataManager::InitializeSetNoticeNumberInfo() {
    StoreIfEmpty(kNoticeKey, "0");
}

void UserDataManager::SaveNoticeNumberInfo(std::string_view number) {
    Prefs::SetString(kNoticeKey, number);
}

bool UserDataManager::CompareNoticeNumberInfo(std::string_view number) const {
    return Prefs::GetString(kNoticeKey) == number;
}

void UserDataManager::InitializeSetEventNumberInfo() {
    StoreIfEmpty(kEventKey, "0");
}

void UserDataManager::SaveEventNumberInfo(std::string_view number) {
    Prefs::SetString(kEventKey, number);
}

bool UserDataManager::CompareEventNumberInfo(std::string_view number) const {
    return Prefs::GetString(kEventKey) == number;
}

void UserDataManager::SaveLangueCode(std::string_view code) {
    Prefs::SetString(kLanguageKey, code);
    LanguageCode = code;
}

bool UserDataManager::GetTutorialState() const {
    return StoredFlag(kTutorialKey);
}

void UserDataManager::SetTutorlalState(bool done) {
    StoreFlag(kTutorialKey, done);
}

bool UserDataManager::GetTutorialSkipState() const {
    return StoredFlag(kTutorialSkipKey);
}

void UserDataManager::SetTutorialSkipState(bool skipped) {
    StoreFlag(kTutorialSkipKey, skipped);
}

void UserDataManager::SaveFriendMessageCheckTime() {
    // Stamped with the server's clock, so compare it with `GetSyncServerTime` and not with the
    // device's time.
    Prefs::SetInt(kFriendCheckKey, GetSyncServerTime());
}

int UserDataManager::GetFriendMessageCheckTime() const {
    return Prefs::GetInt(kFriendCheckKey);
}

void UserDataManager::InitializeSetVibrate() {
    // The default has to be stored before the read below, which would take an empty text as off.
    StoreIfEmpty(kVibrateKey, "True");
    VibrateFlag = StoredFlag(kVibrateKey);
}

void UserDataManager::SaveVibrate(bool on) {
    StoreFlag(kVibrateKey, on);
    VibrateFlag = on;
}

void UserDataManager::Vibrate() const {
    if (VibrateFlag) Device::Vibrate();
}

void UserDataManager::SetMessageCount(std::string_view extension) {
    if (const auto count = Json::ParseOrNull(extension)["MessageCount"].ToInt()) InboxMessageCount = *count;
}

void UserDataManager::SetMessageNewCount(std::string_view extension) {
    if (const auto count = Json::ParseOrNull(extension)["MessageNewCount"].ToInt()) InboxMessageCountNew = *count;
}

void UserDataManager::SetChocolateRewardMessageQueue(std::string_view extension) {
    const Json json = Json::ParseOrNull(extension);
    // Rewards go behind those still waiting, so they are handed out in order of arrival. The same
    // answer taken twice queues its rewards twice.
    for (const Json& reward : json["Reward"].Items()) {
        _chocolateRewardMessageQueue.push_back({reward["chocolate_num"].AsInt(), reward["reward_message"].AsText()});
    }
}

RewardChocolateData UserDataManager::GetChocolateRewardMessageQueue() {
    if (_chocolateRewardMessageQueue.empty()) return {};
    // Taken out before the pop, which destroys the front record.
    RewardChocolateData oldest = std::move(_chocolateRewardMessageQueue.front());
    _chocolateRewardMessageQueue.pop_front();
    return oldest;
}

// By the numbers, not as texts: in text order "1.8.4" would sort after "1.10.0", and a game that old would never be
// asked to update once a part of the version reaches two digits.
bool UserDataManager::CheckAppVersionInfo(std::string_view appVersion) {
    // The lists compare part by part from the left: 1.10.0 becomes {1, 10} and beats {1, 8, 4}
    // because 10 is more than 8. An empty version text gives an empty list, which every version
    // satisfies.
    return VersionNumbers(Constant::AppVersionInfo) >= VersionNumbers(appVersion);
}

}  // namespace corvallen
