#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace corvallen {

/// A seeded stream of random numbers (PCG32) that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed);

    /// From `min` to `end` - 1; `min` when that range is empty.
    int Range(int min, int end);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint32_t Next();

    std::uint64_t m_State;
};

/// The stream that the game's rules draw from. Whatever only changes the picture uses a stream of its own.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : m_Stream(seed) {}

    static int Range(int min, int end) { return Current().m_Stream.Range(min, end); }
    static float Range(float min, float max) { return Current().m_Stream.Range(min, max); }

private:
    RandomStream m_Stream;
};

}  // namespace corvallen
