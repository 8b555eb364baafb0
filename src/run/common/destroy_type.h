#pragma once

/// The ways in which a run object can be told to go.
namespace corvallen::DestroyType {

/// At once: a pattern object is hidden, a pooled one goes back to its pool.
inline constexpr int kRemove = 0;
/// Enemies and meteors die, with their effects and reports; coins are hidden.
inline constexpr int kKill = 1;
/// Coins are hidden, and nothing else changes.
inline constexpr int kCoinsOnly = 2;

}  // namespace corvallen::DestroyType
