/*
 * Sets up the hub and the CIManager, then fades in the logo where the download scene shows it
 * again.
 */
#include "foundation/startup/ci_manager.h"
#include "scenes/common/hub.h"
#include "scenes/kit/kit.h"
#include "scenes/layouts.h"

namespace corvallen {

void BuildSplashScene(Node& root) {
    BuildHub(root);
    root.AddChild("CIManager").Add<CIManager>();

    Node& ui = kit::Screen(root);
    kit::Wash(ui, "Ground", kit::kNight);
    kit::FadeIn(kit::Picture(ui, "Logo", {0, 20}, "logo_studio"), 0.4f);
}

}  // namespace corvallen
