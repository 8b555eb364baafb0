#include "engine/anim/ease.h"

namespace corvallen {
namespace {
constexpr float kOvershoot = 1.70158f;
}

float Eased(Ease ease, float progress) {
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::In: return progress * progress;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return progress * progress * (3 - 2 * progress);
        case Ease::OutBack: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    }
    return progress;
}

}  // namespace corvallen
