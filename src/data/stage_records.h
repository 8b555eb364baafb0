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
    int Index() const { return m_Index; }
    void Index(int value) { m_Index = value; }
    /// 1 closes the stage whatever the player's progress.
    int Locked() const { return m_Locked; }
    void Locked(int value) { m_Locked = value; }
    int WinCoinGetAmount() const { return m_WinCoinGetAmount; }
    void WinCoinGetAmount(int value) { m_WinCoinGetAmount = value; }
    int LoseCoinGetAmount() const { return m_LoseCoinGetAmount; }
    void LoseCoinGetAmount(int value) { m_LoseCoinGetAmount = value; }
    std::string StageName;
    int BackgroundType() const { return m_BackgroundType; }
    void BackgroundType(int value) { m_BackgroundType = value; }
    int ClearType() const { return m_ClearType; }
    void ClearType(int value) { m_ClearType = value; }
    std::vector<int> SpawnShipIndexList;
    std::vector<float> SpawnShipRatioList;
    /// While fewer enemies than this are afloat outside the waves, one comes in every step.
    int SpawnShipMinNumb() const { return m_SpawnShipMinNumb; }
    void SpawnShipMinNumb(int value) { m_SpawnShipMinNumb = value; }
    /// No weighted spawn while this many are afloat outside the waves.
    int SpawnShipMaxNumb() const { return m_SpawnShipMaxNumb; }
    void SpawnShipMaxNumb(int value) { m_SpawnShipMaxNumb = value; }
    float SpawnTimer() const { return m_SpawnTimer; }
    void SpawnTimer(float value) { m_SpawnTimer = value; }
    std::vector<int> WaveIndexList;
    /// Seconds before each wave.
    float WaveRestTime() const { return m_WaveRestTime; }
    void WaveRestTime(float value) { m_WaveRestTime = value; }
    std::vector<int> m_ItemShipIndexList;
    std::vector<float> m_ItemShipRatioList;
    /// Percent a second while none is afloat.
    float ItemShipSpawnRatio() const { return m_ItemShipSpawnRatio; }
    void ItemShipSpawnRatio(float value) { m_ItemShipSpawnRatio = value; }
    int ItemShipMaxSpawnNumb() const { return m_ItemShipMaxSpawnNumb; }
    void ItemShipMaxSpawnNumb(int value) { m_ItemShipMaxSpawnNumb = value; }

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
    int Index() const { return m_Index; }
    void Index(int value) { m_Index = value; }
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
    int Index() const { return m_Index; }
    void Index(int value) { m_Index = value; }
    int EnemyType() const { return m_EnemyType; }
    void EnemyType(int value) { m_EnemyType = value; }
    /// The drop table; 0 drops nothing.
    int ItemSpawnIndex() const { return m_ItemSpawnIndex; }
    void ItemSpawnIndex(int value) { m_ItemSpawnIndex = value; }
    float MoveSpeed() const { return m_MoveSpeed; }
    void MoveSpeed(float value) { m_MoveSpeed = value; }
    float MoveForce() const { return m_MoveForce; }
    void MoveForce(float value) { m_MoveForce = value; }
    float RotationSpeed() const { return m_RotationSpeed; }
    void RotationSpeed(float value) { m_RotationSpeed = value; }
    float RotationForce() const { return m_RotationForce; }
    void RotationForce(float value) { m_RotationForce = value; }
    int Health() const { return m_Health; }
    void Health(int value) { m_Health = value; }
    /// Gained per second; the enemy attacks at SpecialGaugeMax.
    float SpecialGaugeSpeed() const { return m_SpecialGaugeSpeed; }
    void SpecialGaugeSpeed(float value) { m_SpecialGaugeSpeed = value; }
    float SpecialGaugeMax() const { return m_SpecialGaugeMax; }
    void SpecialGaugeMax(float value) { m_SpecialGaugeMax = value; }
    /// Damage, or the amount healed.
    float SpecialEffectValue() const { return m_SpecialEffectValue; }
    void SpecialEffectValue(float value) { m_SpecialEffectValue = value; }
    /// Bullet speed, reach or push, by kind.
    float SpecialEffectValue2() const { return m_SpecialEffectValue2; }
    void SpecialEffectValue2(float value) { m_SpecialEffectValue2 = value; }
    /// Push.
    float SpecialEffectValue3() const { return m_SpecialEffectValue3; }
    void SpecialEffectValue3(float value) { m_SpecialEffectValue3 = value; }
    /// Dealt to a ship that runs into it.
    float PlayerCrashDamage() const { return m_PlayerCrashDamage; }
    void PlayerCrashDamage(float value) { m_PlayerCrashDamage = value; }
    /// Taken when it runs into another enemy.
    float SelfCrashDamage() const { return m_SelfCrashDamage; }
    void SelfCrashDamage(float value) { m_SelfCrashDamage = value; }
    /// Divides the spin that hits give it.
    float Weight() const { return m_Weight; }
    void Weight(float value) { m_Weight = value; }
    int Score() const { return m_Score; }
    void Score(int value) { m_Score = value; }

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
    int Index() const { return m_Index; }
    void Index(int value) { m_Index = value; }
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
    int Index() const { return m_Index; }
    void Index(int value) { m_Index = value; }
    /// A StageItemImageType.
    int ImageIndex() const { return m_ImageIndex; }
    void ImageIndex(int value) { m_ImageIndex = value; }
    /// A StageItemType.
    int EffectType() const { return m_EffectType; }
    void EffectType(int value) { m_EffectType = value; }
    /// A GameShipBuffRemainType.
    int DurationType() const { return m_DurationType; }
    void DurationType(int value) { m_DurationType = value; }
    /// The buff's first value, or the gold gained.
    float Value1() const { return m_Value1; }
    void Value1(float value) { m_Value1 = value; }
    float Value2() const { return m_Value2; }
    void Value2(float value) { m_Value2 = value; }
    float Value3() const { return m_Value3; }
    void Value3(float value) { m_Value3 = value; }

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
