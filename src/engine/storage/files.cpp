/*
 * Reads whole regular files and replaces files in one step. Writing goes to a neighbouring
 * temporary file that is synced and then renamed over the target, so a failed write leaves the old
 * contents in place. Errors come back as values, and a separate check judges relative paths by
 * their text alone.
 */
#include "engine/storage/files.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/text/strings.h"

namespace corvallen {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part: after 4 of 10 bytes the remaining 6 go into the next round.
        // An interrupted call is simply repeated.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;
    // Synced before WriteFile renames it, so that the new name does not come to stand for data
    // that has not reached the disk.
    const bool written = WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0;
    // Closing comes first in the condition, so the descriptor is released even when writing
    // failed.
    return close(descriptor) == 0 && written;
}

/// Letters, digits and a few marks: nothing that a file system or a URL would read as more than a name.
bool IsPlainName(std::string_view name) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char can hold.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::all_of(name, isPlain);
}

FileContents Failure(int number) {
    return {.error = std::error_code(number, std::generic_category())};
}

FileContents ReadOpenFile(int descriptor) {
    struct stat status {};
    // Asks the open descriptor rather than the path, so the answer concerns the very file that is
    // read below.
    if (fstat(descriptor, &status) != 0) return Failure(errno);
    if (S_ISDIR(status.st_mode)) return Failure(EISDIR);
    if (!S_ISREG(status.st_mode)) return Failure(ENOTSUP);
    FileContents contents;
    contents.bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < contents.bytes.size()) {
        const ssize_t got = read(descriptor, contents.bytes.data() + filled, contents.bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Failure(errno);
        // The file has shrunk since its size was taken; the final resize cuts the buffer to what
        // arrived.
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    contents.bytes.resize(filled);
    return contents;
}

}  // namespace

FileContents ReadFileOrError(const std::filesystem::path& path) {
    // Not blocking, so that a pipe in the file's place cannot stop the program.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return Failure(errno);
    FileContents contents = ReadOpenFile(descriptor);
    // Any read error is already stored in contents, so close cannot overwrite it.
    close(descriptor);
    return contents;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    FileContents contents = ReadFileOrError(path);
    if (contents.error) return std::nullopt;
    return std::move(contents.bytes);
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    // The result is not checked here, since a missing directory makes the open in WriteAndSync
    // fail.
    std::filesystem::create_directories(path.parent_path(), error);
    // The same directory means the same file system, which the rename needs: "save.dat" is written
    // as "save.dat.part".
    const std::filesystem::path temporary = path.string() + ".part";
    if (WriteAndSync(temporary, bytes)) {
        std::filesystem::rename(temporary, path, error);
        if (!error) return true;
    }
    std::filesystem::remove(temporary, error);
    return false;
}

// Each part between slashes must be a plain name: "maps/one.txt" passes, "../one.txt" does not.
bool StaysInside(std::string_view relativePath) {
    return std::ranges::all_of(Split(relativePath, '/'), IsPlainName);
}

}  // namespace corvallen
