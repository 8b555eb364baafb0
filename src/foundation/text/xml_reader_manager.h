#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/scene/scenes.h"

namespace corvallen {

/// Reads the packaged Xml/TextXml.xml, whose "Data" elements come in pairs: an index, then its text. A pair with a bad
/// or repeated index is skipped, and so is a last element without a partner.
class XmlReaderManager : public Component, public SceneSingleton<XmlReaderManager> {
public:
    std::filesystem::path DataPath = "StreamingAssets/Xml/TextXml.xml";
    std::map<int, std::string> TextDictionary;

    void Init();

    /// The first one registers itself; each reads the file.
    void OnCreate() override {
        CacheInstance(*this);
        Init();
    }
    /// Any of them forgets the registered one.
    void OnDestroy() override { ClearInstance(); }
};

}  // namespace corvallen
