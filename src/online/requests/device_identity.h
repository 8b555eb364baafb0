#pragma once

#include <string>

#include "platform/native_plugin.h"

namespace corvallen {

/// The hash of the first fact that the phone gives: its device id, its Android id, its network address. The old
/// behaviour turns to the Android id when the device id is empty, the new one when it is refused. Accounts hang on the
/// result, so neither may change.
std::string generateDeviceUniqueIdentifier(const PhoneIdentity& phone, bool oldBehavior);

}  // namespace corvallen
