/*
 * Opens the window, takes the times and prints the figures that the benchmarks share.
 */
#include "bench/measure.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace corvallen::bench {

std::unique_ptr<Screen> OpenScreen() {
    std::string error;
    auto screen = Screen::Open({.title = "Corvallen", .size = kWindowSize}, error);
    if (!screen) throw std::runtime_error(error);
    return screen;
}

double Stopwatch::Lap() {
    // One reading of the clock ends this lap and starts the next, so no time is lost between them.
    const auto start = std::exchange(m_Start, std::chrono::steady_clock::now());
    return std::chrono::duration<double, std::milli>(m_Start - start).count();
}

double Quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The position is rounded down: of 300 samples, the share 0.95 takes index 284, and the median
    // of an even number is the lower of the middle two.
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

void Report(std::string_view figure, double value, std::string_view unit, std::optional<Target> target) {
    // Larger values get fewer decimals: 9.5 prints as 9.50, 42 as 42.0 and 546 as 546.
    fmt::print("  {:<56}{:>9.{}f} {:<6}", figure, value, value < 10 ? 2 : value < 100 ? 1 : 0, unit);
    if (target) {
        const bool met = target->isCeiling ? value <= target->limit : value >= target->limit;
        fmt::print("{} {:<6}{}", target->isCeiling ? "at most " : "at least", target->limit, met ? "ok" : "MISSED");
    }
    fmt::print("\n");
    std::fflush(stdout);
}

}  // namespace corvallen::bench
