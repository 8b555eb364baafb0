#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

// What a phone's native side expects to find. None of it has anything to do on Android.
namespace corvallen {

class Camera;

/// Marks the cameras that a narrower phone would resize. The letterbox makes that needless.
class CamaraIphoneMode : public Component {
public:
    std::vector<Camera*> _cameraList;

    void setCameraSize(float /*ratioScreen*/) {}
};

/// Asks for the country; the answer would come through `Managers::SetiOSCountryCode`.
class iOSCountrySetting {
public:
    static iOSCountrySetting* Instance() {
        if (!_instance) _instance = std::make_unique<iOSCountrySetting>();
        return _instance.get();
    }

    void GetCountryCode() const { Log::Debug("GetCountryCode"); }

private:
    static inline std::unique_ptr<iOSCountrySetting> _instance;
};

/// An outside service's refusal.
struct sResponseError {
    std::string message;
    std::string error;
    int status = 0;
};

}  // namespace corvallen
