/*
 * Puts the text manager, two asset replacers and the image loader on one "Services" node. The
 * second replacer is pointed at the shared lettering atlas, the one that kit::Lettering draws its
 * pictures from.
 */
#include "scenes/common/scene_services.h"

#include "engine/render/atlas.h"
#include "foundation/download/qvn_asset_replacer.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/text/text_manager.h"

namespace corvallen {

void AddSceneServices(Node& root) {
    Node& services = root.AddChild("Services");
    services.Add<TextManager>();
    services.Add<QVNAssetReplacer_AssetBundleToCSV>().m_AssetName = "Texts";

    auto& lettering = services.Add<QVNAssetReplacer_AssetBundleToAtlas>();
    lettering.m_AssetName = "Lettering";
    lettering.m_UIAtlas = &Atlases::Lettering();

    services.Add<ImageResourceManager>();
}

}  // namespace corvallen
