#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace corvallen {

class Atlas;

/// A sprite bundle, loaded. It is unloaded by dropping it.
struct AssetBundle {
    /// Null when the bundle holds none.
    std::shared_ptr<Atlas> atlas;
};

/// Holds the downloaded content by asset name for the whole run; each scene's replacers take it from here.
class QVNFileObjectHolder : public Component, public SceneSingleton<QVNFileObjectHolder> {
public:
    /// Never null: the first use makes one.
    static QVNFileObjectHolder* Instance();

    void AddTextAsset(const std::string& name, std::string text) { AssetTextDictionary[name] = std::move(text); }
    void AddAssetBundle(const std::string& name, std::string bytes);
    /// Nothing reads these back.
    void AddAssetBundle(const std::string& name, AssetBundle bundle) {
        AssetBundleDictionary[name] = std::move(bundle);
    }
    /// Null when the name holds no text.
    const std::string* GetTextAsset(const std::string& name) const;
    /// Loads a new one at each call; nothing when the name holds no bytes.
    std::optional<AssetBundle> GetAssetBundleAsset(const std::string& name) const;

    /// It lasts the whole run, and becomes the one in use unless one is already.
    void OnCreate() override;

private:
    std::map<std::string, std::string> AssetTextDictionary;
    std::map<std::string, std::string> AssetBundleBytesDictionary;
    std::map<std::string, AssetBundle> AssetBundleDictionary;
};

}  // namespace corvallen
