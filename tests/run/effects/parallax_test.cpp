/*
 * Tests the scrolling scenery from the single panel up to the manager. Piece, Panels and MakeLayer
 * build scenery of known widths and speeds, so that positions and the order of panels can be
 * worked out by hand. The first tests cover the chain of panels in a layer and the widths of rows,
 * the next one the speeds of layers in a set, and the last two the switch between the main and the
 * fever set, which runs as a routine while frames pass.
 */
#include "run/effects/effects_test.h"
#include "run/effects/parallax/qx_parallax_layer.h"
#include "run/effects/parallax/qx_parallax_panel.h"

namespace corvallen {
namespace {

using Mode = QXParallaxManager::Mode;
using testing::ElementsAre;

Template<Sprite> Piece(float width) {
    // The width is captured by value because the builder runs after Piece has returned.
    return [=](Node& root) -> Sprite& {
        auto& sprite = root.Add<Sprite>(Atlases::World(), "cloud");
        sprite.SetSize({width, 1});
        return sprite;
    };
}

/// One panel of width 4 for each letter, named after it.
QXParallaxLayer::Panels Panels(std::string names) {
    QXParallaxLayer::Panels panels;
    for (const char name : names) {
        panels.push_back([=](Node& root) -> QXParallaxPanel& {
            root.SetName({name});
            auto& panel = root.Add<QXParallaxBackgroundPanel>();
            panel.startBackgroundObejct = {Piece(4)};
            return panel;
        });
    }
    return panels;
}

template <class T>
T& Make(auto set) {
    // The settings are made inside the builder, so they are in place before Instantiate returns
    // the object.
    return Instantiate<T>([&](Node& root) -> T& {
        T& made = root.Add<T>();
        set(made);
        return made;
    });
}

QXParallaxLayer& MakeLayer(std::string start, std::string rolling, int chain = 3) {
    return Make<QXParallaxLayer>([&](QXParallaxLayer& layer) {
        layer.parallaxStartPanels = Panels(start);
        layer.parallaxRollingPanels = Panels(rolling);
        layer.numberOfInitPanel = chain;
        layer.panelBetweenGap = 0.5f;
        // A panel of 4 and its gap of 0.5 take half a second at speed 9, so a new leader comes
        // about every 30 frames.
        layer.CurrentLayerMoveSpeed(9);
        layer.IsMove(true);
    });
}

class ParallaxTest : public EffectsTest {
protected:
    /// The panels that lead the chain in that time, in order. It also checks that no seam opens.
    std::string Leaders(const QXParallaxLayer& layer, int frames) {
        // The leader is the moving panel with nothing linked in front of it. It is noted when it
        // changes, not in each frame, and previous lives through the whole loop for that. The
        // panel right behind it has to stay 4 + 0.5 = 4.5 away.
        std::string leaders;
        for (std::string previous; frames-- > 0;) {
            RunFrames();
            std::string leader;
            for (Node* node : ShownChildren(layer.GetNode())) {
                const auto& panel = *node->Get<QXParallaxPanel>();
                const auto* front = panel.linkFrontPanel;
                if (panel.IsMove() && !front) leader = node->Name();
                if (front && !front->linkFrontPanel) {
                    EXPECT_NEAR(panel.Position().x - front->Position().x, 4.5f, 0.001f);
                }
            }
            if (std::exchange(previous, leader) != leader) leaders += leader;
        }
        return leaders;
    }

    static float LeftEdge(const QXParallaxPanel& panel, int piece) {
        // The bounds are taken in the panel's own space, so the place of the panel does not
        // matter.
        return DrawnBounds(*panel.GetNode().Children().at(piece), panel.GetNode())->min.x;
    }
};

TEST_F(ParallaxTest, StartPanelsPassOnceAndRollingOnesGoRoundIfThereAreEnough) {
    // Start panels alone can fill the chain, as "STU" does. Rolling ones must fill it by
    // themselves: "ab" is too short for a chain of 3, and so is "a", although "ST" and "a" make
    // three together. A chain of 1 does not run at all.
    const struct {
        const char *start, *rolling;
        int chain;
        const char* leaders;
    } cases[] = {{"", "abc", 3, "abcabca"}, {"ST", "abc", 3, "STabcab"}, {"STU", "", 3, "STU"},
                 {"", "ab", 3, ""},         {"ST", "a", 3, ""},          {"", "abc", 1, ""}};
    for (const auto& test : cases) {
        auto& layer = MakeLayer(test.start, test.rolling, test.chain);
        EXPECT_EQ(Leaders(layer, 195), test.leaders);
        layer.ResetParallaxLayer();
        if (*test.leaders) {
            EXPECT_THAT(layer.GetNode().Children()[0]->Position(), IsNear(kZero));
            EXPECT_TRUE(layer.GetNode().Children()[0]->IsActiveSelf());
        }
        layer.GetNode().Destroy();
    }
}

TEST_F(ParallaxTest, ABackgroundRowStartsAtTheLeftEdge) {
    auto& panel = Make<QXParallaxBackgroundPanel>([](auto& row) {
        row.startBackgroundObejct = {Piece(2)};
        row.middleBackgroundObejct = {Piece(3)};
        row.betweenGap = 0.5f;
    });
    // 2 + 0.5 + 3 = 5.5. The view is 3 wide, so the row starts at -1.5, and its second piece at
    // -1.5 + 2 + 0.5 = 1.
    EXPECT_EQ(panel.PanelSize(), Vec2(5.5f, 1));
    EXPECT_FLOAT_EQ(LeftEdge(panel, 0), -1.5f);
    EXPECT_FLOAT_EQ(LeftEdge(panel, 1), 1);
}

TEST_F(ParallaxTest, AnObjectRowEndsWhereItsSettingsSay) {
    // A piece and its gap take 1.25. To fill a view of 3, three pieces reach 3.75 and go over
    // once; without that, two fit and the width is the view's. Five in a row take 6.25. At random
    // places all five are made, and the width is the view's 3 or the five pieces without gaps, 5.
    const struct {
        bool fullScreen, overOnce, random;
        std::size_t sprites;
        float width;
    } cases[] = {{true, true, false, 3, 3.75f},
                 {true, false, false, 2, 3},
                 {false, true, false, 5, 6.25f},
                 {false, true, true, 5, 5},
                 {true, true, true, 5, 3}};
    for (const auto& test : cases) {
        auto& panel = Make<QXParallaxObjectPanel>([&](auto& row) {
            row.spriteObejct = {Piece(1)};
            row.numberOfCreateObject = 5;
            row.minGap = row.maxGap = Vec2(0.25f);
            row.useFullScreen = test.fullScreen;
            row.isOverScreenSizeOnce = test.overOnce;
            row.isRandomPosition = test.random;
        });
        EXPECT_EQ(panel.GetNode().Children().size(), test.sprites);
        EXPECT_FLOAT_EQ(panel.PanelSize().x, test.width);
    }
}

TEST_F(ParallaxTest, LayersKeepTheirRatiosThroughAStandstill) {
    // The main layer gets the new speed and the others scale with it: from 1 to 3 makes 2 into 6.
    // An index outside the list, 3 or -1, means the first layer. A main layer at 0 gives no ratio,
    // so the other keeps its 1.
    const struct {
        int main;
        std::vector<float> before, after;
    } cases[] = {{1, {2, 1, 0.5f}, {6, 3, 1.5f}},
                 {3, {2, 1, 0.5f}, {3, 1.5f, 0.75f}},
                 {-1, {2, 1}, {3, 1.5f}},
                 {0, {0, 1}, {3, 1}}};
    for (const auto& test : cases) {
        auto& set = Make<QXParallaxStageLayer>([&](QXParallaxStageLayer& made) {
            made.mainParallaxLayerIndex = test.main;
            for (const float speed : test.before) {
                made.parallaxLayers.push_back([=](Node& root) -> QXParallaxLayer& {
                    auto& layer = root.Add<QXParallaxLayer>();
                    layer.CurrentLayerMoveSpeed(speed);
                    return layer;
                });
            }
        });
        // At a standstill the ratios can no longer be read from the speeds, so the set must have
        // kept them.
        set.ChangeSpeedStageLayer(0);
        set.ChangeSpeedStageLayer(3);
        std::vector<float> speeds;
        for (const auto& layer : set.GetNode().Children())
            speeds.push_back(layer->Get<QXParallaxLayer>()->CurrentLayerMoveSpeed());
        EXPECT_EQ(speeds, test.after);
    }
}

TEST_F(ParallaxTest, ASwitchSwapsTheSetsBehindTheFadeAndDropsOtherRequests) {
    auto& parallax = Instantiate<QXParallaxManager>(BuildParallax);
    const Node& main = *SceneRoot().Find("MainScenery");
    const Node& fever = *SceneRoot().Find("FeverScenery");
    const Sprite& fade = *SceneRoot().Find("FeverFade")->Get<Sprite>();
    const auto scrolled = [](const Node& set) { return -set.GetInChildren<QXParallaxPanel>()->Position().x; };
    std::vector<std::string> events;
    parallax.ParallaxManagerEvent().Set(
        [&](const std::string& name, int code) { events.push_back(name + std::to_string(code)); });

    parallax.ChangeSpeedStageLayer(1);
    parallax.StartCurrentStageLayer();
    RunSeconds(0.5f);
    // The panel looked at belongs to a layer of speed 2 when the set goes at 1, hence one unit in
    // half a second.
    EXPECT_NEAR(scrolled(main), 1, 0.001f);
    for (int twice = 0; twice < 2; ++twice)
        parallax.StartRoutine(parallax.ChangeStageFromMainToFever(0.2f, 0.2f, 0.2f));
    // In the frame in which the main set hides, the fade must be fully opaque and the fever set
    // already shown, or the swap could be seen.
    ASSERT_GT(FramesUntilHidden(main), 0);
    EXPECT_EQ(fade.Alpha(), 1);
    EXPECT_TRUE(fever.IsActiveSelf());
    const float leftAt = scrolled(main);
    parallax.StartRoutine(parallax.ChangeStageFromFeverToMain(0, 0, 0));
    RunSeconds(1);
    EXPECT_EQ(parallax.CurrentParallaxStageLayerMode(), Mode::FEVER);
    EXPECT_GT(scrolled(fever), 0.9f);

    // Times of zero and below must still complete the switch. The fever set goes back to its
    // start, while the main set goes on from where it was left.
    parallax.StartRoutine(parallax.ChangeStageFromFeverToMain(0, 0, -1));
    ASSERT_GT(FramesUntilHidden(fever), 0);
    EXPECT_EQ(scrolled(fever), 0);
    EXPECT_EQ(scrolled(main), leftAt);
    EXPECT_GT(FramesUntilHidden(fade.GetNode()), 0);
    EXPECT_THAT(events, ElementsAre("StartFeverMode1", "StartMainMode2"));
}

TEST_F(ParallaxTest, ASwitchWithoutAFadeOrAFeverSetStillReports) {
    auto& parallax = Instantiate<QXParallaxManager>([](Node& root) -> QXParallaxManager& {
        auto& bare = BuildParallax(root);
        bare.parallaxStageLayerFever = nullptr;
        bare.feverChangeBg = nullptr;
        return bare;
    });
    int reports = 0;
    parallax.ParallaxManagerEvent().Set([&] { ++reports; });
    parallax.StartAllStageLayer();
    parallax.StartRoutine(parallax.ChangeStageFromMainToFever(0.1f, 0, 0.1f));
    // With no fever set the mode stays MAIN, but whoever waits for the report still gets it, once.
    RunSeconds(1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(parallax.CurrentParallaxStageLayerMode(), Mode::MAIN);
}

}  // namespace
}  // namespace corvallen
