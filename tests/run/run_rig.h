#pragma once

#include "engine/contacts/collider.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/pools/pool_object.h"
#include "run/common/destroy_type.h"
#include "run/common/run_tags.h"
#include "run/effect_templates.h"
#include "run/effects/one_shot_effect.h"
#include "run/patterns/game_pattern_manager.h"
#include "run/run_templates.h"
#include "support/engine_test.h"

namespace corvallen {

/// Rolls the sets of one pool.
class NamedSetRolling : public PatternSetRelationRolling {
public:
    std::string m_SetName;

private:
    PatternObjectSet* CreatePatternSet() override {
        return PatternObjectSetConnectDelegate(PoolManager::Spawn(m_SetName));
    }
};

/// The scene of a submarine run, 3 wide and 2 high, with every pool filled. The test is its controller, and fails if
/// it meets a missing sprite or clip.
class RunRig : public EngineTest {
protected:
    RunRig() { Reset(); }

    /// A fresh scene: for the next row of a table.
    void Reset() {
        Restart();
        Spawn<Camera>(1.0f).m_Aspect = 1.5f;
        CreateEffectPools();
        rig::CreateObjectPools();
        m_Codes.clear();
        m_Stages.clear();
    }

    /// At (-1, 0), in `Idle`. A shot flies 3 a second and takes half an enemy's health.
    static Submarine& AddSubmarine(int number = 1) {
        auto& submarine = Instantiate<Submarine>(rig::BuildSubmarine);
        submarine.SubmarineNum(number);
        submarine.BulletLevel(1);
        submarine.BulletDamage(rig::kEnemyHealth / 2);
        submarine.BulletSpeed(3);
        submarine.BulletDelayTime(0.1f);
        submarine.Pet1Num(2);
        submarine.Pet2Num(3);
        submarine.Initialize();
        submarine.ItemInitialize(false, 0.3f, 0.6f, false, false);
        return submarine;
    }

    /// In the submarine's first slot, and firing from the next frame on.
    static SubweaponObject& AddSubweapon(Submarine& submarine) {
        auto& subweapon = Instantiate<SubweaponObject>(rig::BuildSubweapon);
        subweapon.BulletDamage(1);
        subweapon.BulletSpeed(2);
        subweapon.BulletDelayTime(0.5f);
        subweapon.SubmarineSubweaponSp(submarine._subweapon1Sp);
        submarine.SubWeapon1Num(1);
        submarine._gameSubweapon1 = subweapon;
        submarine.setSubWeapon_Show();
        return subweapon;
    }

    /// Alive and outside any set. Its codes go to `m_Codes`.
    EnemyObject& AddEnemy(Vec2 place, const Template<EnemyObject>& build = rig::BuildEnemy<EnemyNormalObject>) {
        EnemyObject& enemy = Instantiate(build);
        enemy.SetPosition({place, 0});
        enemy.PatternObjectStateDelegate.Set([this](PatternObject&, int code) { m_Codes.push_back(code); });
        enemy.ResetPatternObject(1, 0);
        return enemy;
    }

    /// Enemies in the main play and coins in fever, at speed 1. It reports to `m_Codes` and `m_Stages`.
    GamePatternManager& AddPatternManager() {
        auto& manager = Instantiate<GamePatternManager>([](Node& root) -> GamePatternManager& {
            auto& built = root.Add<GamePatternManager>();
            built.patternSetRolling_main = &AddRolling(root, "EnemySet", GamePatternSetRollingMode::MAIN).GetNode();
            built.patternSetRolling_fever = &AddRolling(root, "CoinSet", GamePatternSetRollingMode::FEVER).GetNode();
            return built;
        });
        manager.PatternManagerStateDelegate.Set([this](PatternObject&, int code) { m_Codes.push_back(code); });
        manager.PatternManagerStageState.Set([this](int stage) { m_Stages.push_back(stage); });
        manager.InitSettingMainPatternSetRolling(1, 1, 0.0f);
        manager.InitSettingFeverPatternSetRolling(1, 1);
        return manager;
    }

    /// It drifts left at that speed. Null when the pool has none.
    static DropItemObject* DropItem(DropItemType type, Vec2 place, float speed = 0) {
        auto* item = PoolManager::Spawn<DropItemObject>("DropItem");
        if (!item) return nullptr;
        item->_dropItemType = type;
        item->DropItemStartAction({place, 0}, -speed, -speed, {0, 0}, {0, 0});
        return item;
    }

    /// A small collider that stays where it is.
    static Node& AddToucher(const char* tag, Vec3 place) {
        Node& node = SceneRoot().AddChild("Toucher", place);
        node.SetTag(tag);
        node.Add<SphereCollider>(0.01f);
        return node;
    }

    /// One contact, and the frames in which it takes effect.
    void Touch(const char* tag, Vec3 place) {
        Node& toucher = AddToucher(tag, place);
        RunSteps(2);
        toucher.Destroy();
    }

    /// Puts the finger down at a point of the world, or moves it there.
    static void Finger(Vec2 point, InputEvent::Type type = InputEvent::Type::PointerMove) {
        Input::Post({.type = type, .point = Camera::Main()->WorldToScreen({point, 0})});
    }
    static void Press(Vec2 point) { Finger(point, InputEvent::Type::PointerDown); }
    static void Release() { Input::Post({.type = InputEvent::Type::PointerUp, .point = Input::PointerPosition()}); }

    /// What is out of the pool of that name, or of any pool.
    static std::vector<Node*> Taken(std::string_view name = {}) {
        std::vector<Node*> taken;
        for (const auto& node : SceneRoot().Children()) {
            const auto* pooled = node->Get<PoolObject>();
            if (pooled && pooled->IsSpawned() && (name.empty() || pooled->PrefabName == name)) taken.push_back(&*node);
        }
        return taken;
    }
    static std::vector<std::string> TakenNames() {
        std::vector<std::string> names;
        for (const Node* node : Taken()) names.push_back(node->Name());
        return names;
    }

    std::vector<int> m_Codes;
    std::vector<int> m_Stages;

private:
    static NamedSetRolling& AddRolling(Node& parent, const char* setName, GamePatternSetRollingMode mode) {
        auto& rolling = parent.AddChild("Rolling").Add<NamedSetRolling>();
        rolling.m_SetName = setName;
        rolling.currentGamePatternSetRollingMode = mode;
        return rolling;
    }

    Log::Capture m_Log{[](Log::Level level, std::string_view message) {
        const bool isFault = level == Log::Level::Missing || level == Log::Level::Error;
        EXPECT_FALSE(isFault) << message;
    }};
};

MATCHER_P2(IsAt, x, y, "") {
    const Vec3 place = arg.Position();
    *result_listener << "at " << place.x << ", " << place.y;
    return PlaneDistance(place, Vec3(x, y, 0)) < 1e-3f;
}

}  // namespace corvallen
