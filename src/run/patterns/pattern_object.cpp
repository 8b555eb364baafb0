/*
 * Measures an object's sprite once at creation, moves the object in fixed steps while its own
 * movement is on, and ends it by hiding.
 */
#include "run/patterns/pattern_object.h"

#include "engine/render/sprite.h"
#include "run/common/destroy_type.h"

namespace corvallen {

void PatternObject::OnCreate() {
    _thisGameObject = _thisTransform = &GetNode();
    _thisSprite = GetNode().GetInChildren<Sprite>();
    if (!_thisSprite) return;
    const Rect bounds = _thisSprite->LocalBounds();
    _spriteSize = bounds.Size() * 0.5f;
    _spriteCenter = bounds.Centre();
}

void PatternObject::OnFixedStep() {
    if (_isMove) GetNode().Translate(kLeft * (_movespeed * _movespeedfactor * Time::kFixedStep));
}

void PatternObject::DestroyPatternObject(int destroyType) {
    // Other destroy types have no effect here; acting on them is left to overrides.
    if (destroyType == DestroyType::kRemove) SetActivePatternObject(false);
}

}  // namespace corvallen
