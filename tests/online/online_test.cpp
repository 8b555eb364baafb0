#include "online/online_test.h"

#include "engine/device/install.h"
#include "online/bridges/native_helper.h"
#include "online/json_fields.h"
#include "scenes/common/hub.h"

namespace corvallen {
namespace {

class TappedTransport : public HttpTransport {
public:
    explicit TappedTransport(Wire& wire) : m_Wire(wire) {}

    void Start(HttpRequest request, std::weak_ptr<HttpProgress> progress) override {
        m_Wire.sent.push_back(request);
        const Call& call = m_Calls.emplace_back(Call{std::make_shared<HttpProgress>(), progress});
        if (m_Wire.down) {
            *call.real = {.done = true, .error = "no route"};
        } else {
            m_Real->Start(std::move(request), call.real);
        }
    }

    void Poll() override {
        m_Real->Poll();
        if (m_Wire.held) return;
        for (const Call& call : std::exchange(m_Calls, {})) {
            if (m_Wire.tamper) m_Wire.tamper(*call.real);
            if (const auto seen = call.seen.lock()) *seen = *call.real;
        }
    }

private:
    struct Call {
        std::shared_ptr<HttpProgress> real;
        std::weak_ptr<HttpProgress> seen;
    };

    Wire& m_Wire;
    std::unique_ptr<HttpTransport> m_Real = MakeHttpTransport(HttpPacing::FinishEachFrame);
    std::vector<Call> m_Calls;
};

}  // namespace

std::vector<HttpRequest> Wire::SentAs(std::string_view mode) const {
    auto requests = sent;
    std::erase_if(requests, [&](const HttpRequest& request) { return FieldOf(request, "mode") != mode; });
    return requests;
}

void Wire::AnswerWith(std::string body) {
    tamper = [body](HttpProgress& answer) { answer = {.done = true, .body = body}; };
}

std::string FieldOf(const HttpRequest& request, std::string_view name) {
    for (const auto& [key, value] : request.form) {
        if (key == name) return value;
    }
    return "";
}

std::string Envelope(const std::string& data, const std::string& extend) {
    return JsonObjectText({{"result", true},
                           {"data", data},
                           {"extend", extend},
                           {"check", DataStreamManager::getParameterCheckSum(data + extend)}});
}

OnlineTest::OnlineTest()
    : m_Settings(Settings::Load(InstallDir() / "config/settings.json").value()),
      m_Server({.dataDir = m_Folder.Path() / "server",
                .contentDir = InstallDir() / "content",
                .checksumKey = m_Settings.Text("checksum_key"),
                .now = [this] { return static_cast<std::int64_t>(m_Now); }}) {
    LogIn();
}

void OnlineTest::Start(const std::string& profile) {
    m_Engine.reset();
    m_Wire = {};
    Constant::Load(m_Settings, fmt::format("127.0.0.1:{}", m_Server.Port()));
    m_Platform.emplace(m_Settings);
    m_Engine.emplace(EngineSetup{.device = {.dataDir = m_Folder.Path() / profile,
                                            .contentDir = InstallDir() / "content",
                                            .clock = [this] { return m_Now + m_DeviceClockError; }},
                                 .scenes = {{"Hub", [](Node& root) { BuildHub(root); }}},
                                 .transport = std::make_unique<TappedTransport>(m_Wire)});
    Scenes::Load(0);
    RunFrames(3);
    Managers::LanguageCode = "ENG";
}

void OnlineTest::LogIn(const std::string& profile) {
    Start(profile);
    NativeHelper::Instance()->RequestPermission(
        Listener<>([] { Stream().SetInitDataStream(Device::UniqueId(), Constant::AppVersionInfo); }));
    RunFrames(2);
    EXPECT_EQ(CodeOf(Stream().Event_Delegate_DataStreamManager_ReadBalanceData, Stream().Network_ReadBalanceData()), 1);
    EXPECT_EQ(ReadUserData(), 1);
    User().UserID = Device::UniqueId();
}

void OnlineTest::RunFrames(int count) {
    while (count-- > 0) {
        m_Now += Time::kFrame;
        m_Engine->RunFrame();
    }
}

int OnlineTest::Save() {
    Slot<int> done;
    return CodeOf(done, [&] { Stream().Save(done.Current()); });
}

int OnlineTest::ReadUserData() {
    return CodeOf(Stream().Event_Delegate_DataStreamManager_ReadUserData, Stream().Network_ReadUserData());
}

Json OnlineTest::StoredDocument() const {
    return Json::ParseOrNull(m_Server.StoredDocument(Stream().Header().Deviceid).value_or(""));
}

}  // namespace corvallen
