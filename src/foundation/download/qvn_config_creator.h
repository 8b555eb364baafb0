#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

/// An author's description of one configuration, in parallel lists for each kind of file. The game never reads it.
class QVNConfigCreator : public Component {
public:
    /// The number in the name of the server's copy.
    int CreatorVersion = 132;
    int Version = 1;
    std::vector<std::string> AssetBundleAssetList, CSVAssetList;
    std::vector<int> AssetBundleVersionList, CSVAssetVersionList;
    std::vector<std::string> AssetBundleLocalPath, CSVAssetLocalPath;
    std::vector<std::string> AssetBundleURLPath, CSVURLPath;
};

}  // namespace corvallen
