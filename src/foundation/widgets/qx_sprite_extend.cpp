#include "foundation/widgets/qx_sprite_extend.h"

#include "engine/render/sprite.h"

namespace corvallen {

void QXSpriteExtend::OnFirstFrame() {
    thisSprite = GetNode().Get<Sprite>();
}

void QXSpriteExtend::SetAlpha(float alpha) {
    (thisSprite ? thisSprite : GetNode().Get<Sprite>())->SetAlpha(alpha);
}

// A time of zero or less ends on the target at once. Divided by a negative time the fade would never get there, and
// would write an alpha outside 0 to 1 on every frame for as long as the object lives.
Routine QXSpriteExtend::Fade(float from, float to, float seconds) {
    for (float elapsed = 0, progress = 0; progress < 1;) {
        elapsed += Time::Delta();
        progress = Ratio(elapsed, seconds, 1);
        SetAlpha(Lerp(from, to, progress));
        co_await NextFrame{};
    }
}

}  // namespace corvallen
