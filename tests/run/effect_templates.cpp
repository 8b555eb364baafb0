/*
 * Builds, in code, the node templates for the run's visual effects: pooled bursts, emitters
 * attached to an owner, and the scrolling scenery. Small factories return templates that capture
 * their settings and run later, when a node is needed, so a cell recipe is handed to an effect as
 * a value. CreateEffectPools registers the one-off effects by name, the Add functions hang lasting
 * effects on a node and return their component, and BuildParallax fills a given root with the
 * scenery settings.
 */
#include "run/effect_templates.h"

#include "engine/anim/clip_player.h"
#include "engine/anim/sprite_animator.h"
#include "engine/contacts/collider.h"
#include "foundation/pools/pool_manager.h"
#include "run/common/run_tags.h"
#include "run/effects/bursts.h"
#include "run/effects/emitter_cells.h"
#include "run/effects/parallax/qx_parallax_layer.h"
#include "run/effects/parallax/qx_parallax_panel.h"
#include "run/effects/warnings.h"

namespace corvallen {
namespace {

using Mode = QXParallaxManager::Mode;

// Smaller z lies nearer the viewer: effects sit just before their owner, while the scenery below
// is placed at 9 to 11.
constexpr Vec3 kInFront{0, 0, -0.1f};
constexpr Vec2 kView{3, 2};

Sprite& AddPicture(Node& node, std::string_view name, Vec2 size) {
    auto& sprite = node.Add<Sprite>(Atlases::World(), name);
    sprite.SetSize(size);
    return sprite;
}

/// Clips last 0.4 s.
template <class Cell>
Template<Cell> CellOf(std::string picture, float size, int clipFrames = 0) {
    // Captures by value, because the returned template runs after the arguments of CellOf are
    // gone.
    return [=](Node& root) -> Cell& {
        root.SetName("Cell");
        // An animated picture starts on its frame "_0"; without clip frames the plain name is used
        // and no animator is added.
        Sprite& sprite = AddPicture(root, clipFrames > 0 ? picture + "_0" : picture, Vec2(size));
        if (clipFrames > 0) {
            const auto frames = NumberedFrames(picture, clipFrames);
            // The rate follows from the fixed length: 6 frames give 15 per second, 4 give 10 and 8
            // give 20.
            const float rate = static_cast<float>(clipFrames) / 0.4f;
            // The same frames are registered under two names, so a cell that asks for either clip
            // finds them.
            root.Add<SpriteAnimator>(
                sprite, std::vector<SpriteClip>{{"Play", frames, rate}, {"BulletEffectCellSprite_Play", frames, rate}});
        }
        auto& cell = root.Add<Cell>();
        cell._animationName = "Play";
        cell._minGapCreatePostion = Vec2(-0.08f);
        cell._maxGapCreatePostion = Vec2(0.08f);
        cell._minGapMovePostion = Vec2(0.05f);
        cell._maxGapMovePostion = Vec2(0.2f);
        cell._moveSpeed = 3;
        // Just for cell kinds that have a speed range; both ends become 3, which leaves no spread.
        // Other kinds compile because the branch is dropped for them.
        if constexpr (requires { cell._moveMinSpeed; }) cell._moveMinSpeed = cell._moveMaxSpeed = 3;
        return cell;
    };
}

template <class Cell>
Template<Cell> TrailOf(std::string picture, float size, int clipFrames = 0) {
    return [=](Node& root) -> Cell& {
        // Builds the ordinary cell first and then overrides its movement range. Both x limits are
        // negative, so the cells drift towards negative x, by 0.4 to 0.7, while the creation
        // scatter of 0.08 stays.
        Cell& cell = CellOf<Cell>(picture, size, clipFrames)(root);
        cell._minGapMovePostion = {-0.7f, -0.05f};
        cell._maxGapMovePostion = {-0.4f, 0.1f};
        return cell;
    };
}

template <class Cell>
void Fill(Template<Cell>& slot, std::string picture, float size, int clipFrames = 0) {
    // The cell type is deduced from the slot, so BuildBurst need not know which class an effect
    // expects.
    slot = CellOf<Cell>(std::move(picture), size, clipFrames);
}

/// Fills whichever children the kind has: three bubbles, four cells, two fires, one flash and one splash.
template <class Effect>
Effect& BuildBurst(Node& root) {
    auto& effect = root.Add<Effect>();
    // Each requires test looks for a member by name at compile time. Renaming such a member in an
    // effect class would not raise an error here; the effect would just lose those children.
    if constexpr (requires { effect._cellBubbleGameObject; }) {
        Fill(effect._cellBubbleGameObject, "fx_miss", 0.15f, 6);
        effect._cellBubbleObjectCreateNumber = 3;
    }
    if constexpr (requires { effect._cellGameObject; }) {
        Fill(effect._cellGameObject, "explosion3", 0.15f, 6);
        effect._cellObjectCreateNumber = 4;
    }
    if constexpr (requires { effect._cellFireGameObject; }) {
        Fill(effect._cellFireGameObject, "fire", 0.2f, 4);
        effect._cellFireObjectCreateNumber = 2;
    }
    if constexpr (requires { effect._baseGameObject; }) Fill(effect._baseGameObject, "explosion1", 0.5f, 8);
    if constexpr (requires { effect._splashGameObject; }) Fill(effect._splashGameObject, "shout_ring", 0.25f);
    return effect;
}

void BuildBulletBlast(Node& root) {
    // The burst is built like the others, but the tag and the sphere added to its root let
    // contacts recognise the blast.
    BuildBurst<BulletEffectObjectExplosionType>(root);
    root.SetTag(RunTag::kBlast);
    root.Add<SphereCollider>(0.25f);
}

void BuildLaserFlash(Node& root) {
    Sprite& sprite = AddPicture(root, "explosion3_0", Vec2(0.3f));
    // The right side of an assignment is evaluated first, so the animator is on the node before
    // the effect component is added. Six frames at 30 per second last 0.2 s.
    root.Add<SpecialAttackLaserEffectObject>().m_SpriteAnimation =
        &root.Add<SpriteAnimator>(sprite, std::vector<SpriteClip>{{"Flash", NumberedFrames("explosion3", 6), 30}});
}

void BuildMeteorWarning(Node& root) {
    auto& warning = root.Add<MeteorWaningObject>();
    // The component gets pointers to two children of its own root, each a separate node, so mark
    // and line can be handled independently.
    warning._meteorWarningMarkSprite = &root.AddChild("Mark");
    AddPicture(*warning._meteorWarningMarkSprite, "mark_target", Vec2(0.18f));
    warning._meteorLineSprite = &root.AddChild("Line", Vec2(-1.5f, 0));
    AddPicture(*warning._meteorLineSprite, "gauge_fill_red", {2.8f, 0.02f});
}

template <class Emitter>
Emitter& AddEmitter(Node& owner, std::string name, Template<EffectCell> cell, int count,
                    void (*dress)(Node&) = nullptr) {
    // Built apart and adopted, so that the create hook finds the template even under a live owner.
    const Template<Emitter> build = [&](Node& root) -> Emitter& {
        root.SetName(name);
        root.SetLocalPosition(kInFront);
        // Dressing comes before the emitter is added, so colliders or pulses are already on the
        // node when the component arrives.
        if (dress) dress(root);
        auto& emitter = root.Add<Emitter>();
        emitter._cellGameObject = cell;
        emitter._cellObjectCreateNumber = count;
        return emitter;
    };
    // The builder captures by reference and therefore has to run within this call. The cell
    // template is copied into the emitter and may be used long after.
    return Instantiate(build, owner);
}

void AddPulse(Node& node) {
    // The scale goes from 1 to 1.1 at 0.3 s and back to 1 at 0.6 s; equal ends keep the loop free
    // of a jump.
    node.Add<ClipPlayer>().AddClip("Pulse").Scale(node, {{0, 1}, {0.3f, 1.1f}, {0.6f, 1}}).Loop();
}

Template<Sprite> Picture(std::string name, Vec2 size) {
    return [=](Node& root) -> Sprite& { return AddPicture(root, name, size); };
}

Template<QXParallaxLayer> LayerOf(Template<QXParallaxPanel> panel, float speed, float depth) {
    return [=](Node& root) -> QXParallaxLayer& {
        root.SetLocalPosition({0, 0, depth});
        auto& layer = root.Add<QXParallaxLayer>();
        // The speed and panel settings are filled in after the layer has been added, so the layer
        // must not depend on them while it is being added.
        layer.CurrentLayerMoveSpeed(speed);
        layer.parallaxRollingPanels = {panel};
        layer.numberOfParallaxRollingPanel = 3;
        return layer;
    };
}

QXParallaxPanel& BuildSeabed(Node& root) {
    auto& panel = root.Add<QXParallaxObjectPanel>();
    // Ten objects come from these two pictures, with gaps of 0.1 to 0.5 along x and up to 0.1
    // downwards.
    panel.spriteObejct = {Picture("deco_kelp", Vec2(0.4f)), Picture("island_rock_small", Vec2(0.35f))};
    panel.numberOfCreateObject = 10;
    panel.minGap = {0.1f, -0.1f};
    panel.maxGap = {0.5f, 0};
    return panel;
}

Template<QXParallaxStageLayer> SceneryOf(std::string name, Mode mode, std::string water) {
    // Declared to return the base panel type, so that it converts to the template LayerOf takes,
    // as BuildSeabed does.
    const auto backdrop = [=](Node& root) -> QXParallaxPanel& {
        auto& panel = root.Add<QXParallaxBackgroundPanel>();
        panel.middleBackgroundObejct = {Picture(water, Vec2(kView.y))};
        panel.numberOfCreateObject = 2;
        return panel;
    };
    return [=](Node& root) -> QXParallaxStageLayer& {
        root.SetName(name);
        auto& set = root.Add<QXParallaxStageLayer>();
        set.stageLayerMode = mode;
        // The water lies one unit behind the seabed and gets a quarter of its speed, which gives
        // the impression of distance.
        set.parallaxLayers = {LayerOf(BuildSeabed, 1, 10), LayerOf(backdrop, 0.25f, 11)};
        return set;
    };
}

}  // namespace

void CreateEffectPools() {
    // Prefab accepts builders that return a component as well as those that return nothing; the
    // component is not needed here.
    const std::pair<const char*, Prefab> effects[] = {
        {EffectName::kBulletHit, BuildBurst<BulletEffectObjectNormalType>},
        {EffectName::kBulletBlast, BuildBulletBlast},
        {EffectName::kSubweaponHit, BuildBurst<SubweaponBulletEffectObjectNormalType>},
        {EffectName::kSubweaponDead, BuildBurst<SubweaponDeadEffectObject>},
        {EffectName::kLaserFlash, BuildLaserFlash},
        {EffectName::kGetItem, BuildBurst<SubmarineGetItemEffectObject>},
        {EffectName::kShieldOff, BuildBurst<SubmarineShieldOffEffectObject>},
        {EffectName::kBoosterBurst, BuildBurst<SubmarineEtcBoosterEffectObject>},
        {EffectName::kSubmarineDead, BuildBurst<SubmarineEtcDeadEffectObject>},
        {EffectName::kBoosterReady, BuildBurst<SubmarineStartBoosterReadyEffectObject>},
        {EffectName::kEnemyDead, BuildBurst<EnemyDeadEffectObject>},
        {EffectName::kEnemyExplosion, BuildBurst<EnemyExplosionEffectObject>},
        {EffectName::kMineDead, BuildBurst<EnemyMineDeadEffectObject>},
        {EffectName::kMeteorWarning, BuildMeteorWarning},
    };
    for (const auto& effect : effects) {
        // Captures the pair by value, so a pool that keeps the builder does not depend on the loop
        // variable. The builders set no root name themselves, hence the wrapper.
        const auto named = [effect](Node& root) {
            root.SetName(effect.first);
            effect.second(root);
        };
        PoolManager::instance()->CreatePrefabPool(named, 1);
    }
}

SubmarineShieldEffectObject& AddShieldEffect(Node& owner) {
    Node& node = owner.AddChild("Shield", kInFront);
    AddPicture(node, "Fximg_shield1", Vec2(0.55f));
    AddPulse(node);
    return node.Add<SubmarineShieldEffectObject>();
}

SubmarineMagnetEffectObject& AddMagnetEffect(Node& owner) {
    auto& magnet = AddEmitter<SubmarineMagnetEffectObject>(
        owner, "Magnet", CellOf<SubmarineMagnetEffectCellSpriteObject>("aura_buff", 0.8f), 1,
        [](Node& node) { node.Add<SphereCollider>(0.1f); });
    magnet.GetNode().SetTag(RunTag::kMagnet);
    return magnet;
}

SubmarineBoosterEffectObject& AddBoosterEffect(Node& owner, std::string name) {
    auto& booster = AddEmitter<SubmarineBoosterEffectObject>(
        owner, std::move(name), TrailOf<SubmarineBoosterEffectCellSpriteObject>("particle_spark", 0.12f), 8,
        [](Node& node) { AddPulse(node); });
    booster.GetNode().SetTag(RunTag::kBooster);
    // The box is far deeper than it is wide or high, so it also meets objects at a somewhat
    // different z.
    booster.GetNode().Add<BoxCollider3D>(Vec3(0.7f, 0.5f, 4));
    return booster;
}

SubmarineFeverModeEffectObject& AddFeverModeEffect(Node& owner) {
    // Uses the trail cells, like the booster and the wake; power shot, double score and twinkle
    // use CellOf and keep its small positive drift.
    return AddEmitter<SubmarineFeverModeEffectObject>(
        owner, "Fever", TrailOf<SubmarineFeverModeEffectCellSpriteObject>("particle_star", 0.1f), 5);
}

SubmarinePowerShotEffectObject& AddPowerShotEffect(Node& owner) {
    return AddEmitter<SubmarinePowerShotEffectObject>(
        owner, "PowerShot", CellOf<SubmarinePowerShotEffectCellSpriteObject>("particle_ember", 0.08f), 4);
}

SubmarineDoubleScoreEffectObject& AddDoubleScoreEffect(Node& owner) {
    return AddEmitter<SubmarineDoubleScoreEffectObject>(
        owner, "DoubleScore", CellOf<SubmarineDoubleScoreEffectCellSpriteObject>("aura_heal", 0.6f), 2);
}

SubmarineDeadReadyEffectObject& AddDeadReadyEffect(Node& owner) {
    return AddEmitter<SubmarineDeadReadyEffectObject>(
        owner, "DeadReady", CellOf<SubmarineDeadReadyEffectCellSpriteObject>("fx_smoke", 0.2f, 6), 2);
}

SubmarineDrivingEffect& AddDrivingEffect(Node& owner) {
    return AddEmitter<SubmarineDrivingEffect>(
        owner, "Wake", TrailOf<SubmarineDrivingEffectBubbleCellSpriteObject>("fx_miss", 0.1f, 6), 10);
}

CommonEffectObjectTwinkle& AddTwinkleEffect(Node& owner) {
    return AddEmitter<CommonEffectObjectTwinkle>(
        owner, "Twinkle", CellOf<CommonEffectObjectTwinkleCellSpriteObject>("fx_player_shoot", 0.06f, 4), 3);
}

SubweaponEffectObject& AddGradeEffect(Node& owner) {
    Node& node = owner.AddChild("Grade", kInFront);
    Sprite& sprite = AddPicture(node, "fx_target_0", Vec2(0.25f));
    node.Add<SpriteAnimator>(sprite, std::vector<SpriteClip>{{"Grade", NumberedFrames("fx_target", 4), 12, true}});
    auto& grade = node.Add<SubweaponEffectObject>();
    // Must match the clip name given to the animator above, or the grade would ask for a clip that
    // does not exist.
    grade._animationName = "Grade";
    return grade;
}

QXParallaxManager& BuildParallax(Node& root) {
    root.SetName("Parallax");
    auto& parallax = root.Add<QXParallaxManager>();
    parallax.parallaxStageLayerMains = {SceneryOf("MainScenery", Mode::MAIN, "sea_patt_2")};
    parallax.parallaxStageLayerFever = SceneryOf("FeverScenery", Mode::FEVER, "sea_patt");
    // The fade is a sheet of the fever water at z 9, in front of both scenery layers at 10 and 11,
    // and as large as the view. It starts with alpha 0, so it hides nothing until something raises
    // that.
    parallax.feverChangeBg = [](Node& fade) -> Sprite& {
        fade.SetName("FeverFade");
        fade.SetLocalPosition({0, 0, 9});
        Sprite& sprite = AddPicture(fade, "sea_patt", kView);
        sprite.SetAlpha(0);
        return sprite;
    };
    return parallax;
}

}  // namespace corvallen
