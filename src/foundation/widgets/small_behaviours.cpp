/*
 * Three unrelated behaviours, each driven by its node's frame events.
 */
#include "foundation/widgets/small_behaviours.h"

#include "engine/anim/sprite_animator.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace corvallen {

void FxDestory::OnFirstFrame() {
    Scenes::DestroyAfter(GetNode(), DestoryTime);
}

void RotateByFrame::Process() {
    ++CurFrame;
    // Zero is tested first, as a remainder by zero is undefined. With 3, two calls return here and
    // the third turns.
    if (RotateFrame == 0 || CurFrame % RotateFrame != 0) return;
    CurFrame = 0;
    GetNode().SetLocalAngle(GetNode().LocalAngle() + RotationAngle);
}

void ExplosionTestPlayer::OnFrame() {
    if (Input::KeyDown(Key::P)) m_Explosion->Restart();
}

}  // namespace corvallen
