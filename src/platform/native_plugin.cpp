/*
 * Answers the game's questions about the device: the clock, the permission and the referrer reach
 * listeners a frame later, while Identity returns at once.
 */
#include "platform/native_plugin.h"

#include <fmt/format.h>

#include "engine/device/device.h"
#include "platform/answer_later.h"

namespace corvallen {

void NativePlugin::RequestClientTime() {
    AnswerLater([this] {
        // The clock is read when the answer runs, not when it was asked for. Fields are padded
        // with zeros, so 7:08:09 reads "07:08:09".
        const CalendarTime now = ToLocal(Device::UnixTime());
        ClientTimeAnswered(fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                                       now.minute, now.second));
    });
}

void NativePlugin::RequestPermission() {
    AnswerLater([this] { PermissionAnswered(PermissionAnswer); });
}

PhoneIdentity NativePlugin::Identity() const {
    return {.deviceId = Device::UniqueId()};
}

void ReferrerPlugin::Init(Listener<const std::string&> received) {
    AnswerLater([this, received] { received(InstallReferrer); });
}

}  // namespace corvallen
