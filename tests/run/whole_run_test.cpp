/*
 * Plays one complete run, from booster through fight, fever and special attacks to the sinking,
 * once with the object pools and once without them. SetUpRun builds the managers and hooks up
 * handlers that record events in the fixture's lists. The phases then follow in a fixed order,
 * since each starts from the state that the one before it left. PlayRun checks what must hold
 * either way; the two tests add what depends on the pools.
 */
#include <cstdlib>

#include "engine/host/screen.h"
#include "run/effects/parallax/qx_parallax_panel.h"
#include "run/qx_distance_manager.h"
#include "run/run_rig.h"

namespace corvallen {
namespace {

using namespace testing;

/// One run from the start booster to the game's end, driven as a controller would. To see it, name a folder for the
/// pictures in CORVALLEN_RUN_SHOTS.
class WholeRunTest : public RunRig {
protected:
    // Must run first, because the other phases use the pointers set here without checking them.
    void SetUpRun() {
        m_Parallax = &Instantiate<QXParallaxManager>(BuildParallax);
        m_Parallax->ParallaxManagerEvent().Set([this](const std::string& mode, int) { m_Sceneries.push_back(mode); });
        m_Patterns = &AddPatternManager();
        m_Distance = &Spawn<QXDistanceManager>();
        m_Distance->InitializationDistanceManager(1);

        m_Submarine = &AddSubmarine(4);
        m_Submarine->ChangeSubmarineSpeed(1);
        m_Submarine->SubmarineGetCoinEvent().Set([this](Submarine&, int size, int) { m_Gold.push_back(size); });
        m_Submarine->SubmarineGetItemEvent().Set(
            [this](Submarine&, DropItemObject& item, int) { m_Items.push_back(item._dropItemType); });
        // The crash is answered here, not by a controller, with a loss of 50. The health expected
        // at the end of the run depends on this figure.
        m_Submarine->SubmarineCrashEvent().Set([this] { m_Submarine->ReduceHealth(50, true, false, 1); });
        m_Subweapon = &AddSubweapon(*m_Submarine);
    }

    void SetOut() {
        m_Parallax->InitSettingMainStageLayer(1);
        m_Parallax->StartCurrentStageLayer();
        m_Distance->StartDistanceManager();
        const Component& panel = *Scenes::Find<QXParallaxPanel>();
        // Read before the booster gets ready, so that the check 0.6 s later can tell that the
        // scenery has begun to move.
        const float panelStart = panel.Position().x;
        m_Submarine->SetSubmarineStateStartBoosterReady();
        RunSeconds(0.6f);
        EXPECT_NE(panel.Position().x, panelStart);
        m_Submarine->SetSubmarineStateStartBooster();
        RunSeconds(0.4f);
        Shot("1_booster");
    }

    // Bullets for the five kinds that they can hurt, and the booster for the mine.
    void FightOneSet() {
        m_Submarine->SetSubmarineStatePlay();
        m_Submarine->ChangeStateSubmarineShieldEffect(true, false);
        m_Patterns->StartCurrentPatternSetRolling(0.2f);
        RunSeconds(1.3f);
        Shot("2_fight");
        RunSeconds(1.7f);
        m_Submarine->SetSubmarineStateBooster();
        m_Patterns->StopCurrentPatternSetRolling(false, DestroyType::kRemove);
        RunSeconds(2.5f);
    }

    void GatherInFever() {
        // Scenery and patterns switch to fever separately, and both have to be switched back at
        // the end of this phase.
        m_Submarine->SetSubmarineStateFever();
        m_Submarine->ChangeStateSubmarineFeverModeEffect(true);
        m_Submarine->ChangeStateSubmarineMagnetEffect(false, true);
        m_Parallax->StartRoutine(m_Parallax->ChangeStageFromMainToFever(0.1f, 0.1f, 0.1f));
        m_Patterns->ChangePatternSetFromMainToFever();
        m_Patterns->StartCurrentPatternSetRolling(0);
        // A drag moves the submarine along with the finger but does not bring it under the finger,
        // which ends at (0.4, -0.1) while the submarine ends at (-0.4, -0.15).
        Press({0, 0});
        RunSteps();
        Finger({0.4f, -0.1f});
        RunSteps(2);
        Release();
        EXPECT_THAT(*m_Submarine, IsAt(-0.4f, -0.15f));

        // All of these pass above the submarine, out of the hull's reach.
        DropItem(DropItemType::Gold, {0.4f, 0.3f}, 1);
        DropItem(DropItemType::BigGold, {0.8f, 0.3f}, 1);
        DropItem(DropItemType::PowerShot, {1.2f, 0.3f}, 1);
        RunSeconds(1.1f);
        Shot("3_fever");
        RunSeconds(1.7f);
        if (const auto* set = m_Patterns->_feverPatternSetRolling->CurrentPatternObjectSet()) {
            // A collected coin is an inactive object of the set, so counting the inactive ones
            // gives the number pulled in. This has to happen before the patterns change back from
            // fever. Without a current set the count stays 0.
            m_CoinsPulled = std::ranges::count(set->PatternObjects(), false, &Component::IsActiveSelf);
        }
        m_Submarine->RemoveSubmarineAllEffect();
        m_Parallax->StartRoutine(m_Parallax->ChangeStageFromFeverToMain(0.1f, 0.1f, 0.1f));
        m_Patterns->ChangePatternSetFromFeverToMain();
    }

    void PlaySpecialAttacks() {
        // With harmless bullets and a subweapon that holds its fire, whatever falls in this phase
        // falls to a special attack.
        m_Submarine->BulletDamage(0);
        m_Submarine->SetSubmarineStatePlay();
        m_Subweapon->SetSubweaponStatePlayAndNonAttack();
        auto& laser = Instantiate<SubmarineSpecialAttackLaserObject>(rig::BuildLaser);
        laser.m_DurationTime = 1.5f;
        auto& meteor = static_cast<EnemyMeteorObject&>(AddEnemy({0, 0}, rig::BuildEnemy<EnemyMeteorObject>));
        meteor.StartPatternObject(&m_Submarine->GetNode(), 1);
        // A touch that begins off screen does not count, so the meteor must be in sight when the beam ignites.
        RunSeconds(0.95f);
        PlaySpecialAttack(laser, 0.4f, "4_laser");
        EXPECT_TRUE(meteor.isDone());
        // Still in the right half when it is done, so the beam ended the meteor before it could
        // fly on past the submarine.
        EXPECT_GT(meteor.Position().x, 0);

        AddEnemy({0.5f, 0.4f}, rig::BuildEnemy<EnemyArmorObject, EnemyObjectType::Enemy6>);
        PlaySpecialAttack(Instantiate<SubmarineSpecialAttackMissileObject>(rig::BuildMissileVolley), 1.28f,
                          "5_missiles");
        AddEnemy({1, -0.7f}, rig::BuildEnemy<EnemyMineObject, EnemyObjectType::Enemy_Mine>);
        PlaySpecialAttack(Instantiate<SubmarineSpecialAttackWeaponSupportObject>(rig::BuildWeaponSupport), 0.9f,
                          "6_support");
    }

    // Runs an attack to the moment worth a picture and then to its end. The 2 s after the climax
    // must cover the rest of the attack: the laser's 1.5 s, for example, fit into 0.4 + 2 = 2.4 s.
    void PlaySpecialAttack(SubmarineSpecialAttackObject& attack, float climax, const char* shot) {
        attack.Reset(*m_Submarine, 20);
        attack.PlaySpecialAttack(0);
        RunSeconds(climax);
        Shot(shot);
        RunSeconds(2);
        EXPECT_FALSE(attack.IsPlaying());
    }

    void Sink() {
        // Spawn may give null, as it does when there is no pool for the name; the sinking then
        // goes on without this bullet.
        if (auto* meteor = PoolManager::Spawn<MeteorBulletObject>("MeteorBulletObject")) {
            meteor->MeteorBulletAction(m_Submarine->Position().y, 1, false);
        }
        RunSeconds(2);
        m_Submarine->SetSubmarineStateDead();
        m_Submarine->ChangeStateSubmarineDeadReadyEffect(true);
        RunSeconds(0.5f);
        m_Submarine->SetSubmarineStateGameOver();
        m_Subweapon->SetSubweaponStateGameOver();
        m_Distance->GameOverDistanceManager();
        // Leaves time for the last effects to end and go back to their pools, which the pooled run
        // checks straight afterwards.
        RunSeconds(5);
    }

    void PlayRun() {
        SetUpRun();
        SetOut();
        FightOneSet();
        GatherInFever();
        PlaySpecialAttacks();
        Sink();
        EXPECT_FALSE(m_Submarine->IsActiveSelf());
        EXPECT_THAT(m_Sceneries, ElementsAre("StartFeverMode", "StartMainMode"));
        EXPECT_GT(m_Distance->CurrentDistance, 15);
    }

    // Does nothing unless a folder was named. The screen is opened at the first picture and kept
    // for the later ones. A failed ASSERT leaves only this helper, so the run itself goes on.
    void Shot(const std::string& name) {
        if (!m_ShotFolder) return;
        std::string error;
        if (!m_Screen) m_Screen = Screen::Open({.size = {900, 600}, .offscreen = true}, error);
        ASSERT_TRUE(m_Screen) << error;
        EXPECT_TRUE(m_Screen->SaveShot(std::filesystem::path(m_ShotFolder) / (name + ".png")));
    }

    const char* m_ShotFolder = std::getenv("CORVALLEN_RUN_SHOTS");
    std::unique_ptr<Screen> m_Screen;
    Submarine* m_Submarine = nullptr;
    SubweaponObject* m_Subweapon = nullptr;
    GamePatternManager* m_Patterns = nullptr;
    QXParallaxManager* m_Parallax = nullptr;
    QXDistanceManager* m_Distance = nullptr;
    std::vector<std::string> m_Sceneries;
    std::vector<int> m_Gold;
    std::vector<DropItemType> m_Items;
    long m_CoinsPulled = 0;
};

TEST_F(WholeRunTest, PlaysThroughAndLeavesEveryPooledObjectBack) {
    PlayRun();
    // The fight's pattern set yields 111 to 115 and a 121; the enemies placed for the special
    // attacks add 116 and another 121. They are compared without order because the order within
    // the set is not fixed here.
    EXPECT_THAT(m_Codes, UnorderedElementsAre(111, 112, 113, 114, 115, 121, 116, 121));
    EXPECT_THAT(m_Stages, ElementsAre(0));
    EXPECT_EQ(m_CoinsPulled, 3);
    EXPECT_THAT(m_Gold, ElementsAre(Submarine::kGold, Submarine::kBigGold));
    EXPECT_THAT(m_Items, ElementsAre(DropItemType::PowerShot));
    EXPECT_EQ(m_Submarine->Health(), 150);
    EXPECT_THAT(TakenNames(), IsEmpty());
}

TEST_F(WholeRunTest, PlaysThroughWithoutAnyPool) {
    // Replaces the rig's pools with none, so nothing can be spawned from a pattern. Only the two
    // enemies that the test places itself, 116 and 121, can still report, and in that order.
    PoolManager::instance()->InitPrefabPools();
    // The pictures have fixed names, so this run would overwrite those of the pooled one.
    m_ShotFolder = nullptr;
    PlayRun();
    EXPECT_THAT(m_Codes, ElementsAre(116, 121));
}

}  // namespace
}  // namespace corvallen
