#pragma once

#include "content/files.h"

namespace corvallen::content {

/// The content configuration for the text tables and lettering bundles in `folder`, whose lettering must have the same
/// sprites in every language.
///
/// The game downloads a file whose version rose or which the device lacks. A build has no counter to raise a version
/// with, so every version stays 1 and a file's name on the device carries a digest of its bytes: a changed file is a
/// missing file. For that the packaged and the served configuration must be the same.
std::string ComposeConfiguration(const Path& folder);

}  // namespace corvallen::content
