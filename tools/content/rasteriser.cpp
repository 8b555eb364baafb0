/*
 * Converts an SVG by running an external program on two temporary files, which serve as its
 * standard input and output. The child has ended before its output is measured and read back.
 */
#include "content/rasteriser.h"

#include <cstdio>
#include <memory>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvallen::content {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

bool RunFilter(std::string program, std::FILE* input, std::FILE* output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(input), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
    char* const arguments[] = {program.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A child ended by a signal counts as failed, as does one with an exit code other than 0.
    return error == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<std::string> Rasterise(std::string_view svg) {
    const File input(std::tmpfile());
    const File output(std::tmpfile());
    if (!input || !output || std::fwrite(svg.data(), 1, svg.size(), input.get()) != svg.size()) return std::nullopt;
    // Rewinding writes out what stdio still buffers and sets the file offset to 0. The child
    // shares that offset through its duplicated descriptor, so otherwise it would begin reading at
    // the end.
    std::rewind(input.get());
    if (!RunFilter("rsvg-convert", input.get(), output.get())) return std::nullopt;

    std::fseek(output.get(), 0, SEEK_END);
    std::string png(std::ftell(output.get()), '\0');
    std::rewind(output.get());
    if (std::fread(png.data(), 1, png.size(), output.get()) != png.size()) return std::nullopt;
    return png;
}

}  // namespace corvallen::content
