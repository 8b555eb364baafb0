/*
 * Keeps analytics records in memory as ordered lists of fields and moves them, as one JSON array,
 * to local storage and to the log server. `SetLog` opens a record and `AddParam` extends it;
 * `QueueText` serves both saving and uploading, and `LoadLocal` reads the same form back. The
 * queue and `m_CurDictionary` share the open record, so a field added later still shows in the
 * queue. The header must be filled before the first upload, or its texts go out empty.
 */
#include "online/analytics/log_manager.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/http/http.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/store/payment_manager.h"

namespace corvallen {
namespace {

/// A stored value by its JSON kind: whole numbers as written (int or 64-bit), a fraction as a single-precision
/// number, flags and texts as they are, and anything else as its text.
JsonField ReloadedField(std::string_view name, const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Integer:
        case Json::Kind::Flag:
        case Json::Kind::Text: return {name, value};
        case Json::Kind::Number: {
            // The shortest form of a float takes at most 15 characters, such as -1.17549435e-38,
            // so 32 are enough and the error code need not be read.
            char digits[32];
            // Without a precision, `to_chars` writes the fewest digits that give back the same
            // float: 0.699999988 is stored again as 0.7, and 0.123456789 as 0.12345679.
            const auto end = std::to_chars(digits, std::end(digits), std::strtof(value.AsText().c_str(), nullptr)).ptr;
            return {name, Json::ParseOrNull(std::string_view(digits, end))};
        }
        // A nested value becomes a string at its first reload and is then kept as text by later
        // ones.
        default: return {name, std::string_view(value.Dump())};
    }
}

}  // namespace

void LogManager::SetInitDataStream(std::string loginid, std::string ver, std::string ostype, std::string service,
                                   std::string mtype, std::string codename) {
    // Assigns the whole header, so `Ct`, which is not named here, returns to 0.
    msgHeader = {.Deviceid = Device::UniqueId(),
                 .Ostype = std::move(ostype),
                 .Service = std::move(service),
                 .Mtype = std::move(mtype),
                 .Loginid = std::move(loginid),
                 .Os = Device::Info().operatingSystem,
                 .Language = std::string(LanguageName(Device::Info().language)),
                 .Model = Device::Info().model,
                 .AppVersion = std::move(ver),
                 .CodeName = std::move(codename)};
    Managers::Payment()->InitializePurchasing();
}

void LogManager::SetLog(std::string_view tag) {
    m_CurDictionary = std::make_shared<JsonFields>(JsonFields{JsonField("TAG", tag)});
    m_LogData.push_back(m_CurDictionary);
}

void LogManager::AddParam(JsonField param) {
    m_CurDictionary->push_back(std::move(param));
}

std::string LogManager::QueueText() const {
    std::string text = "[";
    for (const Record& record : m_LogData) {
        // Longer than "[" means that a record is already written, so commas fall only between
        // records. An empty queue gives "[]".
        if (text.size() > 1) text += ',';
        text += JsonObjectText(*record);
    }
    return text + ']';
}

void LogManager::SaveToLocal() const {
    Prefs::SetString(m_LocalSaveKey, m_LogData.empty() ? "" : QueueText());
}

// Builds the new queue aside and moves it in at the end, dropping what was queued before. The
// loaded records are new objects, so `m_CurDictionary` still points to the earlier one: call
// `SetLog` before the next `AddParam`.
void LogManager::LoadLocal() {
    const std::string stored = Prefs::GetString(m_LocalSaveKey);
    if (stored.empty()) return;

    const Json queue = Json::ParseOrNull(stored);
    // One element that is not an object rejects the whole array, as in [{"TAG":"LOGIN"},5]. An
    // empty array passes and empties the queue.
    const bool wellFormed = queue.IsArray() && std::ranges::all_of(queue.Items(), &Json::IsObject);
    if (!wellFormed) {
        Log::Error("LogManager: the stored queue is not a JSON array of objects");
        return;
    }
    std::vector<Record> loaded;
    for (const Json& record : queue.Items()) {
        JsonFields& fields = *loaded.emplace_back(std::make_shared<JsonFields>());
        for (const auto& [name, value] : record.Members()) fields.push_back(ReloadedField(name, value));
    }
    m_LogData = std::move(loaded);
}

void LogManager::SendToServer() {
    if (!m_LogData.empty() && !IESendToServerProcessing) StartRoutine(IESendToServer());
}

// Only the records that went out leave the queue: one made while the answer was awaited waits for the next upload.
Routine LogManager::IESendToServer() {
    IESendToServerProcessing = true;
    // Counted with no wait before the body is built, so both cover the same records. With 3 sent
    // and 2 made during the wait, the first 3 are erased and 2 remain.
    const auto sent = std::ssize(m_LogData);
    auto transfer = Http::Post(m_ServerURL, {{"head", WriteRecord(msgHeader)}, {"body", QueueText()}});
    co_await transfer;
    if (!transfer.Failed()) {
        // The smaller count keeps the erase in range if the queue has become shorter during the
        // wait.
        m_LogData.erase(m_LogData.begin(), m_LogData.begin() + std::min(sent, std::ssize(m_LogData)));
        // Stores the shortened queue at once, or the next load would bring back the uploaded
        // records and send them again.
        SaveToLocal();
    }
    // Cleared after a failure too, so that a later `SendToServer` can try the kept records again.
    IESendToServerProcessing = false;
}

// Pushes straight into the queue, so `m_CurDictionary` stays on the record that `SetLog` last
// opened.
void LogManager::AddTestRecords() {
    m_LogData.push_back(std::make_shared<JsonFields>(JsonFields{{"TAG", "TEST"}, {"NUMBER", 1}, {"FLAG", true}}));
    m_LogData.push_back(std::make_shared<JsonFields>(JsonFields{{"TAG", "TEST"}, {"NUMBER", 2}, {"TEXT", "test"}}));
}

void LogManager::testCode() {
    if (!Input::KeyDown(Key::R)) return;
    m_LogData.clear();
    AddTestRecords();
}

void LogManager::testCodea() {
    if (Input::KeyDown(Key::A)) AddTestRecords();
}

void LogManager::testsave() {
    if (Input::KeyDown(Key::S)) SaveToLocal();
}

void LogManager::testLoad() {
    if (Input::KeyDown(Key::L)) LoadLocal();
}

void LogManager::LogLogData() {
    if (!Input::KeyDown(Key::Space)) return;
    for (const Record& record : m_LogData) Log::Debug("{}", JsonObjectText(*record));
}

void LogManager::testInit() {
    // Filled by position: the ten texts follow the order of `MsgHeader`'s fields. All are strings,
    // so reordering the struct would shift the values without a compile error.
    msgHeader = {"test", "2", "VX730", "2", "test", "test", "Korean", "test", "0.0.0", "test"};
}

}  // namespace corvallen
