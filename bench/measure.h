#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/host/screen.h"

namespace corvallen::bench {

/// The game's window on a desktop of 1920 x 1080.
inline constexpr glm::ivec2 kWindowSize{546, 972};

std::unique_ptr<Screen> OpenScreen();

class Stopwatch {
public:
    /// Milliseconds since the last lap, or since it was made.
    double Lap();

private:
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

double MillisecondsOf(auto work) {
    Stopwatch watch;
    work();
    return watch.Lap();
}

/// The sample that this share of them lies below.
double Quantile(std::vector<double> samples, double share);
inline double Median(std::vector<double> samples) {
    return Quantile(std::move(samples), 0.5);
}

struct Target {
    double limit;
    bool isCeiling;
};
constexpr Target AtMost(double limit) {
    return {limit, true};
}
constexpr Target AtLeast(double limit) {
    return {limit, false};
}

/// Prints one line of the table. A miss is marked and is no failure: it may be the machine's.
void Report(std::string_view figure, double value, std::string_view unit, std::optional<Target> target = {});

}  // namespace corvallen::bench
