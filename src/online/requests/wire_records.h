#pragma once

#include <optional>
#include <string>

#include "engine/json/record.h"

namespace corvallen {

/// The header of every request to the game server. `Deviceid` is the player's only login: keep it out of logs.
/// Every text is null until the request manager fills the header in.
struct MsgHeader {
    using Text = std::optional<std::string>;

    Text Deviceid;
    Text Ostype;
    Text Service;
    Text Mtype;
    Text Loginid;
    Text Os;
    Text Language;
    Text Model;
    Text AppVersion;
    Text CodeName;
    int Ct = 0;  // The server's time as the game knows it.
    Text Country;

    CORVALLEN_RECORD(Deviceid, Ostype, Service, Mtype, Loginid, Os, Language, Model, AppVersion, CodeName, Ct, Country)
};

/// The envelope of the game server's answers. `data` and `extend` are JSON texts themselves.
struct ClsReturn {
    bool result = false;
    std::string error_msg;
    std::string data;
    std::string extend;
    std::string check;

    /// Back to no answer: `result` false and every text empty.
    void init() { *this = {}; }

    CORVALLEN_RECORD(result, error_msg, data, extend, check)
};

/// What the cross-promotion service is told about the device.
struct PostData_PushInfo {
    std::string Deviceid;
    std::string ADID;
    std::string Ostype;
    std::string Service;
    std::string Mtype;
    std::string Language;
    std::string Country;
    std::string AppVersion;
    int OptionKey = 0;

    CORVALLEN_RECORD(Deviceid, ADID, Ostype, Service, Mtype, Language, Country, AppVersion, OptionKey)
};

}  // namespace corvallen
