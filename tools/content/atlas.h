#pragma once

#include <span>

#include "content/files.h"
#include "engine/render/atlas_file.h"

namespace corvallen::content {

AtlasFile ReadAtlas(const Path& path);
/// The pages and sprites of several atlas files, as they are. A sprite's name may occur in only one of them.
AtlasFile JoinAtlases(std::span<const Path> parts);
/// Moves the sprites of a rough atlas onto as few and as small pages as it can, ready for linear filtering.
AtlasFile PackGroup(AtlasFile rough);

}  // namespace corvallen::content
