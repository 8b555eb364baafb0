#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/download/qvn_file_object_holder.h"

namespace corvallen {

class Atlas;
class Sprite;

/// Puts one held asset in place when it is created, and takes it away again with its scene.
class QVNAssetReplacer : public Component {
public:
    std::string m_AssetName = "AssetName";

    virtual void ReplaceAssetObject() {}
    virtual void UnloadAssetObject() {}

    void OnCreate() override { ReplaceAssetObject(); }
    void OnDestroy() override { UnloadAssetObject(); }
};

/// Fills the scene's text table from a held CSV text.
class QVNAssetReplacer_AssetBundleToCSV : public QVNAssetReplacer {
public:
    void ReplaceAssetObject() override;
};

/// Has an atlas drawn from a held bundle, which gives its pictures the content language.
class QVNAssetReplacer_AssetBundleToAtlas : public QVNAssetReplacer {
public:
    Atlas* m_UIAtlas = nullptr;
    /// These get the natural size of their new pictures.
    std::vector<Sprite*> m_PixelPerfectList;

    void ReplaceAssetObject() override;
    void UnloadAssetObject() override;

protected:
    /// Loaded from the held bytes, and unloaded with the replacer.
    std::optional<AssetBundle> m_AssetBundle;

private:
    void SwapAtlas();

    std::shared_ptr<Atlas> m_OriginAtlas;
};

}  // namespace corvallen
