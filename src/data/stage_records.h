#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"
#include "foundation/scrambled.h"

namespace corvallen {

/// A numbered stage: its waves in play order, the enemies that keep coming beside them, and its item ships. A ratio
/// list holds the relative weights of its index list, entry for entry.
struct StageData {
    Scrambled<int> Index;
    Scrambled<int> Locked;  // 1 closes the stage whatever the player's progress.
    Scrambled<int> WinCoinGetAmount;
    Scrambled<int> LoseCoinGetAmount;
    std::string StageName;
    Scrambled<int> BackgroundType;
    Scrambled<int> ClearType;
    std::vector<int> SpawnShipIndexList;
    std::vector<float> SpawnShipRatioList;
    Scrambled<int> SpawnShipMinNumb;  // Below this many enemies outside the wave, one comes at once.
    Scrambled<int> SpawnShipMaxNumb;  // Below this many, one comes every SpawnTimer seconds.
    Scrambled<float> SpawnTimer;
    std::vector<int> WaveIndexList;
    Scrambled<float> WaveRestTime;  // Seconds before each wave.
    std::vector<int> m_ItemShipIndexList;
    std::vector<float> m_ItemShipRatioList;
    Scrambled<float> ItemShipSpawnRatio;  // Percent a second while none is afloat.
    Scrambled<int> ItemShipMaxSpawnNumb;

    CORVALLEN_RECORD(Index, Locked, WinCoinGetAmount, LoseCoinGetAmount, StageName, BackgroundType, ClearType,
                     SpawnShipIndexList, SpawnShipRatioList, SpawnShipMinNumb, SpawnShipMaxNumb, SpawnTimer,
                     WaveIndexList, WaveRestTime, m_ItemShipIndexList, m_ItemShipRatioList, ItemShipSpawnRatio,
                     ItemShipMaxSpawnNumb)
};

/// Enemies that appear together.
struct StageWaveData {
    Scrambled<int> Index;
    std::vector<int> EnemyIndexList;

    CORVALLEN_RECORD(Index, EnemyIndexList)
};

/// One kind of enemy at one strength.
struct StageEnemyData {
    Scrambled<int> Index;
    Scrambled<int> EnemyType;
    Scrambled<int> ItemSpawnIndex;  // The drop table; 0 drops nothing.
    Scrambled<float> MoveSpeed;
    Scrambled<float> MoveForce;
    Scrambled<float> RotationSpeed;
    Scrambled<float> RotationForce;
    Scrambled<int> Health;
    Scrambled<float> SpecialGaugeSpeed;  // Gained per second; the enemy attacks at SpecialGaugeMax.
    Scrambled<float> SpecialGaugeMax;
    Scrambled<float> SpecialEffectValue;   // Damage, or the amount healed.
    Scrambled<float> SpecialEffectValue2;  // Bullet speed, reach or push, by kind.
    Scrambled<float> SpecialEffectValue3;  // Push.
    Scrambled<float> PlayerCrashDamage;    // Dealt to a ship that runs into it.
    Scrambled<float> SelfCrashDamage;      // Taken when it runs into another enemy.
    Scrambled<float> Weight;               // Divides the spin that hits give it.
    Scrambled<int> Score;

    CORVALLEN_RECORD(Index, EnemyType, ItemSpawnIndex, MoveSpeed, MoveForce, RotationSpeed, RotationForce, Health,
                     SpecialGaugeSpeed, SpecialGaugeMax, SpecialEffectValue, SpecialEffectValue2, SpecialEffectValue3,
                     PlayerCrashDamage, SelfCrashDamage, Weight, Score)
};

/// A drop table. The item 0 stands for no drop.
struct StageItemSpawnData {
    Scrambled<int> Index;
    std::vector<int> StageItemIndexList;
    std::vector<float> StageItemRatioList;

    CORVALLEN_RECORD(Index, StageItemIndexList, StageItemRatioList)
};

/// Something to pick up at sea.
struct StageItemData {
    Scrambled<int> Index;
    Scrambled<int> ImageIndex;    // A StageItemImageType.
    Scrambled<int> EffectType;    // A StageItemType.
    Scrambled<int> DurationType;  // A GameShipBuffRemainType.
    Scrambled<float> Value1;      // The buff's first value, or the gold gained.
    Scrambled<float> Value2;
    Scrambled<float> Value3;

    CORVALLEN_RECORD(Index, ImageIndex, EffectType, DurationType, Value1, Value2, Value3)
};

}  // namespace corvallen
