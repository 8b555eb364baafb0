#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/scene/component.h"

// What a phone's native side expects to find. None of it has anything to do on Android.
namespace corvallen {

/// Marks the cameras that a narrower phone would resize. The letterbox makes that needless.
class CamaraIphoneMode : public Component {
public:
    void setCameraSize(float /*ratioScreen*/) {}
};

/// Asks for the country; the answer would come through `Managers::SetiOSCountryCode`.
class iOSCountrySetting {
public:
    static iOSCountrySetting* Instance() {
        static iOSCountrySetting instance;
        return &instance;
    }

    void GetCountryCode() const { Log::Debug("GetCountryCode"); }
};

/// An outside service's refusal.
struct sResponseError {
    std::string message;
    std::string error;
    int status = 0;
};

}  // namespace corvallen
