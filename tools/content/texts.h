#pragma once

#include <span>

#include "content/files.h"

namespace corvallen::content {

/// The text tables that the game downloads: lines of `id,text` in the order of the ids, no line feed after the last.
struct TextTables {
    std::string korean;
    std::string english;
};

/// Merges sources whose lines are `id,Korean,English`.
TextTables MergeTexts(std::span<const Path> sources);

}  // namespace corvallen::content
