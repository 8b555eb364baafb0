/*
 * Gives each test a fresh temporary folder, made in the constructor and deleted with all its
 * contents in the destructor, and a matcher for the errors its files provoke.
 */
#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "content/files.h"

namespace corvallen::content {

/// A test with a folder of its own for source files.
class ScratchFolderTest : public testing::Test {
protected:
    ScratchFolderTest() {
        std::string pattern = testing::TempDir() + "corvallen-content-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a writable string.
        m_Folder = mkdtemp(pattern.data());
    }
    ~ScratchFolderTest() override { std::filesystem::remove_all(m_Folder); }

    Path Write(std::string_view name, std::string_view bytes) const {
        WriteFile(m_Folder / name, bytes);
        return m_Folder / name;
    }

    Path m_Folder;
};

// Matching a substring leaves out the temporary path ahead of the file name.
inline auto FailsWith(const std::string& message) {
    return testing::ThrowsMessage<BuildError>(testing::HasSubstr(message));
}

}  // namespace corvallen::content
