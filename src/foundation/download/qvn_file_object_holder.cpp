#include "foundation/download/qvn_file_object_holder.h"

#include "engine/render/atlas.h"

namespace corvallen {

QVNFileObjectHolder* QVNFileObjectHolder::Instance() {
    if (auto* holder = SceneSingleton::Instance()) return holder;
    return &SceneRoot().AddChild("QVNFileObjectHolder").Add<QVNFileObjectHolder>();
}

void QVNFileObjectHolder::OnCreate() {
    GetNode().KeepAcrossScenes();
    CacheInstance(*this);
}

void QVNFileObjectHolder::AddAssetBundle(const std::string& name, std::string bytes) {
    AssetBundleBytesDictionary[name] = std::move(bytes);
}

const std::string* QVNFileObjectHolder::GetTextAsset(const std::string& name) const {
    const auto entry = AssetTextDictionary.find(name);
    return entry != AssetTextDictionary.end() ? &entry->second : nullptr;
}

std::optional<AssetBundle> QVNFileObjectHolder::GetAssetBundleAsset(const std::string& name) const {
    const auto entry = AssetBundleBytesDictionary.find(name);
    if (entry == AssetBundleBytesDictionary.end()) return std::nullopt;
    return AssetBundle{Atlas::FromBytes(entry->second)};
}

}  // namespace corvallen
