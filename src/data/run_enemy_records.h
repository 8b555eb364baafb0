#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "foundation/scrambled.h"

namespace corvallen {

/// The health of the three parts of the submarine run's boss.
struct BossEnemyBalance {
    Scrambled<int> BossEnemyFrontInitHealth;
    Scrambled<int> BossEnemyFrontWeightHealth;
    Scrambled<int> BossEnemyHeadInitHealth;
    Scrambled<int> BossEnemyHeadWeightHealth;
    Scrambled<int> BossEnemyLegInitHealth;
    Scrambled<int> BossEnemyLegWeightHealth;

    CORVALLEN_RECORD(BossEnemyFrontInitHealth, BossEnemyFrontWeightHealth, BossEnemyHeadInitHealth,
                     BossEnemyHeadWeightHealth, BossEnemyLegInitHealth, BossEnemyLegWeightHealth)
};

/// A lesser boss of the run.
struct MidBossEnemyBalance {
    Scrambled<int> IndexNumber;
    Scrambled<int> MidBossType;
    Scrambled<int> MidBossEnemyInitHealth;
    Scrambled<int> MidBossEnemyWeightHealth;
    Scrambled<int> MidBossEnemyAttackNumber;
    Scrambled<int> MidBossEnemyAttackCount;
    Scrambled<float> MidBossEnemyAttackGap;
    Scrambled<int> MidBossEnemyKillScore;
    std::string MidBossName;
    std::string MidBossDescription;

    CORVALLEN_RECORD(IndexNumber, MidBossType, MidBossEnemyInitHealth, MidBossEnemyWeightHealth,
                     MidBossEnemyAttackNumber, MidBossEnemyAttackCount, MidBossEnemyAttackGap, MidBossEnemyKillScore,
                     MidBossName, MidBossDescription)
};

/// A common enemy of the run.
struct EnemyObjectBalance {
    Scrambled<int> IndexNumber;
    Scrambled<float> EnemyInitHealth;
    Scrambled<float> EnemyIncreaceHealth;
    Scrambled<float> EnemyInitDamage;

    CORVALLEN_RECORD(IndexNumber, EnemyInitHealth, EnemyIncreaceHealth, EnemyInitDamage)
};

/// A stage of the run, as a row of sections. No table holds this record or the four below yet.
struct GameStage {
    Scrambled<int> GameStageIndex;
    std::optional<std::vector<int>>
        Sections;  // Absent, not empty, when the document leaves it out; so the lists below.

    CORVALLEN_RECORD(GameStageIndex, Sections)
};

/// A stretch of a run stage: which patterns and enemies it uses, and for how long.
struct GameStageSections {
    Scrambled<int> GameStageSectionIndex;
    Scrambled<int> EnemyPatternMapType;
    Scrambled<int> EnemySetGroupIndex;
    Scrambled<int> PatternLength;
    Scrambled<int> PatternLengthAdd;
    Scrambled<int> PatternMaxLength;
    Scrambled<float> PatternDelay;

    CORVALLEN_RECORD(GameStageSectionIndex, EnemyPatternMapType, EnemySetGroupIndex, PatternLength, PatternLengthAdd,
                     PatternMaxLength, PatternDelay)
};

/// A grid of enemy places, one byte value a cell.
struct EnemyPatternMap {
    Scrambled<int> AppearanceFactor;
    std::optional<std::vector<std::uint8_t>> Map;
    Scrambled<int> EnemyPatternMapType;
    Scrambled<int> EnemyPatternMapIndex;

    CORVALLEN_RECORD(AppearanceFactor, Map, EnemyPatternMapType, EnemyPatternMapIndex)
};

/// Enemy groups, and how many of each.
struct EnemySetGroup {
    Scrambled<int> EnemySetGroupIndex;
    std::optional<std::vector<int>> EnemyGroupIndexes;
    std::optional<std::vector<int>> EnemyGroupNumbers;

    CORVALLEN_RECORD(EnemySetGroupIndex, EnemyGroupIndexes, EnemyGroupNumbers)
};

/// Enemies that appear together in the run.
struct EnemyGroup {
    Scrambled<int> EnemyGroupIndex;
    std::optional<std::vector<int>> EnemyIndexes;

    CORVALLEN_RECORD(EnemyGroupIndex, EnemyIndexes)
};

}  // namespace corvallen
