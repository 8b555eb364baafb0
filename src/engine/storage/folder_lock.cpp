/*
 * Claims a folder by holding an exclusive flock on a file inside it. The open descriptor is the
 * claim: moves hand it on, and closing it gives it up.
 */
#include "engine/storage/folder_lock.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace corvallen {
namespace {

constexpr const char* kLockFile = "lock";

}  // namespace

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kLockFile;
    const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw std::runtime_error("cannot open " + file.string());
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting for its holder.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        return std::nullopt;
    }
    return FolderLock(descriptor);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : m_Descriptor(std::exchange(other.m_Descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    // The swap leaves the old claim with the other object, which closes it when destroyed.
    std::swap(m_Descriptor, other.m_Descriptor);
    return *this;
}

FolderLock::~FolderLock() {
    if (m_Descriptor >= 0) close(m_Descriptor);
}

}  // namespace corvallen
