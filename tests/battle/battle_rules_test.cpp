// The rules of play: start items, pick-ups, kills, the arena's bound, the specials and missions.
#include <limits>

#include "battle/effects/special_attack_effects.h"
#include "battle/hud/banners.h"
#include "battle/hud/gui_manager.h"
#include "battle/stage/stage_item_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "support/battle_test.h"

namespace corvallen {
namespace {

using namespace Constant;

/// Stage 2, on which no enemy comes unless the test sends it.
class BattleRules : public BattleTest {
protected:
    // Call this after changing the balance or the fleet, since it enters the stage and waits for
    // play to begin.
    void EnterCalmSea() {
        StageData stage = Balance().GetStageData(2);
        stage.WaveRestTime = 1000;
        stage.SpawnShipMinNumb = 0;
        stage.SpawnShipMaxNumb = 0;
        stage.ItemShipSpawnRatio = 0;
        // The changes were made to a copy, which counts once it is put back, before the stage is
        // entered.
        Balance().SetStageData(stage);
        EnterStage(2);
        AwaitPlay();
    }

    /// One that lies still, this far from the flagship.
    static GameStageEnemyObject& SendEnemy(Vec3 offset, int health = 1000) {
        StageEnemyData record;
        record.EnemyType = ENEMY_NORMAL;
        record.Health = health;
        record.Score = 120;
        GameStageEnemyObject& enemy = *Stage().SpawnEnemy(record, false);
        // The stage's count of ships is kept up by hand, because this one does not come with a
        // wave.
        ++Stage().CurSpawnShipNumb;
        enemy.SetPosition(Flagship().Position() + offset);
        return enemy;
    }

    void SinkEnemies(int count) {
        // Health 1 and damage 1, so the first hit sinks it. The ships lie 20 to the side and 3
        // apart: the second of two is at (20, 3).
        for (int i = 0; i < count; ++i) SendEnemy({20, 3 * i, 0}, 1).DoDamage(1);
        // A sunk enemy needs this long to be counted and to leave the list.
        m_Driver->Wait(1.2f);
    }

    void PickUp(StageItemType type, float value1, float value2 = 0) {
        StageItemData data;
        data.ImageIndex = 1;
        data.EffectType = static_cast<int>(type);
        // Healing works at once, so it has no duration type.
        data.DurationType = type == StageItemType::HEAL ? 0 : 1;
        data.Value1 = value1;
        data.Value2 = value2;
        // Placed on the flagship itself, so it is touched without any steering. Being inactive a
        // moment later shows that it was taken.
        const StageItem* item = StageItemManager::Instance()->SpawnStageItem(kTeamPlayer, data, Flagship().Position());
        m_Driver->Wait(0.1f);
        EXPECT_FALSE(item->IsActiveSelf());
    }

    /// Voices that play it now.
    static int Heard(FX_SOUND sound) {
        return static_cast<int>(std::ranges::count_if(
            Managers::Audio()->Voices(), [sound](const GameAudioObject* voice) { return voice->Holds(sound); }));
    }

    static bool IsInvincible() {
        // This probes with a real hit, so a flagship that is not invincible loses health by it.
        // Check exact health before calling it.
        const float before = Flagship().m_CurHealth;
        Flagship().DoDamage(1, VX730_GAMEPLAY_DAMAGE_TYPE_BULLET);
        return Flagship().m_CurHealth == before;
    }
};

TEST_F(BattleRules, StartItemsAndTheGunnerStrengthenTheFlagshipButNotItemsOutOfStock) {
    const ShipStatInfo plain = Balance().GetShipStatInfo(1, 1);
    Equip(VX730_ITEM_POWERUP);
    Equip(VX730_ITEM_HEALTHUP);
    SetFleet({.character = 2});
    const float gunner = Balance().GamePlayCharacter2DamageIncreaseRatio();

    EnterStage(2);
    EXPECT_FLOAT_EQ(Flagship().m_CurHealth, plain.Health * Balance().HealthItemIncreaseRatio());
    EXPECT_FLOAT_EQ(Flagship().AttackDamage(), plain.BulletDamage * gunner * Balance().AttackItemDamageIncreaseRatio());
    EXPECT_GT(Flagship().AttackGaugeSpeed(), plain.AttackGaugeSpeed);

    // The item is still equipped, but the first battle used up the stock, so the second must go
    // without it. The gunner's factor stays: with a damage of 10 and factors of 1.2 and 1.5, the
    // battles give 18 and 12.
    ASSERT_TRUE(Player().GetGameItemEquip(VX730_ITEM_POWERUP));
    EnterStage(2);
    EXPECT_FLOAT_EQ(Flagship().m_CurHealth, plain.Health);
    EXPECT_FLOAT_EQ(Flagship().AttackDamage(), plain.BulletDamage * gunner);
}

TEST_F(BattleRules, AsManySlotsAsAnIntHoldsStillSailJustTheEquippedEscorts) {
    // Setting up the fleet by walking through this many slots would take far too long, and one
    // more would overflow. The two escorts must come from what is equipped.
    constexpr int kEndless = std::numeric_limits<int>::max();
    SetFleet({.escorts = {3, 1}, .character = 4});
    GameCharacterInfoBalance captain = Balance().GetGameCharacterInfoBalance(4);
    captain.AvailableTacticSlot(kEndless);
    Balance().SetGameCharacterInfoBalance(captain);
    Balance().SubShipEquipAvailableMaxCount(kEndless);
    EnterCalmSea();
    EXPECT_EQ(Fleets().m_SubShipList.size(), 2u);
}

TEST_F(BattleRules, TheEnergyCostOfAHitComesFromTheRowOfSubmarineZeroAtLevelZero) {
    // A decoy: the same submarine at level 1, with another cost. The battle must take the 7 of
    // level 0 and not this 3.
    Balance().SetGameSubmarineEnergyInfoBalance(0, 1, 0, 0, 0, false, 0, 3);
    Balance().SetGameSubmarineEnergyInfoBalance(0, 0, 0, 0, 0, false, 0, 7);
    EnterCalmSea();
    EXPECT_EQ(Battle().InitEnergyDecreaseByHit, 7);
    EXPECT_EQ(Battle().EnergyDecreaseByHit, 7);
}

TEST_F(BattleRules, EachPickUpHasItsEffect) {
    EnterCalmSea();
    const float damage = Flagship().AttackDamage();
    // Low enough that the 30 of the healing is not cut off by the maximum: 10 + 30 = 40.
    Flagship().m_CurHealth = 10;

    PickUp(StageItemType::HEAL, 30);
    PickUp(StageItemType::COIN, 2.9f);
    PickUp(StageItemType::GOLD_BAR, 3);
    PickUp(StageItemType::ATTACK_POWER, 1, 1.5f);
    PickUp(StageItemType::HEALTH_INCREASE, 1, 5);
    EXPECT_EQ(Flagship().m_CurHealth, 40);
    // A value of 2.9 is cut to 2, not rounded to 3.
    EXPECT_EQ(Battle().CoinItemGet, 2);
    EXPECT_EQ(Battle().GoldItemGet, 3);
    // For this pick-up the first value is the duration and the second the factor. The check comes
    // about 0.2 seconds after it was taken, well within its one second.
    EXPECT_FLOAT_EQ(Flagship().AttackDamage(), damage * 1.5f);
    EXPECT_EQ(Flagship().MaxHealth(), Flagship().m_ShipStatInfo.Health);

    PickUp(StageItemType::INVINCIBLE, 1);
    EXPECT_TRUE(IsInvincible());
    m_Driver->Wait(1);
    EXPECT_FALSE(IsInvincible());
    // By now more than a second has passed since the pick-up, so the damage is back at its start.
    EXPECT_FLOAT_EQ(Flagship().AttackDamage(), damage);
}

TEST_F(BattleRules, KillsFillTheFeverGaugeExceptWhileTheWhirlpoolsTurn) {
    Balance().FeverModeMaxGauge(2);
    EnterCalmSea();
    SinkEnemies(1);
    // The gauge stands at 1 of 2, so the call must do nothing.
    Battle().ActivateFever();
    EXPECT_FALSE(Battle().m_FeverEffect->m_IsPlaying);

    SinkEnemies(2);
    // Three kills by now, but the gauge stops at its maximum of 2.
    EXPECT_EQ(Battle().InTheGameFeverGauge, 2);
    Play("tap Specials/Fever");
    EXPECT_NEAR(Battle().m_FeverEffect->Position().y - Flagship().Position().y, 5, 0.3);
    EXPECT_NEAR(Battle().m_FeverEffect2->Position().y - Flagship().Position().y, -5, 0.3);
    EXPECT_TRUE(IsInvincible());

    SinkEnemies(1);
    // The fourth kill came while the whirlpools turned, so it leaves the gauge at 0. It still
    // counts as a kill and scores: 4 times 120 is 480.
    EXPECT_EQ(Battle().InTheGameFeverGauge, 0);
    EXPECT_EQ(Battle().EnemyKillCount, 4);
    EXPECT_EQ(Battle().InTheGameGetScore, 480);
}

TEST_F(BattleRules, AnEnemyThatLeavesUnsunkCountsForNothing) {
    EnterCalmSea();
    GameStageEnemyObject& enemy = SendEnemy({20, 0, 0});
    // Takes the enemy off the field with its health untouched, which must not pass for a kill.
    enemy.DefendLinePass();
    m_Driver->Wait(1.2f);
    EXPECT_THAT(Stage().m_ActiveEnemyList, testing::IsEmpty());
    EXPECT_EQ(Battle().EnemyKillCount, 0);
    EXPECT_EQ(Battle().InTheGameGetScore, 0);
}

TEST_F(BattleRules, AFlagshipThatStaysOutsideTheArenaSinks) {
    Balance().GamePlayReturnToBattleMaxTime(2);
    EnterCalmSea();
    const auto outside = Vec3(0, Balance().GamePlayReturnToBattleMaxDistance() + 5, 0);
    const ReturnToBattleWarningAnimation& warning = *Battle().m_ReturnToBattleWarningAnimation;

    Flagship().SetPosition(outside);
    m_Driver->Wait(1.5f);
    EXPECT_TRUE(warning.IsPlaying());
    Flagship().SetPosition(kZero);
    m_Driver->Wait(0.1f);
    EXPECT_FALSE(warning.IsPlaying());

    Flagship().SetPosition(outside);
    // The return has to start the count afresh. Carried on from the first trip it would stand at
    // 1.5 + 1.9 = 3.4 seconds, past the limit of 2, and the flagship would have sunk.
    m_Driver->Wait(1.9f);
    EXPECT_TRUE(Flagship().IsAlive());
    // From 1.9 seconds this reaches 2.1, just over the limit.
    AwaitState(GameState::GamePlayerDead, 0.2f);
    EXPECT_FALSE(warning.IsPlaying()) << "the end of play takes the warning down";
}

// The pilot knows nothing of where it is but what the warning's arrow shows. Its bow points up, so that it faces
// away from home in the first place and across the way in others.
TEST_F(BattleRules, ThePilotSailsBackTheWayTheWarningPointsBeforeTheCountEnds) {
    EnterCalmSea();
    const float arena = Balance().GamePlayReturnToBattleMaxDistance();
    constexpr float kFarOut = 18;
    for (const float bearing : {0.0f, 45.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f, 315.0f}) {
        // Back inside first, so that no bearing starts with the count or the warning of the one
        // before.
        m_Driver->Place({0, -3});
        m_Driver->Place(Vec2(Rotated(kUp, -bearing) * (arena + kFarOut)));
        ASSERT_TRUE(Battle().m_ReturnToBattleWarningAnimation->IsPlaying());
        // Half a second less than the count allows, so the pilot has to be home before the
        // flagship would sink.
        m_Driver->Pilot(Balance().GamePlayReturnToBattleMaxTime() - 0.5f);
        EXPECT_TRUE(Flagship().IsAlive()) << bearing;
        EXPECT_LT(PlaneDistance(Flagship().Position(), kZero), arena) << bearing;
    }
}

TEST_F(BattleRules, SinkingsWhirlpoolsTheBoundAndTheBannersAreHeard) {
    Balance().FeverModeMaxGauge(1);
    EnterCalmSea();
    SendEnemy({4, 0, 0}, 1).DoDamage(1);
    m_Driver->Wait(0.1f);
    EXPECT_EQ(Heard(FX_SOUND::FX_Enemy_Dead), 1);
    EXPECT_EQ(Heard(FX_SOUND::FX_Boss_Dead), 0);
    // Gives the kill time to reach the gauge, which this one fills because its maximum is 1.
    m_Driver->Wait(1.2f);
    Play("tap Specials/Fever");
    EXPECT_EQ(Heard(FX_SOUND::FX_Use_Item_EMP), 2) << "one for each whirlpool";

    // The gong goes on while the flagship is outside, also through a pause, and ends as it comes back.
    Flagship().SetPosition(Vec3(0, Balance().GamePlayReturnToBattleMaxDistance() + 5, 0));
    m_Driver->Wait(3);
    // One voice after three seconds: the warning must not start another on top of the first.
    EXPECT_EQ(Heard(FX_SOUND::FX_Return_Warning), 1);
    Play("tap Hud/Pause");
    m_Driver->Wait(2);
    EXPECT_EQ(Heard(FX_SOUND::FX_Return_Warning), 1);
    Play("tap PausePanel/Frame/Resume");
    Flagship().SetPosition(kZero);
    m_Driver->Wait(0.1f);
    EXPECT_EQ(Heard(FX_SOUND::FX_Return_Warning), 0);

    Battle().GetGUIManager()->PlayLoseAnimation();
    m_Driver->Wait(0.1f);
    EXPECT_EQ(Heard(FX_SOUND::FX_Banner_Lose), 1);
    EXPECT_EQ(Heard(FX_SOUND::FX_Banner_Win), 0);
}

TEST_F(BattleRules, TheShoutAndTheVolleyWorkOnceEachAndNeverTogether) {
    Equip(VX730_ITEM_SHOUT, 2);
    Equip(VX730_ITEM_SINGIJEON, 2);
    EnterCalmSea();
    GameStageEnemyObject& enemy = SendEnemy({2.5f, 0, 0});

    // The volley is tapped while the shout is at work, so it has to be refused and remain
    // available.
    Play("tap Specials/Shout\n tap Specials/Singijeon");
    const Vec3 held = Flagship().Position();
    EXPECT_TRUE(Battle().HaveSingijeon);
    m_Driver->Wait(1.3f);
    // The shout keeps the flagship where it is while it builds up.
    EXPECT_EQ(Flagship().Position(), held);
    m_Driver->Wait(0.8f);
    EXPECT_TRUE(IsInvincible());
    // The enemy lay 2.5 to the side, so it has been pushed away by more than 1.
    EXPECT_GT(enemy.Position().x - held.x, 3.5f);

    m_Driver->Wait(1);
    std::vector<GameStageEnemyObject*> ring;
    // Six ships, at 30, 90 and so on up to 330 degrees, each 4 away.
    for (int angle = 30; angle < 360; angle += 60) ring.push_back(&SendEnemy(Rotated(kUp, angle) * 4.0f));
    Play("tap Specials/Singijeon\n wait 4");
    // What is left after a loss of twice the bullet damage: at 10 that is 980. One ship of the
    // ring with exactly this health is enough.
    const float struck = 1000 - 2 * Flagship().m_ShipStatInfo.BulletDamage;
    EXPECT_THAT(ring, testing::Contains(testing::Field(&GameStageEnemyObject::m_Health, struck)));

    // Called directly, past the buttons. One of each item is still in stock, so it is the limit of
    // one use a battle that has to stop them.
    Battle().ShootShout();
    Battle().ShootSingijeon();
    EXPECT_EQ(Player().GetGameItemCount(VX730_ITEM_SHOUT), 1);
    EXPECT_EQ(Player().GetGameItemCount(VX730_ITEM_SINGIJEON), 1);
}

TEST_F(BattleRules, TheMonkIsInvincibleOnceABattle) {
    Balance().GamePlayCharacter3Duration(2);
    SetFleet({.character = 3});
    EnterCalmSea();
    Play("tap Specials/Invincible\n wait 1.8");
    EXPECT_TRUE(IsInvincible());
    m_Driver->Wait(0.3f);
    // The 2 seconds are over, at 1.8 + 0.3. A second call must not start them again.
    Battle().ActivateCharacterInvincibleBuff();
    EXPECT_FALSE(IsInvincible());
}

TEST_F(BattleRules, MissionsAdvanceByTheirType) {
    using Progress = MissionProgress;
    struct Case {
        int number, type;
        // A plain function pointer, so the lambdas in the table can capture nothing.
        void (*act)(Progress&);
        int progress;
        bool attained;
    };
    // Each starts at 1 of 3, and is advanced three times.
    const Case cases[] = {
        {701, 62, [](Progress& p) { p.CalculateMissionDataWithPlayTime(); }, 3, true},
        {511, 51, [](Progress& p) { p.CalculateMissionDataWithUseItem(Progress::kUseShout); }, 3, true},
        {521, 51, [](Progress& p) { p.CalculateMissionDataWithUseItem(Progress::kUseShout); }, 1, false},
        {401, 42, [](Progress& p) { p.CalculateMissionDataWithPlayTime(); }, 1, false},
        {201, 21, [](Progress& p) { p.CalculateMissionDataWithGameDataWithCoin(2); }, 1, false},
        {301, 31, [](Progress& p) { p.CalculateMissionDataWithGameDataWithKillEnemy(3); }, 1, true},
        {101, 12, [](Progress& p) { p.CalculateMissionDataWithGameDataWithDistance(5); }, 6, true},
    };
    // Types 62 and 51 add one a call and stop at the target of 3, but 521 shares its type with 511
    // and ignores the shout, so the number matters too. Types 21 and 31 compare the amount of a
    // single call with the target: coins of 2 do not add up to 6, and 3 kills attain it while the
    // progress stays at 1. Type 12 adds the distance once, 1 + 5 = 6, and is then attained.
    for (const Case& mission : cases) {
        SCOPED_TRACE(mission.number);
        Player().SetGameMissionData(2, mission.number, mission.type, 1, 3, 1, false);
        Progress progress;
        // Loaded after the mission is set, so that it works on this case and not on the one
        // before.
        progress.Load();
        for (int i = 0; i < 3; ++i) mission.act(progress);
        EXPECT_EQ(Player().GetGameMissionData(2).CumulativeNumber, mission.progress);
        EXPECT_EQ(Player().GetGameMissionData(2).IsAttain, mission.attained);
    }
}

}  // namespace
}  // namespace corvallen
