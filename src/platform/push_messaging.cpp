/*
 * Derives the push token from the device's unique id, so an unchanged id gives the same token
 * again.
 */
#include "platform/push_messaging.h"

#include "engine/device/device.h"
#include "engine/text/strings.h"
#include "platform/answer_later.h"

namespace corvallen {

void PushMessaging::ListenForToken(Listener<const std::string&> listener) {
    AnswerLater([listener] { listener("desktop:" + Md5Hex("push " + Device::UniqueId())); });
}

}  // namespace corvallen
