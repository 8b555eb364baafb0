#pragma once

#include <filesystem>
#include <iosfwd>

namespace corvallen {

class Driver;

/// Runs a road: one command a line, as docs/driver.md lists them. The `DriveError` of a failed command names the line.
/// `file` is for those messages and for finding included roads.
void RunScript(Driver& driver, std::istream& lines, const std::filesystem::path& file);
void RunScript(Driver& driver, const std::filesystem::path& file);

}  // namespace corvallen
