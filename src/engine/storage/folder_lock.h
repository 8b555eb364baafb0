#pragma once

#include <filesystem>
#include <optional>

namespace corvallen {

/// A claim on a folder for as long as this program holds it, so that two programs never write the same files at
/// once. It is a lock that the system drops when the program ends, however it ends; its file stays and is never
/// written.
class FolderLock {
public:
    /// Nothing when another program holds the folder. Makes the folder if it is missing.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : m_Descriptor(descriptor) {}

    int m_Descriptor = -1;
};

}  // namespace corvallen
