#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"
#include "foundation/scrambled.h"

namespace corvallen {

/// A numbered stage: its waves in play order, the enemies that keep coming beside them, and its item ships. A ratio
/// list holds the relative weights of its index list, entry for entry. The numbers are properties over scrambled
/// fields, which read 0 until set; the texts and lists are plain.
class StageData {
public:
    CORVALLEN_SCRAMBLED_PROPERTY(int, Index, m_Index)
    /// 1 closes the stage whatever the player's progress.
    CORVALLEN_SCRAMBLED_PROPERTY(int, Locked, m_Locked)
    CORVALLEN_SCRAMBLED_PROPERTY(int, WinCoinGetAmount, m_WinCoinGetAmount)
    CORVALLEN_SCRAMBLED_PROPERTY(int, LoseCoinGetAmount, m_LoseCoinGetAmount)
    std::string StageName;
    CORVALLEN_SCRAMBLED_PROPERTY(int, BackgroundType, m_BackgroundType)
    CORVALLEN_SCRAMBLED_PROPERTY(int, ClearType, m_ClearType)
    std::vector<int> SpawnShipIndexList;
    std::vector<float> SpawnShipRatioList;
    /// While fewer enemies than this are afloat outside the waves, one comes in every step.
    CORVALLEN_SCRAMBLED_PROPERTY(int, SpawnShipMinNumb, m_SpawnShipMinNumb)
    /// No weighted spawn while this many are afloat outside the waves.
    CORVALLEN_SCRAMBLED_PROPERTY(int, SpawnShipMaxNumb, m_SpawnShipMaxNumb)
    CORVALLEN_SCRAMBLED_PROPERTY(float, SpawnTimer, m_SpawnTimer)
    std::vector<int> WaveIndexList;
    /// Seconds before each wave.
    CORVALLEN_SCRAMBLED_PROPERTY(float, WaveRestTime, m_WaveRestTime)
    std::vector<int> m_ItemShipIndexList;
    std::vector<float> m_ItemShipRatioList;
    /// Percent a second while none is afloat.
    CORVALLEN_SCRAMBLED_PROPERTY(float, ItemShipSpawnRatio, m_ItemShipSpawnRatio)
    CORVALLEN_SCRAMBLED_PROPERTY(int, ItemShipMaxSpawnNumb, m_ItemShipMaxSpawnNumb)

    void Members(auto& visit) {
        visit("Index", m_Index);
        visit("Locked", m_Locked);
        visit("WinCoinGetAmount", m_WinCoinGetAmount);
        visit("LoseCoinGetAmount", m_LoseCoinGetAmount);
        visit("StageName", StageName);
        visit("BackgroundType", m_BackgroundType);
        visit("ClearType", m_ClearType);
        visit("SpawnShipIndexList", SpawnShipIndexList);
        visit("SpawnShipRatioList", SpawnShipRatioList);
        visit("SpawnShipMinNumb", m_SpawnShipMinNumb);
        visit("SpawnShipMaxNumb", m_SpawnShipMaxNumb);
        visit("SpawnTimer", m_SpawnTimer);
        visit("WaveIndexList", WaveIndexList);
        visit("WaveRestTime", m_WaveRestTime);
        visit("m_ItemShipIndexList", m_ItemShipIndexList);
        visit("m_ItemShipRatioList", m_ItemShipRatioList);
        visit("ItemShipSpawnRatio", m_ItemShipSpawnRatio);
        visit("ItemShipMaxSpawnNumb", m_ItemShipMaxSpawnNumb);
    }

private:
    Scrambled<int> m_Index;
    Scrambled<int> m_Locked;
    Scrambled<int> m_WinCoinGetAmount;
    Scrambled<int> m_LoseCoinGetAmount;
    Scrambled<int> m_BackgroundType;
    Scrambled<int> m_ClearType;
    Scrambled<int> m_SpawnShipMinNumb;
    Scrambled<int> m_SpawnShipMaxNumb;
    Scrambled<float> m_SpawnTimer;
    Scrambled<float> m_WaveRestTime;
    Scrambled<float> m_ItemShipSpawnRatio;
    Scrambled<int> m_ItemShipMaxSpawnNumb;
};

/// Enemies that appear together.
class StageWaveData {
public:
    CORVALLEN_SCRAMBLED_PROPERTY(int, Index, m_Index)
    std::vector<int> EnemyIndexList;

    void Members(auto& visit) {
        visit("Index", m_Index);
        visit("EnemyIndexList", EnemyIndexList);
    }

private:
    Scrambled<int> m_Index;
};

/// One kind of enemy at one strength.
class StageEnemyData {
public:
    CORVALLEN_SCRAMBLED_PROPERTY(int, Index, m_Index)
    CORVALLEN_SCRAMBLED_PROPERTY(int, EnemyType, m_EnemyType)
    /// The drop table; 0 drops nothing.
    CORVALLEN_SCRAMBLED_PROPERTY(int, ItemSpawnIndex, m_ItemSpawnIndex)
    CORVALLEN_SCRAMBLED_PROPERTY(float, MoveSpeed, m_MoveSpeed)
    CORVALLEN_SCRAMBLED_PROPERTY(float, MoveForce, m_MoveForce)
    CORVALLEN_SCRAMBLED_PROPERTY(float, RotationSpeed, m_RotationSpeed)
    CORVALLEN_SCRAMBLED_PROPERTY(float, RotationForce, m_RotationForce)
    CORVALLEN_SCRAMBLED_PROPERTY(int, Health, m_Health)
    /// Gained per second; the enemy attacks at SpecialGaugeMax.
    CORVALLEN_SCRAMBLED_PROPERTY(float, SpecialGaugeSpeed, m_SpecialGaugeSpeed)
    CORVALLEN_SCRAMBLED_PROPERTY(float, SpecialGaugeMax, m_SpecialGaugeMax)
    /// Damage, or the amount healed.
    CORVALLEN_SCRAMBLED_PROPERTY(float, SpecialEffectValue, m_SpecialEffectValue)
    /// Bullet speed, reach or push, by kind.
    CORVALLEN_SCRAMBLED_PROPERTY(float, SpecialEffectValue2, m_SpecialEffectValue2)
    /// Push.
    CORVALLEN_SCRAMBLED_PROPERTY(float, SpecialEffectValue3, m_SpecialEffectValue3)
    /// Dealt to a ship that runs into it.
    CORVALLEN_SCRAMBLED_PROPERTY(float, PlayerCrashDamage, m_PlayerCrashDamage)
    /// Taken when it runs into another enemy.
    CORVALLEN_SCRAMBLED_PROPERTY(float, SelfCrashDamage, m_SelfCrashDamage)
    /// Divides the spin that hits give it.
    CORVALLEN_SCRAMBLED_PROPERTY(float, Weight, m_Weight)
    CORVALLEN_SCRAMBLED_PROPERTY(int, Score, m_Score)

    void Members(auto& visit) {
        visit("Index", m_Index);
        visit("EnemyType", m_EnemyType);
        visit("ItemSpawnIndex", m_ItemSpawnIndex);
        visit("MoveSpeed", m_MoveSpeed);
        visit("MoveForce", m_MoveForce);
        visit("RotationSpeed", m_RotationSpeed);
        visit("RotationForce", m_RotationForce);
        visit("Health", m_Health);
        visit("SpecialGaugeSpeed", m_SpecialGaugeSpeed);
        visit("SpecialGaugeMax", m_SpecialGaugeMax);
        visit("SpecialEffectValue", m_SpecialEffectValue);
        visit("SpecialEffectValue2", m_SpecialEffectValue2);
        visit("SpecialEffectValue3", m_SpecialEffectValue3);
        visit("PlayerCrashDamage", m_PlayerCrashDamage);
        visit("SelfCrashDamage", m_SelfCrashDamage);
        visit("Weight", m_Weight);
        visit("Score", m_Score);
    }

private:
    Scrambled<int> m_Index;
    Scrambled<int> m_EnemyType;
    Scrambled<int> m_ItemSpawnIndex;
    Scrambled<float> m_MoveSpeed;
    Scrambled<float> m_MoveForce;
    Scrambled<float> m_RotationSpeed;
    Scrambled<float> m_RotationForce;
    Scrambled<int> m_Health;
    Scrambled<float> m_SpecialGaugeSpeed;
    Scrambled<float> m_SpecialGaugeMax;
    Scrambled<float> m_SpecialEffectValue;
    Scrambled<float> m_SpecialEffectValue2;
    Scrambled<float> m_SpecialEffectValue3;
    Scrambled<float> m_PlayerCrashDamage;
    Scrambled<float> m_SelfCrashDamage;
    Scrambled<float> m_Weight;
    Scrambled<int> m_Score;
};

/// A drop table. The item 0 stands for no drop.
class StageItemSpawnData {
public:
    CORVALLEN_SCRAMBLED_PROPERTY(int, Index, m_Index)
    std::vector<int> StageItemIndexList;
    std::vector<float> StageItemRatioList;

    void Members(auto& visit) {
        visit("Index", m_Index);
        visit("StageItemIndexList", StageItemIndexList);
        visit("StageItemRatioList", StageItemRatioList);
    }

private:
    Scrambled<int> m_Index;
};

/// Something to pick up at sea.
class StageItemData {
public:
    CORVALLEN_SCRAMBLED_PROPERTY(int, Index, m_Index)
    /// A StageItemImageType.
    CORVALLEN_SCRAMBLED_PROPERTY(int, ImageIndex, m_ImageIndex)
    /// A StageItemType.
    CORVALLEN_SCRAMBLED_PROPERTY(int, EffectType, m_EffectType)
    /// A GameShipBuffRemainType.
    CORVALLEN_SCRAMBLED_PROPERTY(int, DurationType, m_DurationType)
    /// The buff's first value, or the gold gained.
    CORVALLEN_SCRAMBLED_PROPERTY(float, Value1, m_Value1)
    CORVALLEN_SCRAMBLED_PROPERTY(float, Value2, m_Value2)
    CORVALLEN_SCRAMBLED_PROPERTY(float, Value3, m_Value3)

    void Members(auto& visit) {
        visit("Index", m_Index);
        visit("ImageIndex", m_ImageIndex);
        visit("EffectType", m_EffectType);
        visit("DurationType", m_DurationType);
        visit("Value1", m_Value1);
        visit("Value2", m_Value2);
        visit("Value3", m_Value3);
    }

private:
    Scrambled<int> m_Index;
    Scrambled<int> m_ImageIndex;
    Scrambled<int> m_EffectType;
    Scrambled<int> m_DurationType;
    Scrambled<float> m_Value1;
    Scrambled<float> m_Value2;
    Scrambled<float> m_Value3;
};

}  // namespace corvallen
