/*
 * Ties a uniquely named folder under the system's temporary directory to the life of an object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace corvallen {

/// An empty folder that is removed with all it holds.
class TempDir {
public:
    TempDir() {
        std::string pattern = std::filesystem::temp_directory_path() / "corvallen-XXXXXX";
        // mkdtemp fills in the X's in place, so afterwards the pattern holds the real path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        m_Path = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        // With an error code, a failed removal cannot throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace corvallen
