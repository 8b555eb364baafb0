#pragma once

#include "foundation/scrambled.h"

namespace corvallen {

/// The numbers and flags of one battle: what the player brings into it, and what it yields.
struct BattleValues {
    // The characters, by what they do in a battle.
    static constexpr int kFirstCharacter = 1;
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

    /// For the battle's log: bullets that hit the flagship, and ships that it rammed.
    int PlayerHitCount = 0;
    int PlayerCrashCount = 0;
};

}  // namespace corvallen
