#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/pools/pool_manager.h"
#include "run/effect_templates.h"
#include "support/engine_test.h"

namespace corvallen {

MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 0.001f;
}

/// An empty scene with the run's camera, whose view is 3 by 2.
class EffectsTest : public EngineTest {
protected:
    EffectsTest() { Spawn<Camera>(1.f).m_Aspect = 1.5f; }

    /// The number of frames until the node is hidden, or -1 when it stays for five seconds.
    int FramesUntilHidden(const Node& node) {
        for (int frames = 0; frames < 300; ++frames, RunFrames()) {
            if (!node.IsActiveSelf()) return frames;
        }
        return -1;
    }

    static std::vector<Node*> ShownChildren(const Node& node) {
        std::vector<Node*> shown;
        for (const auto& child : node.Children()) {
            if (child->IsActiveInHierarchy()) shown.push_back(child.get());
        }
        return shown;
    }
};

}  // namespace corvallen
