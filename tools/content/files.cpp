/*
 * Reads and writes whole files, and turns any that cannot be opened for reading or fully written
 * into a BuildError.
 */
#include "content/files.h"

#include <fstream>
#include <sstream>

namespace corvallen::content {

std::string ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BuildError(path.string(), "cannot be read");
    std::ostringstream bytes;
    // An empty file makes this insertion fail, but str() still returns the empty string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<SourceLine> ReadLines(const Path& path) {
    std::istringstream file(ReadFile(path));
    std::vector<SourceLine> lines;
    std::string text;
    // Skipped lines are counted too, so a place matches the line number in an editor.
    for (int number = 1; std::getline(file, text); ++number) {
        if (text.ends_with('\r')) text.pop_back();
        const auto first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        lines.push_back({fmt::format("{}:{}", path.string(), number), text});
    }
    return lines;
}

void WriteFile(const Path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const Path temporary = path.string() + ".tmp";
    std::ofstream file(temporary, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so a full disk may show only now. The check has to follow it and
    // precede the rename, which replaces the old file.
    file.close();
    if (!file) throw BuildError(path.string(), "cannot be written");
    std::filesystem::rename(temporary, path);
}

}  // namespace corvallen::content
