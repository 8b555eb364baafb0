#pragma once

#include <cstddef>
#include <cstdint>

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

/// Asks for every cache line of an object's first `bytes`: for one whose fields that are read soon reach further than
/// the two lines of `Prefetch`.
inline void PrefetchBytes(const void* object, std::size_t bytes) {
    if (!object) return;
    constexpr std::uintptr_t kLine = 64;
    const auto start = reinterpret_cast<std::uintptr_t>(object);
    for (std::uintptr_t line = start & ~(kLine - 1); line < start + bytes; line += kLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

}  // namespace corvallen
