#pragma once

#include "foundation/scrambled.h"

namespace corvallen {

class Submarine;

/// The numbers and flags of one battle: what the player brings into it, and what it yields.
struct BattleValues {
    // The characters, by what they do in a battle.
    static constexpr int kGunnerCharacter = 2;
    static constexpr int kInvincibleCharacter = 3;
    static constexpr int kDoubleGoldCharacter = 4;

    Scrambled<int> GameStage;
    Scrambled<int> CharacterNum;

    /// Each of these is good for one use in a battle.
    Scrambled<bool> HaveShoutItem, HaveSingijeon, HaveItemRevive, HaveInvincible;
    /// Used up when the battle starts.
    Scrambled<bool> HavePowerUpItem, HaveHealthUpItem;

    /// Seconds that the flagship may stay outside the arena, and how many of them are left.
    Scrambled<float> ReturnToBattleMaxTime, ReturnToBattleTimer;
    Scrambled<float> FeverModeMaxGauge, InTheGameFeverGauge;
    Scrambled<float> PVPRemainTimer{300};

    Scrambled<int> InTheGameGetScore;
    Scrambled<int> EnemyKillCount;
    /// Coins pay out as gold, gold bars as crystals.
    Scrambled<int> CoinItemGet, GoldItemGet;
    Scrambled<bool> GameClearFlag, PVPResultFlag;

    /// Keys of the submarine run that a battle never sets, and the energy that a hit costs at them: nothing reads
    /// these.
    Scrambled<int> SubmarineNum, SubmarineEnergyLevel;
    Scrambled<float> InitEnergyDecreaseByHit, EnergyDecreaseByHit;

    /// Levels of the submarine run's boss, which a battle sets to their first.
    Scrambled<int> BossLevel{1}, BossGroupLevel{1};

    // The submarine run's values, kept beside the battle's own. A battle copies the first group from the balance
    // and sets the character flags; it sets none of the others, and it reads none of them.
#define CORVALLEN_RUN_VALUE(type, name) Scrambled<type> name;
#include "battle/run_mode_values.inc"
#undef CORVALLEN_RUN_VALUE
    Scrambled<bool> HaveCharacterStartBooster, HaveCharacterMagnet, HaveCharacterRevive, HaveCharacterDoubleCoin;
    Scrambled<int> GameLevel, SubmarineLevel, SubmarineBulletLevel, Pet1Numb, Pet2Numb, Subweapon1Num, Subweapon2Num;
    Scrambled<float> BulletDelay, BulletPower;
    Scrambled<bool> HaveCharacterShield, HaveItemStartBooster, HaveItemShield, HaveItemLastBooster, HaveItemBrake,
        HaveSpecialLaser, HaveSpecialMissile, DeadEnabled;
    /// The run's submarine; a battle has none.
    Submarine* GameSubMarine = nullptr;
    float _specialAttackMaxGauge = 20;
    float SpecialAttackMaxGauge() const {
        return _specialAttackMaxGauge;
    }
    float _submarineSpeed = 1.1f;
    float _submarineSpeedMultiple = 1;
    float _submarineEntreeSpeed = 0.5f;
    float fltCutInShowTime = 0.7f;
    bool _isWorkingDropItem = true;

    /// For the battle's log: bullets that hit the flagship, and ships that it rammed.
    int PlayerHitCount = 0;
    int PlayerCrashCount = 0;
};

}  // namespace corvallen
