#pragma once

#include "engine/anim/clip_player.h"

namespace corvallen {

/// Starts the default clip of the node's player unless it is playing, or stops it. Nothing on a node that is hidden or
/// has no player.
inline void SetDefaultClipPlaying(const Node& node, bool playing) {
    auto* player = node.Get<ClipPlayer>();
    if (!player || !node.IsActiveSelf() || player->IsPlaying() == playing) return;
    playing ? player->Play() : player->Stop();
}

}  // namespace corvallen
