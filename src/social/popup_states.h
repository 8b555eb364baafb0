#pragma once

/// What a popup reports to its owner.
namespace corvallen::PopupState {

inline constexpr int kDone = 100;
inline constexpr int kClosed = 500;
inline constexpr int kBusy = 1001;
inline constexpr int kIdle = 1002;
inline constexpr int kMessage = 2001;
inline constexpr int kCurrencyChanged = 5001;

}  // namespace corvallen::PopupState
