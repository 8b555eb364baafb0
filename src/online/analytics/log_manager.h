#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"
#include "engine/scene/scenes.h"
#include "online/json_fields.h"

namespace corvallen {

/// The queue of analytics records. A record leaves it only when the log server has taken it.
class LogManager : public Component, public SceneSingleton<LogManager> {
public:
    /// Fills the upload's header, then starts the store.
    void SetInitDataStream(std::string loginid, std::string ver, std::string ostype, std::string service,
                           std::string mtype, std::string codename);

    /// Begins a record; `AddParam` adds to the last one begun.
    void SetLog(std::string_view tag);
    void AddParam(JsonField param);
    /// The queue as it is stored and uploaded.
    std::string QueueText() const;

    void SaveToLocal() const;
    /// Replaces the queue with the stored one, if there is any. A damaged one reads as empty.
    void LoadLocal();
    /// Does nothing while an upload is under way.
    void SendToServer();

    // For development. Call them every frame: all but the last act when their key goes down.
    void testCode();    // R: the queue becomes two test records.
    void testCodea();   // A: adds them.
    void testsave();    // S
    void testLoad();    // L
    void LogLogData();  // Space: writes the queue to the debug log.
    void testInit();

private:
    struct MsgHeader {
        std::string Deviceid, Ostype, Service, Mtype, Loginid, Os, Language, Model, AppVersion, CodeName;
        int Ct = 0;

        CORVALLEN_RECORD(Deviceid, Ostype, Service, Mtype, Loginid, Os, Language, Model, AppVersion, CodeName, Ct)
    };

    Routine IESendToServer();
    void AddTestRecords();

    std::vector<JsonFields> m_LogData;
    MsgHeader msgHeader;
    RoutineHandle m_Upload;
};

}  // namespace corvallen
