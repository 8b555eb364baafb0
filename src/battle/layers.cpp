/*
 * Turns off the contact search between layers for which the table lists no meeting, by testing
 * every pairing of the layer list against it.
 */
#include "battle/layers.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/contacts/contacts.h"

namespace corvallen {
namespace {

using namespace Layers;
using LayerPair = std::pair<std::string_view, std::string_view>;

// A new layer belongs here as well as in the table: one that is missing here is never passed to
// IgnoreBetween.
constexpr std::string_view kLayers[] = {kPlayer,    kPlayerSub,    kEnemy,       kObstacle, kDefendLine,
                                        kStageItem, kPlayerBullet, kEnemyBullet, kBlast};

// clang-format off
constexpr LayerPair kPairsThatMeet[] = {
    {kPlayer, kPlayer}, {kPlayer, kPlayerSub}, {kPlayer, kEnemy}, {kPlayer, kObstacle}, {kPlayer, kStageItem},
    {kPlayerSub, kPlayerSub}, {kPlayerSub, kEnemy}, {kPlayerSub, kObstacle},
    {kEnemy, kEnemy}, {kEnemy, kObstacle}, {kEnemy, kDefendLine}, {kEnemy, kBlast},
    {kPlayerBullet, kPlayer}, {kPlayerBullet, kPlayerSub}, {kPlayerBullet, kEnemy}, {kPlayerBullet, kObstacle},
    {kEnemyBullet, kPlayer}, {kEnemyBullet, kPlayerSub}, {kEnemyBullet, kObstacle},
    {kStageItem, kObstacle},
};
// clang-format on

bool Meet(std::string_view a, std::string_view b) {
    // Either order matches, so one entry per pair is enough. A layer meets itself only if listed
    // so, as kEnemy is and kObstacle is not.
    return std::ranges::any_of(kPairsThatMeet, [&](const LayerPair& pair) {
        return pair == LayerPair{a, b} || pair == LayerPair{b, a};
    });
}

}  // namespace

void IgnoreIdleLayerPairs() {
    for (const std::string_view a : kLayers) {
        for (const std::string_view b : kLayers) {
            if (!Meet(a, b)) Contacts::IgnoreBetween(a, b);
        }
    }
}

}  // namespace corvallen
