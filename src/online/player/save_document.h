#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/player/player_records.h"
#include "online/player/saturating.h"

namespace corvallen {

/// What the player-data manager and the save document hold alike, so that it passes between them in one assignment.
struct PlayerProgress {
    bool PushFlag = false;
    bool VibrateFlag = false;
    Scrambled<int> TorpedoCount;
    Scrambled<int> TorpedoRechargeNextTime;  // Server time.
    Scrambled<bool> TutorialFlagV119;        // The lobby's first-run tutorial is done.
    Scrambled<int> SubShipEquipAvailableSlotCount{1};
    Scrambled<int> LuckyCoupon;
    Scrambled<int> GamePlayCount;
    Scrambled<int> GameClearCount;
    Scrambled<int> MaxBossClear;
    Scrambled<int> ExperienceIndex;
    Scrambled<int> UserProfileBlock;
    Scrambled<int> UpdateSequence;  // The server refuses a save unless this has grown.

    /// That of the next save. It stops at the greatest int, which the server then refuses, rather than wrap round.
    int NextUpdateSequence() const { return SaturatingAdd(UpdateSequence, 1); }

    std::vector<AchievementData> _achievementDataList;
    std::vector<UserShipData> m_UserShipDataList;
    std::vector<UserSubShipData> m_UserSubShipDataList;
    std::vector<UserStageData> m_UserStageDataList;
    std::vector<GameCharacter> _characterList;
    std::vector<GameItem> _gameItemList;
    GameMissionData _gameMissionGrade1Data, _gameMissionGrade2Data, _gameMissionGrade3Data;

    // The server's own values, which the game only carries from a load to the next save.
    Scrambled<int> VersionInfo, UserLevel, GuestTorpedo, FriendMessageSent, InviteFriend_Num;
    Scrambled<int> UserBestDistance, UserBestScore, UserPlayCount, AllKillCount, BossKillCount, EnemyKillCount;
    Scrambled<int> Pet2Open, PetGachaLowGradeConsePicked, PetGachaOutcome1, PetGachaOutcome2, PetGachaOutcome3;
    Scrambled<int> TutorialRewarded;
    Scrambled<bool> TutorialChar, TutorialItem;
    Scrambled<float> UserPlayTime;
};

/// The save document: all that the server keeps of a player. It is always sent and read whole.
struct UserDataStruct : PlayerProgress {
    bool SoundFlag = false;
    std::optional<std::string> UserNickName;
    Scrambled<int> GameJewel;
    Scrambled<int> GameCoin;
    // Part of the format, but always written unset and never loaded.
    Scrambled<bool> TutorialFlag;
    Scrambled<int> FirstInAppPurchaseFlag;

    /// Nothing when the text is no such document. A list that is absent or null reads as a new player's.
    static std::optional<UserDataStruct> FromJson(std::string_view text);
    std::string ToJson() const;

    CORVALLEN_RECORD(SoundFlag, PushFlag, VibrateFlag, VersionInfo, UserNickName, TorpedoCount, TorpedoRechargeNextTime,
                     UserLevel, GameJewel, GameCoin, GuestTorpedo, TutorialFlagV119, TutorialFlag, TutorialChar,
                     TutorialItem, FirstInAppPurchaseFlag, SubShipEquipAvailableSlotCount, LuckyCoupon, GamePlayCount,
                     GameClearCount, FriendMessageSent, MaxBossClear, UserBestDistance, UserBestScore, UserPlayCount,
                     UserPlayTime, AllKillCount, BossKillCount, EnemyKillCount, ExperienceIndex, Pet2Open,
                     PetGachaLowGradeConsePicked, PetGachaOutcome1, PetGachaOutcome2, PetGachaOutcome3,
                     TutorialRewarded, UserProfileBlock, InviteFriend_Num, UpdateSequence, _achievementDataList,
                     m_UserShipDataList, m_UserSubShipDataList, m_UserStageDataList, _characterList, _gameItemList,
                     _gameMissionGrade1Data, _gameMissionGrade2Data, _gameMissionGrade3Data)
};

}  // namespace corvallen
