#include "run/patterns/pattern_object.h"

#include "engine/render/sprite.h"
#include "run/common/destroy_type.h"

namespace corvallen {

void PatternObject::OnCreate() {
    _thisSprite = GetNode().GetInChildren<Sprite>();
    if (!_thisSprite) return;
    const Rect bounds = _thisSprite->LocalBounds();
    _spriteSize = bounds.Size() * 0.5f;
    _spriteCenter = bounds.Centre();
}

void PatternObject::DestroyPatternObject(int destroyType) {
    if (destroyType == DestroyType::kRemove) SetActivePatternObject(false);
}

}  // namespace corvallen
