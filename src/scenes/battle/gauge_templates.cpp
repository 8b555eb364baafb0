/*
 * Builds what floats over a ship: an anchor that keeps upright, and bars whose displayer is given
 * its three sprites.
 */
#include "scenes/battle/gauge_templates.h"

#include "battle/effects/scenery.h"
#include "scenes/battle/world_parts.h"

namespace corvallen {

Node& AddUprightAnchor(Node& ship) {
    Node& anchor = ship.AddChild("Upright");
    anchor.Add<DrawnUpright>();
    return anchor;
}

GameStageEnemyHealthDisplayer& BuildGaugeBar(Node& anchor, std::string name, Vec2 position, std::string_view fill,
                                             float widthFactor) {
    Node& node = anchor.AddChild(std::move(name), position);
    // Back, fill and frame are children of this node, so the factor widens them together and
    // leaves their height alone.
    node.SetLocalScale({widthFactor, 1});
    auto& bar = node.Add<GameStageEnemyHealthDisplayer>();
    bar.m_BackSprite = &AddWorldSprite(node, "Back", "gauge_back");
    bar.m_HealthSprite = &AddWorldSprite(node, "Fill", fill);
    bar.m_FrontSprite = &AddWorldSprite(node, "Frame", "gauge_frame");
    bar.Hide();
    return bar;
}

}  // namespace corvallen
