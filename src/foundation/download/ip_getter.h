#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvallen {

/// Asks the discovery service which game server this player belongs to. The answer becomes the release address for the
/// rest of the run; anything but HOST or HOST:PORT is a failure.
class IPGetter : public Component {
public:
    static constexpr int NETWORK_STATE_READY = 0;
    static constexpr int NETWORK_STATE_SUCCESS = 1;
    static constexpr int NETWORK_STATE_ERROR = -1;

    /// Takes the service's address and the query's values from the settings and the device.
    void Init();
    void GetIP() { StartRoutine(IEGetIP()); }
    /// "http://HOST/".
    const std::string& ServerIP() const { return m_ServerIP; }
    int NetworkState() const { return m_NetworkState; }

private:
    Routine IEGetIP();
    std::string Query() const;

    std::string m_ServerURL;
    int m_NetworkState = NETWORK_STATE_READY;
    std::string m_ServerIP;
    std::string deviceid = "1";
    std::string mtype = "2";
};

}  // namespace corvallen
