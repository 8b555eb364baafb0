#include "online/requests/device_identity.h"

#include "engine/text/strings.h"

namespace corvallen {

std::string generateDeviceUniqueIdentifier(const PhoneIdentity& phone, bool oldBehavior) {
    std::string id = phone.deviceId.value_or("");
    if (id.empty() && oldBehavior == phone.deviceId.has_value()) id = phone.androidId;
    if (id.empty()) id = ReplaceAll(phone.networkAddress.value_or(std::string(32, '0')), ":", "");
    return id.empty() ? id : Md5Hex(id);
}

}  // namespace corvallen
