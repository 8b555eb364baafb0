/*
 * Runs the benchmarks of one table, either all of them or those named as arguments. Every name is
 * checked before the first benchmark starts, so a misspelt one costs no waiting. An exception from
 * a benchmark ends the whole run with a message and a failure code.
 */
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <SDL_hints.h>
#include <fmt/core.h>

#include "bench/benches.h"

using namespace corvallen::bench;

namespace {

struct Bench {
    std::string_view name;
    void (*run)();
};

// Memory comes first, while the process is fresh.
constexpr Bench kBenches[] = {
    {"memory", Memory},      {"step", BattleStep},     {"frame", BattleFrame},  {"scenes", SceneLoads},
    {"driver", DriverSpeed}, {"minimised", Minimised}, {"server", ServerSaves},
};

}  // namespace

int main(int argc, char** argv) try {
    // Most benchmarks read no events, so SDL must not make one of Ctrl+C.
    setenv(SDL_HINT_NO_SIGNAL_HANDLERS, "1", true);
    const std::vector<std::string_view> chosen(argv + 1, argv + argc);
    for (const std::string_view name : chosen) {
        if (std::ranges::count(kBenches, name, &Bench::name) > 0) continue;
        throw std::runtime_error(fmt::format("no benchmark is called {}", name));
    }
    // The table sets the order, not the arguments: "frame step" runs step first, and a name given
    // twice runs once.
    for (const auto& [name, run] : kBenches) {
        if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
        fmt::print("{}\n", name);
        run();
    }
    // A missed target does not change the exit code, since Report only prints it.
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "corvallen-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
