/*
 * Sends each message to the newest living capture's sink, or without one to standard error, minus
 * debug lines.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace corvallen::Log {
namespace {
Capture::Sink g_Sink;
}

void Write(Level level, std::string_view message) {
    if (g_Sink) return g_Sink(level, message);
    if (level != Level::Debug) fmt::print(stderr, "{}\n", message);
}

void Missing(std::string_view kind, std::string_view name) {
    Write(Level::Missing, fmt::format("missing {}: {}", kind, name));
}

Capture::Capture(Sink sink) : m_Previous(std::exchange(g_Sink, std::move(sink))) {}

// Restores the sink found at construction, so nested captures must end in reverse order.
Capture::~Capture() {
    g_Sink = std::move(m_Previous);
}

}  // namespace corvallen::Log
