#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/constant_network.h"

namespace corvallen {

/// Asks the discovery service which game server this player belongs to. The answer becomes the release address for the
/// rest of the run; anything but HOST or HOST:PORT is a failure.
class IPGetter : public Component {
public:
    static constexpr int NETWORK_STATE_READY = 0;
    static constexpr int NETWORK_STATE_SUCCESS = 1;
    static constexpr int NETWORK_STATE_ERROR = -1;

    /// Takes the query's values from the device and the market.
    void Init();
    void GetIP() { StartRoutine(IEGetIP()); }
    /// "http://HOST/".
    const std::string& ServerIP() const { return m_ServerIP; }
    int NetworkState() const { return m_NetworkState; }

private:
    Routine IEGetIP();
    std::string Query() const;

    std::string m_ServerURL = Constant::URL_Discovery;
    int m_NetworkState = NETWORK_STATE_READY;
    std::string m_ServerIP;
    // The values of the query.
    std::string deviceid = "1";
    std::string ostype = "2";
    std::string service = "VX730";
    std::string mtype = "2";
    std::string os = "pc";
    std::string language = "2";
    std::string model = "22";
};

}  // namespace corvallen
