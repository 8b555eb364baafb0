/*
 * Applies assets from QVNFileObjectHolder to the scene: CSV text goes into the text table, and a
 * bundle's atlas is set as the replacement of the scene's atlas until unloading.
 */
#include "foundation/download/qvn_asset_replacer.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "foundation/download/qvn_file_object_holder.h"
#include "foundation/text/text_manager.h"

namespace corvallen {

void QVNAssetReplacer_AssetBundleToCSV::ReplaceAssetObject() {
    const std::string* csv = QVNFileObjectHolder::Instance()->GetTextAsset(m_AssetName);
    // A scene without a text table has nowhere to put the texts.
    TextManager* table = TextManager::Instance();
    if (csv && table) table->SetTextWithCSV(*csv);
}

void QVNAssetReplacer_AssetBundleToAtlas::ReplaceAssetObject() {
    SwapAtlas();
    // This must follow the swap, since the sizes are to come from the new pictures.
    for (Sprite* sprite : m_PixelPerfectList) sprite->UseNaturalSize();
}

void QVNAssetReplacer_AssetBundleToAtlas::SwapAtlas() {
    m_AssetBundle = QVNFileObjectHolder::Instance()->GetAssetBundleAsset(m_AssetName);
    if (!m_AssetBundle) return Log::Error("NO ASSSETS FOUND PLZ CHECK Asset name: {}", m_AssetName);
    if (!m_AssetBundle->atlas) return Log::Error("NO Type found in assetbundle please check");
    // The earlier replacement is kept so that unloading can put it back.
    m_OriginAtlas = m_UIAtlas->Replacement();
    m_UIAtlas->SetReplacement(m_AssetBundle->atlas);
}

void QVNAssetReplacer_AssetBundleToAtlas::UnloadAssetObject() {
    // The atlas is pointed back before the bundle is released, so that it does not draw from an
    // unloaded one.
    m_UIAtlas->SetReplacement(std::move(m_OriginAtlas));
    m_AssetBundle.reset();
}

}  // namespace corvallen
