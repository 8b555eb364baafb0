#include "online/analytics/log_manager.h"

#include <algorithm>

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

std::string SystemLanguageName() {
    constexpr std::pair<std::string_view, const char*> kNames[] = {
        {"ko", "Korean"}, {"en", "English"}, {"ja", "Japanese"}, {"zh", "Chinese"},
        {"fr", "French"}, {"de", "German"},  {"es", "Spanish"},  {"ru", "Russian"}};
    for (const auto& [code, name] : kNames) {
        if (code == Device::Info().language) return name;
    }
    return "Unknown";
}

}  // namespace

void LogManager::SetInitDataStream(std::string loginid, std::string ver, std::string ostype, std::string service,
                                   std::string mtype, std::string codename) {
    msgHeader = {.Deviceid = Device::UniqueId(),
                 .Ostype = std::move(ostype),
                 .Service = std::move(service),
                 .Mtype = std::move(mtype),
                 .Loginid = std::move(loginid),
                 .Os = Device::Info().operatingSystem,
                 .Language = SystemLanguageName(),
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
        if (text.size() > 1) text += ',';
        text += JsonObjectText(*record);
    }
    return text + ']';
}

void LogManager::SaveToLocal() const {
    Prefs::SetString(m_LocalSaveKey, m_LogData.empty() ? "" : QueueText());
}

void LogManager::LoadLocal() {
    const std::string stored = Prefs::GetString(m_LocalSaveKey);
    if (stored.empty()) return;

    m_LogData.clear();
    const Json queue = Json::ParseOrNull(stored);
    for (const Json& record : queue.Items()) {
        if (!record.IsObject()) continue;
        JsonFields& fields = *m_LogData.emplace_back(std::make_shared<JsonFields>());
        for (const auto& [name, value] : record.Members()) fields.emplace_back(name, value);
    }
}

void LogManager::SendToServer() {
    if (!m_LogData.empty() && !IESendToServerProcessing) StartRoutine(IESendToServer());
}

// Only the records that went out leave the queue: one made while the answer was awaited waits for the next upload.
Routine LogManager::IESendToServer() {
    IESendToServerProcessing = true;
    const auto sent = std::ssize(m_LogData);
    auto transfer = Http::Post(m_ServerURL, {{"head", WriteRecord(msgHeader)}, {"body", QueueText()}});
    co_await transfer;
    if (!transfer.Failed()) {
        m_LogData.erase(m_LogData.begin(), m_LogData.begin() + std::min(sent, std::ssize(m_LogData)));
        SaveToLocal();
    }
    IESendToServerProcessing = false;
}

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
    if (Input::KeyDown(Key::Space)) Log::Debug("{}", QueueText());
}

void LogManager::testInit() {
    msgHeader = {"test", "2", "VX730", "2", "test", "test", "Korean", "test", "0.0.0", "test"};
}

}  // namespace corvallen
