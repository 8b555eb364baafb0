#pragma once

#include <filesystem>

namespace corvallen {

/// The folder above the running program's own: it holds content/ and config/.
inline std::filesystem::path InstallDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace corvallen
