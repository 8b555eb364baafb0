#include "foundation/widgets/qx_sprite_extend.h"

#include "engine/render/sprite.h"

namespace corvallen {

void QXSpriteExtend::OnFirstFrame() {
    thisSprite = GetNode().Get<Sprite>();
}

void QXSpriteExtend::SetAlpha(float alpha) {
    (thisSprite ? thisSprite : GetNode().Get<Sprite>())->SetAlpha(alpha);
}

Routine QXSpriteExtend::Fade(float from, float to, float seconds) {
    for (float elapsed = 0, progress = 0; progress < 1;) {
        elapsed += Time::Delta();
        progress = Ratio(elapsed, seconds, 1);
        SetAlpha(Lerp(from, to, progress));
        co_await NextFrame{};
    }
}

}  // namespace corvallen
