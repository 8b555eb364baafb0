#pragma once

#include <cstddef>

namespace corvallen {

/// How far ahead a walk over scattered objects asks for the next ones: far enough for the memory to answer, near
/// enough that what comes in is not pushed out again before it is read.
inline constexpr std::size_t kPrefetchAhead = 8;

/// Asks for the first two cache lines of an object that is read soon. A walk over thousands of objects, each on its
/// own allocation, waits mostly for memory; asking a few places ahead lets those waits overlap.
inline void Prefetch(const void* object) {
    if (!object) return;
    constexpr std::ptrdiff_t kLine = 64;
    const auto* bytes = static_cast<const char*>(object);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + kLine);
}

/// Asks for the one cache line that holds the field.
inline void PrefetchLine(const void* field) {
    __builtin_prefetch(field);
}

}  // namespace corvallen
