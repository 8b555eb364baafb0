/*
 * Drives a submarine through its state setters, finger input and contacts, and checks its place,
 * health, blink, pet and the pooled objects that are out. A setter asks for a state, and the state
 * is entered when frames run, so most tests run some before they look. RunFrames and RunSeconds
 * pass time for states, clips and blinks, while RunSteps advances the movement that follows a
 * finger or a socket. The expected numbers rest on the rig's templates: the start at (-1, 0), the
 * sockets and the clips of a quarter second.
 */
#include "engine/anim/sprite_animator.h"
#include "run/run_rig.h"
#include "run/weapons/pet_object.h"

namespace corvallen {
namespace {

using namespace testing;

using SubmarineTest = RunRig;

// Looks at the submarine's direct children alone. A booster that is on under a hidden submarine
// does not count, because the whole chain of parents has to be active.
bool IsRamming(const Submarine& submarine) {
    return std::ranges::any_of(submarine.GetNode().Children(), [](const auto& child) {
        return child->Tag() == RunTag::kBooster && child->IsActiveInHierarchy();
    });
}

TEST_F(SubmarineTest, EachStateAfterPlaySwitchesPetsClipAndEffects) {
    const struct {
        void (Submarine::*set)();
        bool petShown, clipPaused, rams;
        const char* effect;
    } cases[] = {
        {&Submarine::SetSubmarineStateReady, true, false, false, nullptr},
        {&Submarine::SetSubmarineStateStartBoosterReady, true, false, false, EffectName::kBoosterReady},
        {&Submarine::SetSubmarineStateStartBooster, false, false, true, EffectName::kBoosterBurst},
        {&Submarine::SetSubmarineStateFever, true, false, false, nullptr},
        {&Submarine::SetSubmarineStateDead, false, true, false, nullptr},
        {&Submarine::SetSubmarineStateReviveWait, true, true, false, nullptr},
        {&Submarine::SetSubmarineStateRevive, false, false, true, EffectName::kBoosterBurst},
        {&Submarine::SetSubmarineStateLastBoosterReady, false, false, false, EffectName::kBoosterReady},
        {&Submarine::SetSubmarineStateLastBooster, false, false, true, EffectName::kBoosterBurst},
        {&Submarine::SetSubmarineStateGameOver, false, true, false, EffectName::kSubmarineDead},
    };
    for (int row = 0; const auto& c : cases) {
        SCOPED_TRACE(row++);
        // Starts each row from a fresh scene, so that Find returns this row's pet and no objects
        // taken by the row before are counted.
        Reset();
        Submarine& submarine = AddSubmarine();
        submarine.SetSubmarineStatePlay();
        // Play has to be entered before the next setter is called, or it would be overwritten
        // unseen. In this time it fires the one bullet expected below.
        RunFrames();
        auto& pet = *Scenes::Find<PetObject>();
        EXPECT_FALSE(pet.DoNotAttackFlag());
        EXPECT_TRUE(submarine._shootEffect->IsActiveSelf());

        (submarine.*c.set)();
        RunSeconds(0.3f);
        EXPECT_EQ(pet.IsActiveSelf(), c.petShown);
        EXPECT_TRUE(pet.DoNotAttackFlag());
        EXPECT_EQ(submarine._submarineBody->Animator()->IsPaused(), c.clipPaused);
        EXPECT_EQ(IsRamming(submarine), c.rams);
        EXPECT_FALSE(submarine._shootEffect->IsActiveSelf());
        // The bullet fired during Play is still flying after 0.3 s. Listing it once also proves
        // that the new state fires no more, since the matcher counts duplicates.
        std::vector<std::string> out{"SubmarineBulletObject"};
        if (c.effect) out.push_back(c.effect);
        EXPECT_THAT(TakenNames(), UnorderedElementsAreArray(out));

        submarine.SetSubmarineStateIdle();
        // Two seconds are enough for the bullet and the effect to go back to their pools.
        RunSeconds(2);
        EXPECT_FALSE(IsRamming(submarine));
        EXPECT_THAT(TakenNames(), IsEmpty());
    }
}

TEST_F(SubmarineTest, AStateOverwrittenWithinAFrameIsNeverEntered) {
    Submarine& submarine = AddSubmarine();
    submarine.SetSubmarineStatePlay();
    submarine.SetSubmarineStateFever();
    RunFrames(2);
    // Had Play been entered even for a moment, its first bullet would be out. Fever takes nothing
    // from the pools itself.
    EXPECT_THAT(TakenNames(), IsEmpty());
}

TEST_F(SubmarineTest, HidingItDuringAChargeAndSettingItUpAgainLeaveNothingBehind) {
    Submarine& submarine = AddSubmarine();
    submarine.SetSubmarineStateStartBoosterReady();
    RunFrames();
    ASSERT_THAT(Taken(EffectName::kBoosterReady), SizeIs(1));
    submarine.SetActive(false);
    // No frame runs in between: hiding the submarine has to give the charge effect back at once.
    EXPECT_THAT(TakenNames(), IsEmpty());

    submarine.SetActive(true);
    submarine.Initialize();
    RunFrames();
    // Pets live at the scene's root and not below the submarine, so a second Initialize must
    // remove the first pet itself; otherwise two would be counted.
    const auto pets = std::ranges::count_if(
        SceneRoot().Children(), [](const auto& node) { return node->template Get<PetObject>() != nullptr; });
    EXPECT_EQ(pets, 1);  // Only its second pet has a template.
}

TEST_F(SubmarineTest, FeverTakesOverTheBoostersAndRemovingAllEffectsSparesTheShield) {
    Submarine& submarine = AddSubmarine();
    submarine.ChangeStateSubmarineShieldEffect(true, false);
    submarine.ChangeStateSubmarinePowerShotEffect(true);
    submarine.ChangeStateSubmarineBoosterEffect(true);
    submarine.ChangeStateSubmarineFeverModeEffect(true);
    // The switches act at once, so no frames are run here. The order matters: the booster is
    // turned on first, so that fever has one to replace.
    EXPECT_THAT(TakenNames(), ElementsAre(EffectName::kShieldOff));
    EXPECT_FALSE(submarine._submarineBoosterEffect->IsActiveSelf());
    EXPECT_TRUE(submarine._submarineLastBoosterEffect->IsActiveSelf());

    submarine.RemoveSubmarineAllEffect();
    EXPECT_FALSE(IsRamming(submarine) || submarine.GetItemPowerShot());
    EXPECT_TRUE(submarine._submarineShieldEffect->IsActiveSelf());
}

TEST_F(SubmarineTest, ItAndItsSubweaponPrepareThePoolsOfTheirBullets) {
    // Resets the pools first, so that finding them below can be put down to the objects built
    // here.
    PoolManager::instance()->InitPrefabPools();
    Instantiate<Node>([](Node& root) -> Node& {
        rig::BuildSubmarine(root)._submarineBulletObject = rig::BuildBullet;
        rig::BuildSubweapon(root.AddChild("Subweapon"))._subweaponBulletObject = rig::BuildSubweaponBullet;
        return root;
    });
    EXPECT_TRUE(PoolManager::PoolExists("SubmarineBulletObject"));
    EXPECT_TRUE(PoolManager::PoolExists("SubweaponBulletObject"));
}

TEST_F(SubmarineTest, FollowsTheFingersTravelInsideItsBox) {
    Submarine& submarine = AddSubmarine();
    submarine.SetSubmarineStatePlay();
    Press({0, 0});
    RunSteps();
    // Travel is measured from the press at (0, 0) and counts 1.5 times: -1 + 0.4 x 1.5 = -0.4. The
    // second drag asks for (-2.5, 1.35) and is held at the box's corner (-1.3, 0.8). The third
    // starts again from the press and not from that corner, so x returns to -1 while y stops at
    // -0.6.
    const std::pair<Vec2, Vec2> drags[] = {
        {{0.4f, 0}, {-0.4f, 0}}, {{-1, 0.9f}, {-1.3f, 0.8f}}, {{0, -0.9f}, {-1, -0.6f}}};
    for (const auto& [finger, place] : drags) {
        Finger(finger);
        RunSteps(2);
        EXPECT_THAT(submarine, IsAt(place.x, place.y));
    }
    submarine.IsTouchable(false);
    // Were the finger still followed, this would bring the submarine back to y 0.
    Finger({0, 0});
    RunSteps(2);
    EXPECT_THAT(submarine, IsAt(-1, -0.6f));
}

TEST_F(SubmarineTest, AFingerHeldFromReadyIntoPlayDoesNotMakeItJump) {
    Submarine& submarine = AddSubmarine();
    submarine.SetSubmarineStateReady();
    Press({0.2f, 0.1f});
    RunSteps();
    Finger({0.8f, 0.4f});
    RunSteps(2);
    submarine.SetSubmarineStatePlay();
    RunSteps(3);
    EXPECT_THAT(submarine, IsAt(-1, 0));
    Finger({1, 0.4f});
    RunSteps(2);
    // Travel counts from where the finger was when Play began: (1 - 0.8) x 1.5 = 0.3, so x is
    // -0.7. Counted from the press it would be 0.2.
    EXPECT_THAT(submarine, IsAt(-0.7f, 0));
}

TEST_F(SubmarineTest, AHarmfulContactCountsOnlyInPlayAndAgainAfterTheBlink) {
    Submarine& submarine = AddSubmarine();
    submarine.SubmarineCrashEvent().Set([&] { submarine.ReduceHealth(120, false, false, 2); });
    // The toucher stays in contact throughout, so whether a hit counts depends on the submarine's
    // state and blink alone.
    AddToucher(RunTag::kBossMine, submarine.Position());
    RunSteps(3);
    EXPECT_EQ(submarine.Health(), 200);

    submarine.SetSubmarineStatePlay();
    // Just short of the blink's 2.1 s, so the lasting contact has counted once: 200 - 120 = 80.
    // The plain 30 is then ignored, while the one with its third argument true gets through the
    // blink and leaves 50.
    RunSeconds(1.9f);
    EXPECT_TRUE(submarine.isInvincible());
    submarine.ReduceHealth(30, false, false, 0);
    EXPECT_EQ(submarine.Health(), 80);
    submarine.ReduceHealth(30, false, true, 0);
    EXPECT_EQ(submarine.Health(), 50);

    // Set only now, so the earlier losses do not kill it. In the next second the blink ends and
    // the contact counts again: 50 - 120 = -70, as health is not held at zero. Dead then keeps
    // further hits out.
    submarine.SubmarineHealthReducedEvent().Set([&] { submarine.SetSubmarineStateDead(); });
    RunSeconds(1);
    EXPECT_EQ(submarine.Health(), -70);
    EXPECT_FALSE(submarine.isInvincible());
    // Health is back as soon as the setter returns, before a frame has run.
    submarine.SetSubmarineStateRevive();
    EXPECT_EQ(submarine.Health(), 200);
}

TEST_F(SubmarineTest, FeverAndGameOverEndTheBlinkAtOnce) {
    for (const auto set : {&Submarine::SetSubmarineStateFever, &Submarine::SetSubmarineStateGameOver}) {
        Submarine& submarine = AddSubmarine();
        const Sprite& hull = submarine._submarineBody->Animator()->GetSprite();
        submarine.InvincibilityActionStart();
        RunSeconds(0.15f);
        // The change is made while the hull is invisible, so a blink that merely stopped would
        // leave it at alpha 0.
        EXPECT_EQ(hull.Alpha(), 0);
        (submarine.*set)();
        RunSeconds(0.1f);
        EXPECT_EQ(hull.Alpha(), 1);
        EXPECT_FALSE(submarine.isInvincible());
    }
}

// Each fade holds its last alpha for a frame, and a cycle ends one frame after its fade-in: about 2.1 s in all.
TEST_F(SubmarineTest, TheBlinkHoldsAFrameAtTheEndOfEachFade) {
    Submarine& submarine = AddSubmarine();
    const Sprite& hull = submarine._submarineBody->Animator()->GetSprite();
    submarine.InvincibilityActionStart();
    int frames = 0;
    // The cap turns a blink that never ends into a failed check instead of a hang. At 60 frames a
    // second the 123 to 127 allowed are 2.05 to 2.12 s.
    for (; submarine.isInvincible() && frames < 1000; ++frames) RunFrames(1);
    EXPECT_GE(frames, 123);
    EXPECT_LE(frames, 127);
    EXPECT_EQ(hull.Alpha(), 1);
}

TEST_F(SubmarineTest, AnEarlierBlinkDoesNotCutALaterOneShort) {
    Submarine& submarine = AddSubmarine();
    submarine.InvincibilityActionStart();
    RunSeconds(1.5f);
    submarine.InvincibilityActionStart();
    // Now 3.4 s have passed: the first blink would have ended at about 2.1 s, and the second runs
    // until about 3.6 s.
    RunSeconds(1.9f);
    EXPECT_TRUE(submarine.isInvincible());
}

TEST_F(SubmarineTest, ChangesIntoTheBoosterShapeAndBack) {
    Submarine& submarine = AddSubmarine(2);
    submarine.SubWeapon2Num(1);  // With nothing in that slot.
    const SubweaponObject& subweapon = AddSubweapon(submarine);
    const auto& collider = *submarine._submarineBody->GetNode().Get<BoxCollider3D>();
    submarine.SetPosition({0.4f, 0.3f, 0});
    submarine.SetSubmarineStateBooster();

    submarine.BoosterMode_Ready();
    submarine.AnimSprx_SubMarine_NormalToBooster();
    // After 0.1 s the clip of 0.25 s is still playing and the submarine is on its way; 0.3 s more
    // takes it past the end, where the booster loop, collider and place are settled.
    RunSeconds(0.1f);
    EXPECT_THAT(submarine, IsAt(-0.9f, 0.3f));
    RunSeconds(0.3f);
    EXPECT_THAT(submarine, IsAt(-0.5f, 0.3f));
    EXPECT_TRUE(submarine._submarineBody->Animator()->IsPlaying("Marine_Booster_2"));
    EXPECT_EQ(collider.m_Size, submarine.m_BoosterColliderSize);
    EXPECT_FALSE(subweapon.IsActiveSelf());

    submarine.AnimSprx_SubMarine_BoosterToNormal();
    RunSeconds(0.4f);
    // It returns to the place it held before the change, not to its start, and the subweapon is
    // back and has fired once.
    EXPECT_THAT(submarine, IsAt(0.4f, 0.3f));
    EXPECT_TRUE(submarine._submarineBody->Animator()->IsPlaying("Marine2-1"));
    EXPECT_EQ(collider.m_Size, submarine.m_NormalColliderSize);
    EXPECT_THAT(Taken("SubweaponBulletObject"), SizeIs(1));
}

TEST_F(SubmarineTest, ABareBodyChangesShapeAtOnceAndStillEndsItsBlink) {
    auto& submarine = Instantiate<Submarine>([](Node& root) -> Submarine& {
        Submarine& built = rig::BuildSubmarine(root);
        // This body has neither animator nor collider. With no clip to wait for, the change has to
        // finish within the call, which is why the place is checked without running a frame.
        built._submarineBody = &root.AddChild("Bare").Add<SubmarineBody>();
        return built;
    });
    submarine.Initialize();
    submarine.SetSubmarineStateDead();
    submarine.InvincibilityActionStart();
    submarine.AnimSprx_SubMarine_NormalToBooster();
    EXPECT_THAT(submarine, IsAt(-0.5f, 0));
    submarine.AnimSprx_SubMarine_BoosterToNormal();
    EXPECT_THAT(submarine, IsAt(-1, 0));
    RunSeconds(3);
    EXPECT_FALSE(submarine.isInvincible());
}

TEST_F(SubmarineTest, APetClosesAShareOfTheGapToItsSocketInEachStep) {
    Submarine& submarine = AddSubmarine();
    const auto& pet = *Scenes::Find<PetObject>();
    EXPECT_THAT(pet, IsAt(-1.1f, -0.25f));
    submarine.SetPosition({0, 0, 0});
    RunSteps();
    // The socket moves from x -1.1 to -0.1, a gap of 1. One step closes 0.14 of it, which gives
    // -0.96.
    EXPECT_THAT(pet, IsAt(-0.96f, -0.25f));
}

TEST_F(SubmarineTest, APetKeepsItsAttackValuesForLaterAndStaysIdle) {
    Submarine& submarine = AddSubmarine();
    auto& pet = *Scenes::Find<PetObject>();
    EXPECT_EQ(std::tuple(pet.m_BulletSpeed, pet.m_BulletDamage, pet.m_BulletDelay, pet.m_EffectDuration),
              std::tuple(2.0f, 5.0f, 0.35f, 2.0f));
    EXPECT_EQ(pet.m_ItemDuration, 1.1f);
    EXPECT_FALSE(pet.m_BulletPrefabObject);
    submarine.SetSubmarineStatePlay();
    RunFrames();
    submarine.SetSubmarineStateIdle();
    RunFrames();
    EXPECT_TRUE(pet.DoNotAttackFlag());
    // The call clears the flag but does not change the state, so the pet stays idle even when told
    // to attack.
    pet.DoAttack();
    EXPECT_FALSE(pet.DoNotAttackFlag());
    EXPECT_EQ(pet.GetState(), PetState::Idle);

    const auto& shot = SceneRoot().AddChild("Shot").Add<PetBulletObject>();
    EXPECT_FALSE(shot.IsPlaying());
    EXPECT_EQ(shot.GetHitDamage() + shot.GetContinousDamage(), 0);
}

}  // namespace
}  // namespace corvallen
