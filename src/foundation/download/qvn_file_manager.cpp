#include "foundation/download/qvn_file_manager.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/render/label.h"
#include "engine/storage/prefs.h"
#include "foundation/constant_network.h"
#include "foundation/download/ip_getter.h"
#include "foundation/download/qvn_file_loading_ui.h"
#include "foundation/download/qvn_file_object_holder.h"
#include "foundation/download/qvn_file_save_loader.h"
#include "foundation/managers.h"

namespace corvallen {
namespace {

using Loader = QVNFileSaveLoader;

constexpr std::string_view kContentPath = "vx730/res2/";
constexpr int kIntroBuildPosition = 2;
constexpr int kConfigCopies = 3;

/// A damaged or emptied file would otherwise be loaded again at every start.
bool IsWholeOnDevice(const FileDataStruct& file) {
    const std::optional<std::string> bytes = Loader::ReadLocal(file.LocalFileLocaltion);
    return bytes && file.HasDigestOf(*bytes);
}

/// `known` is the file at the same place in the configuration before, if there is one.
bool NeedsDownload(const FileDataStruct& file, const FileDataStruct* known) {
    return !known || known->AssetName != file.AssetName || known->Version < file.Version ||
           !Loader::ExistInLocal(known->LocalFileLocaltion) || !IsWholeOnDevice(file);
}

std::optional<ConfigFile> ConvertToConfigFile(int state, const LoadRequest& request) {
    return state == Loader::LOAD_STATE_LOADED ? ConfigFile::Parse(request.body) : std::nullopt;
}

}  // namespace

// Built in, because the text table is among the things still to be downloaded.
struct QVNFileManager::ScreenTexts {
    std::string_view TEXT_CONFIG;
    std::string_view TEXT_DOWNLOADING;
    std::string_view TEXT_DOWNLOADING_NETWORK_ERROR;
    std::string_view TEXT_LOADING;
    std::string_view TEXT_SAVING_ERROR;
};

const QVNFileManager::ScreenTexts& QVNFileManager::Texts() const {
    static constexpr ScreenTexts kKorean = {
        "정보를 읽고있습니다",
        "필요한 데이터를 다운받고 있습니다",
        "다운로드중 에러가 발생했습니다 \n통신상태가 좋은 곳에서 앱을 다시 실행하여 다운로드를 진행해주세요",
        "데이터를 로딩중입니다.",
        "받은 데이터를 기기에 저장하지 못했습니다 \n저장 공간과 권한을 확인한 뒤 앱을 다시 실행해주세요",
    };
    static constexpr ScreenTexts kEnglish = {
        "READING CONFIG FILE",
        "DOWNLOADING DATA",
        "DOWNLOAD FAILED DUE TO UNSTABLE NETWORK CONDITION \nPLEASE TRY AFTER RESTARTING THE APP",
        "LOADING DATA FROM DISK",
        "THE DOWNLOADED DATA CANNOT BE SAVED ON THIS DEVICE \nPLEASE CHECK ITS FREE SPACE AND PERMISSIONS, THEN "
        "RESTART THE APP",
    };
    return m_SelectedLanguage == LANGUAGE_KOR ? kKorean : kEnglish;
}

auto QVNFileManager::WhenEnded(void (QVNFileManager::*handler)(int, const LoadRequest&)) {
    return Loader::LoadDelegate(*this, [this, handler](const std::string&, int state, const LoadRequest& request) {
        if (state == Loader::LOAD_STATE_LOADING) return m_LoadingUI->SetDownLoadPercent(request.progress);
        (this->*handler)(state, request);
    });
}

void QVNFileManager::OnCreate() {
    if (Instance() == this) GetNode().KeepAcrossScenes();
}

// The language and the server

void QVNFileManager::ShowLanguageSelectUI() {
    SetLanguage(Device::Info().language == "ko" ? LANGUAGE_KOR : LANGUAGE_ENG);
}

void QVNFileManager::SetLanguage(std::string_view language) {
    Managers::LanguageCode = m_SelectedLanguage = language;
    Prefs::SetString(LanguageSelect, language);
    CheckIPGetter();
}

void QVNFileManager::CheckIPGetter() {
    ShowIPGetterUI();
    m_IPGetter->Init();
    m_IPGetter->GetIP();
    StartRoutine(IEIPGet());
}

Routine QVNFileManager::IEIPGet() {
    while (m_IPGetter->NetworkState() == IPGetter::NETWORK_STATE_READY) co_await NextFrame{};
    if (m_IPGetter->NetworkState() == IPGetter::NETWORK_STATE_ERROR) {
        ShowNetworkErrorUI();
    } else {
        InitConfigFile(Constant::ServerAddress(kContentPath));
    }
}

// The configuration: the app's copy, the device's, the server's

void QVNFileManager::InitConfigFile(std::string serverUrl) {
    m_ServerURL = std::move(serverUrl);
    ShowLoadingUI();
    ShowPhase(Texts().TEXT_CONFIG, 1, kConfigCopies);
    Loader::Instance()->LoadFromAppData(ConfigData_AppData, ConfigData_Name,
                                        WhenEnded(&QVNFileManager::ConfigFileAppDataDelegate));
}

void QVNFileManager::ConfigFileAppDataDelegate(int state, const LoadRequest& request) {
    if (const auto packaged = ConvertToConfigFile(state, request)) m_LatestConfigFile = m_NewConfigFile = *packaged;
    m_LoadingUI->SetTotalCountLabel(2, kConfigCopies);
    Loader::Instance()->LoadFromLocal(ConfigData_Local, ConfigData_Name,
                                      WhenEnded(&QVNFileManager::ConfigFileLocalDelegate));
}

void QVNFileManager::ConfigFileLocalDelegate(int state, const LoadRequest& request) {
    if (state == Loader::LOAD_STATE_LOADFAILED) return Fail(request.url, request.error);
    if (auto stored = ConvertToConfigFile(state, request)) CompareConfigFile(std::move(*stored));
    m_LoadingUI->SetTotalCountLabel(3, kConfigCopies);
    Loader::Instance()->LoadFromURL(fmt::format("{}{}{}.vx730", m_ServerURL, ConfigData_URL, m_Version),
                                    ConfigData_Name, WhenEnded(&QVNFileManager::ConfigFileURLDelegate));
}

void QVNFileManager::ConfigFileURLDelegate(int state, const LoadRequest& request) {
    Loader::Instance()->RemoveDelegate(ConfigData_Name);
    auto served = ConvertToConfigFile(state, request);
    if (!served) return Fail("CONFIG FROM URL", request.error.empty() ? "malformed or unsafe" : request.error);
    // Once kept, a useless one would outrank the good one that the server goes back to, and block every later start.
    if (served->Version > m_NewConfigFile.Version && !served->FilesFor(OS_TYPE_ANDROID, m_SelectedLanguage)) {
        return Fail("CONFIG FROM URL", "it has no files for this language");
    }
    CompareConfigFile(std::move(*served));
    LoadAssetsFromConfigFile();
}

void QVNFileManager::CompareConfigFile(ConfigFile candidate) {
    if (m_NewConfigFile.Version >= candidate.Version) return;
    m_LatestConfigFile = m_NewConfigFile.Version == 0 ? candidate : m_NewConfigFile;
    m_NewConfigFile = std::move(candidate);
    Loader::Instance()->SaveToLocal(m_NewConfigFile.Version, ConfigData_Local, ConfigData_Name,
                                    WriteRecord(m_NewConfigFile));
}

// The files: fetch some, then load all

void QVNFileManager::LoadAssetsFromConfigFile() {
    const auto* files = m_NewConfigFile.FilesFor(OS_TYPE_ANDROID, m_SelectedLanguage);
    if (!files) return Fail("THE FILE LIST", "the configuration has none for this language");
    const auto* known = m_LatestConfigFile.FilesFor(OS_TYPE_ANDROID, m_SelectedLanguage);
    DownLoadFiles.clear();
    for (std::size_t i = 0; i < files->size(); ++i) {
        const FileDataStruct* partner = known && i < known->size() ? &(*known)[i] : nullptr;
        if (NeedsDownload((*files)[i], partner)) DownLoadFiles.push_back((*files)[i]);
    }
    LoadFiles.assign(files->begin(), files->end());
    TotalDownLoadCount = static_cast<int>(DownLoadFiles.size());
    TotalLoadCount = static_cast<int>(LoadFiles.size());
    StartDownLoadAsset();
}

void QVNFileManager::StartDownLoadAsset() {
    if (DownLoadFiles.empty()) return StartLoadAsset();
    m_LoadingUI->ShowGaugeUI();
    ShowPhase(Texts().TEXT_DOWNLOADING, TotalDownLoadCount - static_cast<int>(DownLoadFiles.size()),
              TotalDownLoadCount);
    const FileDataStruct& file = DownLoadFiles.front();
    Loader::Instance()->LoadFromURL(m_ServerURL + file.DownloadURL, file.AssetName,
                                    WhenEnded(&QVNFileManager::DownLoadAssetDelegate));
}

void QVNFileManager::DownLoadAssetDelegate(int state, const LoadRequest& request) {
    if (state != Loader::LOAD_STATE_LOADED) return Fail(request.url, request.error);
    const FileDataStruct& file = DownLoadFiles.front();
    if (!file.HasDigestOf(request.body)) return Fail(request.url, "its bytes are not the ones that its name promises");
    const int saved = Loader::Instance()->SaveToLocal(file.Version, file.LocalFileLocaltion, file.AssetName,
                                                      std::as_bytes(std::span(request.body)));
    if (saved != Loader::SAVE_SUCCESS) return ShowErrorUI(Texts().TEXT_SAVING_ERROR);
    DownLoadFiles.pop_front();
    StartDownLoadAsset();
}

void QVNFileManager::StartLoadAsset() {
    m_LoadingUI->ShowLoadingUI();
    ShowPhase(Texts().TEXT_LOADING, TotalLoadCount - static_cast<int>(LoadFiles.size()), TotalLoadCount);
    if (LoadFiles.empty()) return MoveToNextScene();
    const FileDataStruct& file = LoadFiles.front();
    Loader::Instance()->LoadFromLocal(file.LocalFileLocaltion, file.AssetName,
                                      WhenEnded(&QVNFileManager::LoadAssetDelegate));
}

void QVNFileManager::LoadAssetDelegate(int state, const LoadRequest& request) {
    if (state != Loader::LOAD_STATE_LOADED) return Fail(request.url, request.error);
    const FileDataStruct& file = LoadFiles.front();
    QVNFileObjectHolder& holder = *QVNFileObjectHolder::Instance();
    if (file.AssetType == ASSET_TYPE_CSV) holder.AddTextAsset(file.AssetName, request.body);
    if (file.AssetType == ASSET_TYPE_ASSETBUNDLE) holder.AddAssetBundle(file.AssetName, request.body);
    LoadFiles.pop_front();
    StartLoadAsset();
}

void QVNFileManager::MoveToNextScene() {
    Scenes::Load(kIntroBuildPosition);
}

// The screen

void QVNFileManager::ShowPhase(std::string_view description, int done, int total) {
    m_LoadingUI->SetDownLoadPercent(0);
    m_LoadingUI->SetDescriptionLabel(description);
    m_LoadingUI->SetTotalCountLabel(done, total);
}

void QVNFileManager::ShowIPGetterUI() {
    m_LoadingUI->SetActive(false);
    m_NetworkErrorLabel->SetActive(false);
}

void QVNFileManager::ShowLoadingUI() {
    m_LoadingUI->SetActive(true);
    m_LoadingUI->ShowLoadingUI();
    m_NetworkErrorLabel->SetActive(false);
}

void QVNFileManager::ShowNetworkErrorUI() {
    ShowErrorUI(Texts().TEXT_DOWNLOADING_NETWORK_ERROR);
}

void QVNFileManager::ShowErrorUI(std::string_view text) {
    m_LoadingUI->SetActive(false);
    m_NetworkErrorLabel->SetText(text);
    m_NetworkErrorLabel->SetActive(true);
}

void QVNFileManager::Fail(std::string_view what, std::string_view why) {
    Log::Warning("ERROR LOADING {}: {}", what, why);
    ShowNetworkErrorUI();
}

}  // namespace corvallen
