#include "online/requests/device_identity.h"

#include "engine/text/strings.h"

namespace corvallen {

std::string generateDeviceUniqueIdentifier(const PhoneIdentity& phone, bool oldBehavior) {
    std::string id = phone.deviceId.value_or("");
    if (id.empty() && oldBehavior == phone.deviceId.has_value()) id = phone.androidId;
    if (id.empty()) id = ReplaceAll(phone.networkAddress.value_or(std::string(32, '0')), ":", "");
    return getMd5Hash(id);
}

std::string generateDeviceUniqueIdentifier(const PhoneIdentity& phone) {
    return getMd5Hash(phone.deviceId.value_or(""));
}

std::string getMd5Hash(std::string_view text) {
    return text.empty() ? "" : Md5Hex(text);
}

}  // namespace corvallen
