#pragma once

#include <string>
#include <string_view>

#include "platform/native_plugin.h"

namespace corvallen {

/// The hash of the first fact that the phone gives: its device id, its Android id, its network address. The old
/// behaviour turns to the Android id when the device id is empty, the new one when it is refused. Accounts hang on the
/// result, so neither may change.
std::string generateDeviceUniqueIdentifier(const PhoneIdentity& phone, bool oldBehavior);
/// The hash of the phone's device id alone.
std::string generateDeviceUniqueIdentifier(const PhoneIdentity& phone);

/// Empty for the empty text, so that a missing id never looks like a real one.
std::string getMd5Hash(std::string_view text);

}  // namespace corvallen
