#include "battle/effects/background_manager.h"
#include "battle/effects/scenery.h"
#include "battle/layers.h"
#include "battle/ships/ai/game_path_manager2.h"
#include "engine/contacts/collider.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "foundation/constant_codes.h"
#include "scenes/battle/stage_layout.h"
#include "scenes/battle/world_parts.h"

namespace corvallen {
namespace {

// Everything that lies in the water, from the bottom up. Land is drawn beneath the ships, whose oars reach over it.
constexpr float kSeaDepth = Constant::VX730_ObjectLayer_Background;
constexpr float kShoalDepth = kSeaDepth - 0.1f;
constexpr float kGlintDepth = kSeaDepth - 0.2f;
constexpr float kOpenSeaDepth = kSeaDepth - 0.22f;
constexpr float kChopDepth = kSeaDepth - 0.25f;
constexpr float kFlotsamDepth = kSeaDepth - 0.3f;
constexpr float kLandDepth = Constant::VX730_ObjectLayer_EnemyShip + 0.8f;
constexpr float kSkyDepth = Constant::VX730_ObjectLayer_Foreground;

constexpr float kSurfRadius = 1.4f;
constexpr int kTurnPointsPerIsland = 6;
constexpr float kTurnPointClearance = 1.6f;

// Flotsam lies in the cells of a grid over the arena, one piece in each, so that some is in every view.
constexpr int kFlotsamCells = 5;
constexpr float kFlotsamCell = 5.5f;

struct IslandSize {
    const char* name;
    float radius;
};
constexpr IslandSize kLarge{"large", 1.6f};
constexpr IslandSize kMedium{"medium", 1.15f};
constexpr IslandSize kSmall{"small", 0.65f};

struct Island {
    IslandSize size;
    Vec2 place;
};

struct DecorationSet {
    std::string name;
    /// Multiplies the sea's own colour.
    Color water;
    std::vector<std::string> flotsam;
    /// They leave the fleets' starting lane, along the y axis, open.
    std::vector<Island> islands;
};

// clang-format off
std::vector<DecorationSet> DecorationSets() {
    return {
        {"pine", kWhite, {"deco_shoal", "deco_kelp", "deco_fish"},
         {{kMedium, {-6, 5}}, {kSmall, {5.6f, -3}}, {kLarge, {11, 10}}, {kLarge, {-12, -9}}, {kSmall, {-15, 13}},
          {kMedium, {14, -13}}, {kMedium, {-5, 21}}, {kSmall, {21, 1}}, {kMedium, {-21, 1}}, {kSmall, {3, -21}}}},
        {"rock", Color::Hex(0xd8d0ff), {"deco_shoal", "deco_kelp", "deco_kelp", "deco_fish"},
         {{kMedium, {6, 4}}, {kSmall, {-5.6f, -2}}, {kLarge, {-10, 10}}, {kSmall, {11, 13}}, {kLarge, {12, -8}},
          {kSmall, {-8, -13}}, {kMedium, {-18, -4}}, {kSmall, {19, 5}}, {kMedium, {4, 21}}, {kSmall, {-19, 15}},
          {kMedium, {6, -20}}, {kSmall, {-15, -19}}}},
        {"autumn", Color::Hex(0xffeccc), {"deco_leaves", "deco_leaves", "deco_shoal", "deco_fish"},
         {{kLarge, {6.6f, -3}}, {kSmall, {-5.6f, 6}}, {kMedium, {-11, -6}}, {kMedium, {9, 12}}, {kLarge, {-14, 14}},
          {kSmall, {17, 4}}, {kSmall, {-20, 2}}, {kMedium, {15, -16}}, {kLarge, {-6, -20}}, {kSmall, {1, 22}}}},
        {"snow", Color::Hex(0xffa8cc), {"deco_floes", "deco_floes", "deco_floes", "deco_fish"},
         {{kLarge, {-6.6f, -1}}, {kSmall, {5.6f, 6}}, {kMedium, {9, -8}}, {kMedium, {-9, 13}}, {kLarge, {15, 12}},
          {kSmall, {-17, 5}}, {kMedium, {-15, -14}}, {kSmall, {19, -3}}, {kSmall, {-3, -20}}, {kMedium, {4, 22}},
          {kSmall, {13, -19}}}},
    };
}
// clang-format on

Node& AddObstacle(Node& parent, std::string name, Vec2 place, float radius) {
    Node& node = parent.AddChild(std::move(name), place);
    node.SetLayer(Layers::kObstacle);
    node.Add<CircleCollider>(radius);
    return node;
}

void AddGull(Node& island, float radius, RandomStream& chance) {
    const float start = chance.Range(0.0f, 360.0f);
    Node& orbit = island.AddChild("Orbit");
    orbit.Add<TweenAngle>(start, start + 360, RoundAndRound(chance.Range(9.0f, 13.0f)));
    AddLoop(orbit, "Gull", "deco_gull", 2, 3, {radius, 0, kSkyDepth});
}

void AddIsland(Node& set, const Island& island, RandomStream& chance) {
    const float radius = island.size.radius;
    Node& node = AddObstacle(set, "Island", island.place, radius);
    AddWorldSprite(node, "Land", fmt::format("island_{}_{}", set.Name(), island.size.name), {0, 0, kLandDepth});

    Node& surf = AddWorldSprite(node, "Surf", "surf_ring", {0, 0, kFlotsamDepth}).GetNode();
    const TweenTiming swell = RoundAndRound(chance.Range(2.4f, 3.2f));
    surf.Add<TweenScale>(Vec2{radius / kSurfRadius}, Vec2{(radius + 1) / kSurfRadius}, swell);
    surf.Add<TweenAlpha>(1.0f, 0.0f, swell);
    if (radius > kSmall.radius) AddGull(node, radius + 1, chance);

    for (int i = 0; i < kTurnPointsPerIsland; ++i) {
        const Vec3 bearing = Rotated(kUp, 360.0f / kTurnPointsPerIsland * static_cast<float>(i));
        node.AddChild("TurnPoint", bearing * (radius + kTurnPointClearance)).Add<GamePathNode>();
    }
}

void ScatterFlotsam(Node& set, const std::vector<std::string>& sprites, RandomStream& chance) {
    for (int row = -kFlotsamCells; row <= kFlotsamCells; ++row) {
        for (int column = -kFlotsamCells; column <= kFlotsamCells; ++column) {
            const Vec2 cell{column, row};
            if (glm::length(cell) > kFlotsamCells) continue;
            const Vec2 place = (cell + Vec2{chance.Range(-0.4f, 0.4f), chance.Range(-0.4f, 0.4f)}) * kFlotsamCell;
            const std::string& sprite = sprites[chance.Range(0, static_cast<int>(sprites.size()))];
            const bool floats = sprite == "deco_leaves" || sprite == "deco_floes";
            AddWorldSprite(set, "Flotsam", sprite, {place, floats ? kFlotsamDepth : kShoalDepth})
                .GetNode()
                .SetLocalAngle(chance.Range(0.0f, 360.0f));
        }
    }
}

Node& BuildDecorationSet(BackgroundManager& background, const DecorationSet& design) {
    Node& arena = background.GetNode();
    Node& set = arena.AddChild(design.name);
    set.SetActive(false);
    set.Add<BackgroundLandObject>();
    set.Add<SeaColour>(background, design.water);
    RandomStream chance(arena.Children().size());
    for (const Island& island : design.islands) AddIsland(set, island, chance);
    ScatterFlotsam(set, design.flotsam, chance);
    return set;
}

// The rope is drawn for a ring of ten reefs with this radius.
void AddRopeToNextReef(Node& reef) {
    constexpr float kRadius = 30;
    Node& centre = reef.AddChild("RingCentre", Vec2{0, -kRadius});
    centre.SetLocalAngle(18);
    AddWorldSprite(centre, "Rope", "boundary_rope", {0, kRadius, kFlotsamDepth});
    for (const float degrees : {-4.0f, 4.0f}) {
        Sprite& buoy = AddWorldSprite(centre, "Buoy", "boundary_buoy", Rotated({0, kRadius, kLandDepth}, degrees));
        buoy.GetNode().Add<TweenAngle>(-14.0f, 14.0f, ToAndFro(1.3f));
    }
}

// An obstacle pushes ships away from its centre, so a long reef is a row of round ones.
Node& BuildReef(Node& root) {
    root.SetName("Reef");
    AddWorldSprite(root, "Rocks", "boundary_reef", {0, 0, kLandDepth});
    for (const float x : {-3.75f, -2.25f, -0.75f, 0.75f, 2.25f, 3.75f}) AddObstacle(root, "Rock", {x, 0}, 0.8f);
    // An opponent that has strayed outside needs the way round, to a gap.
    root.Add<BackgroundLandObject>();
    for (const Vec2 place : {Vec2{-6.5f, 2.5f}, Vec2{0, 3.5f}, Vec2{6.5f, 2.5f}, Vec2{-6.5f, -3}, Vec2{6.5f, -3}}) {
        root.AddChild("TurnPoint", place).Add<GamePathNode>();
    }
    AddRopeToNextReef(root);
    return root;
}

Sprite& AddWater(Node& arena, const char* sprite, float depth, const Camera& camera, Vec2 drift, Vec2 sway) {
    Sprite& water = AddWorldSprite(arena, sprite, sprite, {0, 0, depth});
    water.GetNode().Add<EndlessTiles>(water, camera, drift, sway);
    return water;
}

SkyMover& BuildCloud(Node& arena, Camera& camera, Vec2 place) {
    Sprite& sprite = AddWorldSprite(arena, "Cloud", "cloud", {place, kSkyDepth});
    auto& cloud = sprite.GetNode().Add<SkyMover>();
    cloud.m_GameCamera = &camera;
    cloud.m_Sprite = &sprite;
    return cloud;
}

/// Whether the view reaches farther than this from the arena's centre, in the drawing node's space.
bool ViewReaches(const DrawList& list, float radius) {
    const Rect view = list.VisibleBounds();
    return glm::length(glm::max(glm::abs(view.min), glm::abs(view.max))) > radius;
}

/// The light band along the inside of the arena's edge. It is left out while the whole view lies in its clear middle,
/// where it would cost as much to draw as the sea.
class RegionRim : public Sprite {
public:
    RegionRim() : Sprite(Atlases::World(), "region_circle") {}

    float Radius() const { return LocalBounds().max.x; }

    void Draw(DrawList& list) const override {
        constexpr float kClearShare = 0.9f;
        if (ViewReaches(list, kClearShare * Radius())) Sprite::Draw(list);
    }
};

/// The deep water beyond the edge, darker the farther out it lies, so that the way back is the way to the lighter
/// sea. Its picture is clear within a third of its half width, and it takes the rim's scale, which the arena is given
/// when the battle starts.
class OpenSea : public Sprite {
public:
    explicit OpenSea(const RegionRim& rim) : Sprite(Atlases::World(), "region_outside"), m_Rim(&rim) {}

    void OnLateFrame() override { SetScale(m_Rim->Scale()); }
    void Draw(DrawList& list) const override {
        if (ViewReaches(list, m_Rim->Radius())) Sprite::Draw(list);
    }

private:
    const RegionRim* m_Rim;
};

/// Whitecaps that rise as the camera goes out beyond the edge: faint while the edge comes into view, and full well
/// outside it.
class RoughWater : public Component {
public:
    RoughWater(Sprite& chop, const Camera& camera, const RegionRim& rim)
        : m_Chop(&chop), m_Camera(&camera), m_Rim(&rim) {}

    void OnLateFrame() override {
        constexpr float kStartsInside = 6;
        constexpr float kRoughening = 24;
        const float beyond = glm::length(Vec2(m_Camera->Position())) - m_Rim->Radius() + kStartsInside;
        const float roughness = Clamp01(beyond / kRoughening);
        m_Chop->SetAlpha(roughness);
        m_Chop->SetEnabled(roughness > 0);
    }

private:
    Sprite* m_Chop;
    const Camera* m_Camera;
    const RegionRim* m_Rim;
};

}  // namespace

BackgroundManager& BuildArena(Node& root, Camera& camera) {
    Node& arena = root.AddChild("Arena");
    auto& background = arena.Add<BackgroundManager>();
    background.m_BackgroundSprite = &AddWater(arena, "sea_patt", kSeaDepth, camera, {0.06f, -0.04f}, {0.1f, 0.06f});
    AddWater(arena, "sea_glint", kGlintDepth, camera, {-0.2f, -0.12f}, {-0.16f, 0.08f});
    auto& rim = arena.AddChild("Region", Vec3(0, 0, kGlintDepth)).Add<RegionRim>();
    background.m_RegionCircle = &rim;
    arena.AddChild("OpenSea", Vec3(0, 0, kOpenSeaDepth)).Add<OpenSea>(rim);
    Sprite& chop = AddWater(arena, "sea_chop", kChopDepth, camera, {0.5f, -0.3f}, {-0.3f, 0.2f});
    chop.GetNode().Add<RoughWater>(chop, camera, rim);
    background.ObstacleLineObject = BuildReef;
    background.m_SkyMoverList = {&BuildCloud(arena, camera, {4, 7}), &BuildCloud(arena, camera, {-3, -5})};
    for (const DecorationSet& design : DecorationSets()) {
        background.m_BackgroundObjectList.push_back(&BuildDecorationSet(background, design));
    }
    return background;
}

}  // namespace corvallen
