#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/startup/ci_manager.h"
#include "scenes/layouts.h"

namespace corvallen {

void BuildSplashScene(Node& root) {
    root.AddChild("CIManager").Add<CIManager>();

    Node& ui = root.AddChild("UI");
    ui.Add<Canvas>();
    Node& logo = ui.AddChild("Logo");
    logo.Add<Sprite>(Atlases::Ui(), "logo_studio");
    logo.Add<TweenAlpha>(0, 1, TweenTiming{.duration = 0.4f, .ease = Ease::Out, .playOnShow = true});
}

}  // namespace corvallen
