#include "foundation/widgets/small_behaviours.h"

#include "engine/anim/sprite_animator.h"
#include "engine/input/input.h"

namespace corvallen {

void FxDestory::OnFirstFrame() {
    After(DestoryTime, [this] { GetNode().Destroy(); });
}

void RotateByFrame::Process() {
    if (RotateFrame == 0 || ++CurFrame % RotateFrame != 0) return;
    CurFrame = 0;
    GetNode().SetLocalAngle(GetNode().LocalAngle() + RotationAngle);
}

void ExplosionTestPlayer::OnFrame() {
    if (Input::KeyDown(Key::P)) m_Explosion->Restart();
}

}  // namespace corvallen
