/*
 * Builds small trees of sprites and labels and checks what drawing makes of them. Most tests build
 * m_List from the live tree and read its quads back, as colours in order or as the area covered.
 * Others open an offscreen screen, save a shot as PNG, load it again and compare pixels or whole
 * files. Both ways read the tree as it stands at that moment, so a test changes its nodes first
 * and builds or shoots afterwards. The picture test needs no engine: it hands in bytes directly.
 */
#include <SDL_image.h>
#include <sanitizer/lsan_interface.h>

#include "engine/core/log.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/particles.h"
#include "engine/render/picture.h"
#include "engine/render/sdl_pointer.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

constexpr Color kBlue{0, 0, 1};

class DrawingTest : public EngineTest {
protected:
    static Sprite& AddBox(Node& parent, Vec3 position, Vec2 size, Color color = kWhite) {
        auto& sprite = parent.AddChild("Box", position).Add<Sprite>(Atlases::Ui(), "white");
        sprite.SetSize(size);
        sprite.SetColor(color);
        return sprite;
    }

    /// The colour of each box drawn, in order, whatever the number of its quads.
    std::vector<Color> BoxColours() {
        m_List.Build(kScreenSize);
        std::vector<Color> drawn;
        for (const auto& quad : m_List.Quads()) {
            // Neighbouring quads of one colour count as one box, so two boxes drawn in succession
            // need different colours to be told apart.
            if (drawn.empty() || drawn.back() != quad.color) drawn.push_back(quad.color);
        }
        return drawn;
    }

    /// What all quads cover, in UI units.
    Rect Covered() {
        m_List.Build(kScreenSize);
        std::optional<Rect> covered;
        for (const auto& quad : m_List.Quads()) {
            for (Vec2 corner : quad.corners) {
                // Quads lie in pixels from the top left with y downwards. This moves the origin to
                // the centre and turns y up, so (0, 0) becomes (-width / 2, height / 2); rounding
                // lets tests compare exactly.
                const Vec2 point = glm::round((corner - kScreenSize * 0.5f) * Vec2(1, -1));
                // The first corner starts the rectangle by itself; starting from an empty one
                // would stretch the result to the origin.
                covered = Union(covered.value_or(Rect{point, point}), {point, point});
            }
        }
        return covered.value_or(Rect{});
    }

    /// The colour at a place in UI units of a shot that shows the whole UI at one pixel a unit.
    static glm::ivec3 ColourAt(const SDL_Surface& shot, glm::ivec2 at) {
        // Rows run downwards while y runs upwards: in a shot of 600 by 854, (-30, 300) is row 427
        // - 300 = 127 and column 300 - 30 = 270. The place must lie inside the shot, and pixels
        // must start with red, green and blue bytes.
        const auto* pixel = static_cast<const Uint8*>(shot.pixels) + (shot.h / 2 - at.y) * shot.pitch +
                            (shot.w / 2 + at.x) * shot.format->BytesPerPixel;
        return {pixel[0], pixel[1], pixel[2]};
    }

    Node& m_Ui = Spawn<Canvas>().GetNode();
    DrawList m_List;
};

TEST_F(DrawingTest, AShotShowsOrderBlendingClippingAndTheLetterbox) {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver is unloaded with its memory still allocated.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    // Half the shot's 854 rows, so that one world unit is one pixel and world boxes are probed
    // with the same coordinates as UI ones.
    Spawn<Camera>(427).m_Background = kBlue;
    // The green box is added first but has the lower z, so it must cover the red one: (0, 300) is
    // green, while (-30, 300) lies outside its half width of 20 and shows red.
    AddBox(SceneRoot(), {0, 300, -1}, {40, 40}, kGreen);
    AddBox(SceneRoot(), {0, 300, 1}, {80, 80}, kRed);
    // Spans x from 140 to 340, past the picture's edge: white at 230, black at 250 in the
    // letterbox.
    AddBox(SceneRoot(), {240, 0, 0}, {200, 40});
    AddBox(m_Ui, {30, 300, 5}, {10, 10});
    // Over the blue ground, 0.4 of red gives 102 (0x66) and the remaining 0.6 of blue 153 (0x99).
    AddBox(m_Ui, {0, 200, 0}, {40, 40}, kRed.WithAlpha(0.4f));
    AddBox(m_Ui, {0, 100, 0}, {40, 40}, kRed).m_Blend = Drawable::Blend::Add;
    AddBox(m_Ui, kZero, {200, 40}).GetNode().Add<ClipPanel>(Vec2(100, 100));
    m_Ui.AddChild("Text", Vec2(0, -300))
        .Add<Label>(TextStyle{.size = 150, .outline = 12, .outlineColor = kRed}, "[00ff00]I");

    std::string error;
    const auto screen = Screen::Open({.size = {600, 854}, .offscreen = true}, error);
    ASSERT_TRUE(screen) << error;
    const auto file = m_Profile.Path() / "shot.png";
    ASSERT_TRUE(screen->SaveShot(file));
    EXPECT_FALSE(screen->SaveShot(m_Profile.Path() / "absent" / "shot.png"));
    const SurfacePointer shot(IMG_Load(file.c_str()));
    const std::pair<glm::ivec2, std::uint32_t> expected[] = {
        {{0, 300}, 0x00ff00}, {{-30, 300}, 0xff0000}, {{30, 300}, 0xffffff},  {{230, 0}, 0xffffff},
        {{250, 0}, 0x000000}, {{0, 200}, 0x660099},   {{0, 100}, 0xff00ff},   {{45, 0}, 0xffffff},
        {{55, 0}, 0x0000ff},  {{0, -300}, 0x00ff00},  {{14, -300}, 0xff0000}, {{-14, -300}, 0xff0000}};
    for (const auto& [at, rgb] : expected) {
        const glm::ivec3 colour = ColourAt(*shot, at);
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(colour[channel], rgb >> (16 - 8 * channel) & 0xff, 2) << at.x << ", " << at.y;
        }
    }
    EXPECT_EQ(Picture::FromBytes(*ReadFile(file))->Size(), Vec2(600, 854));
}

// The first frame of a scene is listed whole before it is drawn; later ones go to the device a run at a time.
TEST_F(DrawingTest, AFrameDrawnARunAtATimeLooksAsOneDrawnWhole) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler driverLeaks;
#endif
    Spawn<Camera>(427).m_Background = kBlue;
    for (int box = 0; box < 400; ++box) {
        // Twenty columns 25 apart and twenty rows 40 apart. The boxes are 30 wide, so neighbours
        // in a row overlap, and with their alpha and mixed blends a changed order would change the
        // pixels.
        const Vec2 at(box % 20 * 25 - 240, box / 20 * 40 - 400);
        AddBox(box % 3 ? SceneRoot() : m_Ui, Vec3(at, static_cast<float>(box % 5)), {30, 30},
               Color(box % 7 / 7.0f, box % 11 / 11.0f, 1, 0.6f))
            .m_Blend = box % 4 ? Drawable::Blend::Normal : Drawable::Blend::Add;
        m_Ui.AddChild("Text", at).Add<Label>(TextStyle{.size = 14, .outline = 2}, std::to_string(box));
    }
    std::string error;
    const auto screen = Screen::Open({.size = {600, 854}, .offscreen = true}, error);
    ASSERT_TRUE(screen) << error;
    const auto whole = m_Profile.Path() / "whole.png", runs = m_Profile.Path() / "runs.png";
    ASSERT_TRUE(screen->SaveShot(whole));
    ASSERT_TRUE(screen->SaveShot(runs));
    EXPECT_EQ(ReadFile(whole), ReadFile(runs));
    // Runs of several hundred quads, then.
    m_List.Build(Vec2(600, 854));
    EXPECT_GT(m_List.Quads().size(), 2000u);

    // Letters that no longer fit the glyph page start the frame over, after runs have gone to the device.
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (std::size_t row = 0; row * 6 < kLetters.size(); ++row) {
        m_Ui.AddChild("Letters", Vec2(0, 540 - 110 * static_cast<float>(row)))
            .Add<Label>(TextStyle{.size = 150, .outline = 8}, kLetters.substr(row * 6, 6));
    }
    // Read before the build that makes the page grow. This list shows that the letters are too
    // many before the screen draws the same tree.
    const int pageSize = m_List.Glyphs().PageSize();
    m_List.Build(Vec2(600, 854));
    ASSERT_GT(m_List.Glyphs().PageSize(), pageSize);
    const auto overflowed = m_Profile.Path() / "overflowed.png", again = m_Profile.Path() / "again.png";
    ASSERT_TRUE(screen->SaveShot(overflowed));
    // By now the larger page is there, so equal files show that starting over left no trace in the
    // shot before.
    ASSERT_TRUE(screen->SaveShot(again));
    EXPECT_EQ(ReadFile(overflowed), ReadFile(again));
}

// A popup's wash reaches far past the screen, so that it covers it from any place, and lies over opaque pictures.
TEST_F(DrawingTest, AWashOverTheWholeScreenDarkensWhatIsBehindItByItsAlpha) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler driverLeaks;
#endif
    constexpr Color kGround = Color::Hex(0xa0c8e0), kDark = Color::Hex(0x10202e);
    AddBox(m_Ui, kZero, kScreenSize, kGround);
    Node& popup = m_Ui.AddChild("Popup");
    popup.Add<UiLayer>(5);
    Sprite& wash = AddBox(popup, kZero, kScreenSize * 2.0f);

    std::string error;
    const auto screen = Screen::Open({.size = glm::ivec2(kScreenSize), .offscreen = true}, error);
    ASSERT_TRUE(screen) << error;
    const auto file = m_Profile.Path() / "shot.png";
    for (const float alpha : {0.0f, 0.4f, 0.62f, 0.68f, 0.99f, 1.0f}) {
        wash.SetColor(kDark.WithAlpha(alpha));
        ASSERT_TRUE(screen->SaveShot(file));
        const SurfacePointer shot(IMG_Load(file.c_str()));
        // At alpha 0.4 red is 0.6 * 160 + 0.4 * 16 = 102.4, expected as 102. Alpha 0 leaves just
        // the ground and 1 just the wash.
        const Color mixed = kGround * (1 - alpha) + kDark * alpha;
        const glm::ivec3 expected = glm::round(glm::vec3(mixed.r, mixed.g, mixed.b) * 255.0f);
        for (const glm::ivec2 at : {glm::ivec2(0, 0), glm::ivec2(-230, 410), glm::ivec2(230, -410)}) {
            const glm::ivec3 colour = ColourAt(*shot, at);
            for (int channel = 0; channel < 3; ++channel) {
                EXPECT_NEAR(colour[channel], expected[channel], 2) << alpha << " at " << at.x << ", " << at.y;
            }
        }
    }
}

TEST_F(DrawingTest, FillsCutASpriteAndOnlyVisibleTilesAreListed) {
    Sprite& sprite = AddBox(m_Ui, kZero, {200, 40});
    sprite.SetFillAmount(0.25f);
    EXPECT_EQ(Covered(), (Rect{{-100, -20}, {-50, 20}}));
    // A negative scale mirrors the cut as well: the filled part from -100 to -50, times -2, now
    // runs from 100 to 200.
    sprite.SetScale({-2, 1});
    EXPECT_EQ(Covered(), (Rect{{100, -20}, {200, 20}}));
    sprite.SetPosition({1000, 0, 0});
    EXPECT_EQ(Covered(), Rect{});

    sprite.SetFillAmount(1);
    sprite.SetSprite("glow");
    sprite.SetSize({100'000, 100'000});
    // Still at x 1000 and scaled by -2, the sprite spans -99000 to 101000 across, far too much to
    // list tile by tile. What is listed must come to exactly the screen.
    sprite.m_Tiled = true;
    EXPECT_EQ(Covered(), Rect::Around({0, 0}, kScreenSize));
}

// Drawing reads which visuals a node shows from the node itself, so each switch must reach it.
TEST_F(DrawingTest, OnlyShownVisualsAreDrawnAndATintReachesAllOfItsNodeAndBelow) {
    static_assert(!MayShape<Sprite>() && MayShape<Tint>() && MayShape<ClipPanel>());
    Sprite& sprite = AddBox(m_Ui, kZero, {10, 10}, kRed);
    Node& group = sprite.GetNode();
    Node& below = AddBox(group, kZero, {10, 10}, kGreen).GetNode();
    group.Add<Tint>().m_Color = kWhite.WithAlpha(0.5f);
    EXPECT_EQ(BoxColours(), (std::vector{kRed.WithAlpha(0.5f), kGreen.WithAlpha(0.5f)}));

    sprite.SetEnabled(false);
    EXPECT_EQ(BoxColours(), std::vector{kGreen.WithAlpha(0.5f)});
    group.Get<Tint>()->SetEnabled(false);
    sprite.SetEnabled(true);
    EXPECT_EQ(BoxColours(), (std::vector{kRed, kGreen}));
    below.SetActive(false);
    EXPECT_EQ(BoxColours(), std::vector{kRed});
    group.SetActive(false);
    EXPECT_TRUE(BoxColours().empty());
    // Each node keeps a switch of its own: below was switched off itself, so showing its parent
    // again is not enough.
    group.SetActive(true);
    below.SetActive(true);
    EXPECT_EQ(BoxColours(), (std::vector{kRed, kGreen}));
}

// The same list, built again after each change, follows the tree as it now stands.
TEST_F(DrawingTest, ATreeThatChangesBetweenFramesIsDrawnAsItNowStands) {
    Node& tinted = m_Ui.AddChild("Tinted");
    tinted.Add<Tint>().m_Color = kWhite.WithAlpha(0.5f);
    Node& red = AddBox(m_Ui, kZero, {10, 10}, kRed).GetNode();
    Node& green = AddBox(m_Ui, kZero, {10, 10}, kGreen).GetNode();
    EXPECT_EQ(BoxColours(), (std::vector{kRed, kGreen}));

    red.SetParent(&tinted);
    EXPECT_EQ(BoxColours(), (std::vector{kRed.WithAlpha(0.5f), kGreen}));
    // Drawn after red but before green, since a node's whole branch comes before its next sibling.
    AddBox(tinted, kZero, {10, 10}, kBlue);
    EXPECT_EQ(BoxColours(), (std::vector{kRed.WithAlpha(0.5f), kBlue.WithAlpha(0.5f), kGreen}));
    red.Destroy();
    green.Destroy();
    // Their memory goes with the frame.
    RunFrames();
    EXPECT_EQ(BoxColours(), std::vector{kBlue.WithAlpha(0.5f)});
    tinted.SetActive(false);
    EXPECT_TRUE(BoxColours().empty());
}

// The nearer is drawn later, and ties keep the order of the tree, at a few depths as at many.
TEST_F(DrawingTest, WorldPicturesAreDrawnFarthestFirstAndTiesInTreeOrder) {
    Spawn<Camera>(427);
    Node* last = nullptr;
    for (const int depths : {3, 100}) {
        // No frame runs between the rounds, so the old boxes must leave the drawing as soon as
        // they are destroyed.
        if (last) last->Destroy();
        Node& boxes = *(last = &SceneRoot().AddChild("Boxes"));
        constexpr int kBoxes = 200;
        std::vector<int> expected;
        for (int box = 0; box < kBoxes; ++box) {
            // Scattered depths: the box's colour tells which one it is.
            const float z = static_cast<float>(box * 7 % depths);
            AddBox(boxes, {0, 0, z}, {10, 10}, Color(static_cast<float>(box) / kBoxes, 0, 0));
            expected.push_back(box);
        }
        // Deepest first, and the stable sort leaves equal depths in the order of adding. With 3
        // depths it starts 2, 5, 8; with 100 it starts 57, 157, both at depth 99.
        std::ranges::stable_sort(expected, std::greater{}, [&](int box) { return box * 7 % depths; });
        m_List.Build(kScreenSize);
        std::vector<int> drawn;
        for (const auto& quad : m_List.Quads()) {
            const int box = static_cast<int>(std::lround(quad.color.r * kBoxes));
            if (drawn.empty() || drawn.back() != box) drawn.push_back(box);
        }
        EXPECT_EQ(drawn, expected) << depths << " depths";
    }
}

TEST_F(DrawingTest, SpritesFollowAReplacedAtlasAndReportEachMissingNameOnce) {
    int missing = 0;
    const Log::Capture capture([&](Log::Level level, std::string_view) { missing += level == Log::Level::Missing; });
    Sprite& sprite = AddBox(m_Ui, kZero, {10, 10});
    sprite.SetSpriteIfKnown("a stranger's");
    // The repeated "absent" is reported once and the empty name not at all. Ending on "white"
    // gives the box a picture for the checks below.
    for (const char* name : {"absent", "", "absent", "white"}) sprite.SetSprite(name);
    EXPECT_EQ(missing, 1);

    EXPECT_TRUE(HasArea(Covered()));
    Atlases::Ui().SetReplacement(std::make_shared<Atlas>());
    EXPECT_FALSE(HasArea(Covered()));
    Atlases::Ui().SetReplacement(nullptr);
    EXPECT_TRUE(HasArea(Covered()));
}

TEST_F(DrawingTest, AScaleTweenNeitherGrowsTheGlyphCacheNorLosesLetters) {
    auto& label = m_Ui.AddChild("Text").Add<Label>(TextStyle{.size = 12});
    const int pageSize = m_List.Glyphs().PageSize();
    for (int frame = 0; frame < 300; ++frame) {
        label.SetText(std::string("가나") + static_cast<char>('A' + frame % 26));
        // The scale grows from 1 to nearly 13, so a cache that kept the letters at each size would
        // soon need a larger page.
        label.GetNode().SetLocalScale(1 + static_cast<float>(frame) / 25);
        m_List.Build(kScreenSize * 2.0f);
        ASSERT_EQ(m_List.Quads().size(), 3u) << frame;
    }
    EXPECT_EQ(m_List.Glyphs().PageSize(), pageSize);
}

TEST_F(DrawingTest, SmoothMotionEvensOutFixedSteps) {
    struct Mover : Component {
        // At fifty steps and sixty frames a second, 6 units a step are 300 a second, or 5 a frame,
        // though some frames have no step.
        void OnFixedStep() override { GetNode().Translate(kRight * 6.0f); }
    };
    Node& node = AddBox(m_Ui, kZero, {10, 10}).GetNode();
    node.Add<SmoothMotion>();
    node.Add<Mover>();
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = Covered().min.x;
        RunFrames();
        EXPECT_EQ(Covered().min.x - before, 5);
    }
}

TEST_F(DrawingTest, ParticlesPlayAtOnceStayBehindAndEnd) {
    auto& system = m_Ui.AddChild("Burst").Add<ParticleSystem>(
        Atlases::Ui(),
        ParticleStyle{.sprites = {"glow"}, .burst = 5, .duration = 0.1f, .speed = {0}, .life = {0.5f}, .size = {10}});
    system.Play();
    EXPECT_TRUE(system.IsPlaying());
    // The burst leaves from where the system stands when the next frame runs, not from where it
    // stood at Play. Moving the system later must not carry the particles along.
    system.SetPosition({100, 0, 0});
    RunSeconds(0.3f);
    system.SetPosition(kZero);
    EXPECT_EQ(Covered(), Rect::Around({100, 0}, {10, 10}));

    system.Pause();
    // Twice the particles' life, which must not run down while paused. Play then resumes the same
    // five instead of starting a new burst.
    RunSeconds(1);
    system.Play();
    RunFrames();
    EXPECT_EQ(system.Particles().size(), 5u);
    RunSeconds(0.3f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST(Picture, OnlyImagesOfAReasonableSizeAreTaken) {
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal, so the zero bytes inside do not end the
    // string.
    const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s;
    const std::string jpeg = "\xff\xd8\xff\xe0\0\4ab\xff\xc0\0\x11\x08"s;
    // The size follows as two bytes each, height first and high byte first: 0, 2 is 2 and 1, 0 is
    // 256. No image data comes after it, so the header alone decides.
    EXPECT_EQ(Picture::FromBytes(jpeg + "\0\2\1\0"s)->Size(), Vec2(256, 2));
    for (const std::string& bytes : {""s, "<html>"s, png, jpeg, png + "\0\1\0\0\0\0\0\1"s, jpeg + "\xff\xff\0\1"s}) {
        EXPECT_FALSE(Picture::FromBytes(bytes));
    }
}

}  // namespace
}  // namespace corvallen
