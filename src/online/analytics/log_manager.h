#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"
#include "engine/scene/scenes.h"
#include "foundation/constant_network.h"
#include "online/json_fields.h"

namespace corvallen {

/// The queue of analytics records. A record leaves it only when the log server has taken it.
class LogManager : public Component, public SceneSingleton<LogManager> {
public:
    void OnCreate() override { m_ServerURL = Constant::URL_Log; }
    /// A hidden manager's upload has ended with its routine.
    void OnHide() override { IESendToServerProcessing = false; }

    /// Fills the upload's header, then starts the store.
    void SetInitDataStream(std::string loginid, std::string ver, std::string ostype, std::string service,
                           std::string mtype, std::string codename);

    /// Begins a record; `AddParam` adds to the last one begun.
    void SetLog(std::string_view tag);
    void AddParam(JsonField param);
    /// The queue as it is stored and uploaded.
    std::string QueueText() const;

    void SaveToLocal() const;
    /// Replaces the queue with the stored one, if there is any. A damaged one is an error that leaves the queue as it
    /// was.
    void LoadLocal();
    /// The facade's `LoadFromLocal` reloads the queue through `LoadLocal`; this one has nothing to do.
    void LoadFromLocal() {}
    /// Does nothing while an upload is under way.
    void SendToServer();

    static constexpr const char* m_LocalSaveKey = "VX730LOGDATA";
    /// While this is set, `SendToServer` starts nothing.
    bool IESendToServerProcessing = false;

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

    using Record = std::shared_ptr<JsonFields>;

    Routine IESendToServer();
    void AddTestRecords();

    std::vector<Record> m_LogData;
    /// The record that `AddParam` adds to: the last one begun, which may have left the queue since. Before the first,
    /// a record that the queue never holds.
    Record m_CurDictionary = std::make_shared<JsonFields>();
    std::string m_ServerURL;
    MsgHeader msgHeader;
};

}  // namespace corvallen
