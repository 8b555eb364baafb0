/*
 * Builds the screen shown while files are fetched, and the node that carries the components doing
 * the work. The file manager is the centre: it gets the IPGetter, the progress view and the error
 * text, and so can switch between the last two.
 */
#include "foundation/download/ip_getter.h"
#include "foundation/download/qvn_file_loading_ui.h"
#include "foundation/download/qvn_file_manager.h"
#include "foundation/download/qvn_file_save_loader.h"
#include "scenes/kit/kit.h"
#include "scenes/layouts.h"

namespace corvallen {
namespace {

QVNFileLoadingUI& BuildProgress(Node& ui) {
    Node& progress = kit::Group(ui, "Progress", {0, -240});
    auto& view = progress.Add<QVNFileLoadingUI>();
    kit::FadeIn(progress, 0.2f, 0.3f);
    view.m_DescriptionLabel = &kit::Text(progress, "Description", {0, -56}, kit::kOnWood.Sized(17).Within(420));

    // The bar and its percentage share one group, so hiding that node takes both away and leaves
    // the description and the spinner.
    view.m_GaugeUI = &kit::Group(progress, "Downloading");
    view.m_GaugeBarSprite = &kit::Gauge(*view.m_GaugeUI, "Gauge", {0, 0}, {360, 26}, "gauge_gold");
    view.m_DownLoadLabel = &kit::Text(*view.m_GaugeUI, "Percent", {0, 32}, kit::kNumber.Sized(20));

    view.m_LoadingUI = &kit::Spinner(progress, "Loading", {0, 10}).GetNode();
    return view;
}

}  // namespace

// It keeps the splash's picture: on most starts it is over in a few frames, and should not be noticed.
void BuildDownloadScene(Node& root) {
    Node& download = root.AddChild("ContentDownload");
    download.Add<QVNFileSaveLoader>();
    auto& manager = download.Add<QVNFileManager>();
    manager.m_IPGetter = &download.Add<IPGetter>();

    Node& ui = kit::Screen(root);
    kit::Wash(ui, "Ground", kit::kNight);
    kit::Picture(ui, "Logo", {0, 20}, "logo_studio");
    manager.m_LoadingUI = BuildProgress(ui);
    manager.m_NetworkErrorLabel = kit::Text(ui, "NetworkError", {0, -240}, kit::kOnWood.Wrapped({400, 140}));
    // The error stands at the same place as the progress group, so the two would overlap if both
    // were seen.
    kit::Hide(*manager.m_NetworkErrorLabel);
}

}  // namespace corvallen
