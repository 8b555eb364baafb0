/*
 * Drives the start-up download as a chain of callbacks in which each step starts the next. The
 * language choice leads to the server lookup, then to the packaged, stored and served
 * configurations in turn, where the highest version wins. That configuration fills two queues: the
 * files to fetch and the files to load. Each queue is worked off from the front, one file at a
 * time, until the intro scene is loaded. A failure shows an error label and starts no further
 * step, which ends the chain.
 */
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
    // A name without a digest passes here, so such a file only has to be readable.
    return bytes && file.HasDigestOf(*bytes);
}

/// `known` is the file at the same place in the configuration before, if there is one.
/// A partner of another name says nothing of this file: its version could keep a new file from being fetched.
bool NeedsDownload(const FileDataStruct& file, const FileDataStruct* known) {
    // The order matters: the null test guards the later uses of `known`, and reading the whole
    // file comes last because it costs the most. With equal names and versions, only a missing or
    // damaged file is fetched.
    return !known || known->AssetName != file.AssetName || known->Version < file.Version ||
           !Loader::ExistInLocal(known->LocalFileLocaltion) || !IsWholeOnDevice(file);
}

std::optional<ConfigFile> LoadedConfigFile(int state, const LoadRequest& request) {
    // A failed load and a malformed text both give nothing, so a caller that must tell them apart
    // has to look at the state itself.
    if (state != Loader::LOAD_STATE_LOADED) return std::nullopt;
    return QVNFileManager::ConvertToConfigFile(request.body);
}

}  // namespace

// The return type is deduced, so this definition has to stand above its first use in the file.
auto QVNFileManager::WhenEnded(void (QVNFileManager::*handler)(const std::string&, int, const LoadRequest&)) {
    return Loader::LoadDelegate(*this, [this, handler](const std::string& name, int state, const LoadRequest& request) {
        // Progress reports stop here, so the handlers can treat whatever state they get as the end
        // of the load.
        if (state == Loader::LOAD_STATE_LOADING) return m_LoadingUI->SetDownLoadPercent(request.progress);
        (this->*handler)(name, state, request);
    });
}

void QVNFileManager::OnCreate() {
    CacheInstance(*this);
    if (Instance() == this) GetNode().KeepAcrossScenes();
}

// The language and the server

void QVNFileManager::ShowLanguageSelectUI() {
    if (Device::Info().language == "ko") return OnClickKoreanButton();
    OnClickEnglishButton();
}

void QVNFileManager::SetLanguage(std::string_view language) {
    m_SelectedLanguage = language;
    Prefs::SetString(LanguageSelect, language);
    Managers::LanguageCode = language;
    const auto choose = [this](bool korean) {
        TEXT_CONFIG = korean ? TEXT_CONFIG_KOR : TEXT_CONFIG_ENG;
        TEXT_DOWNLOADING = korean ? TEXT_DOWNLOADING_KOR : TEXT_DOWNLOADING_ENG;
        TEXT_DOWNLOADING_NETWORK_ERROR =
            korean ? TEXT_DOWNLOADING_NETWORK_ERROR_KOR : TEXT_DOWNLOADING_NETWORK_ERROR_ENG;
        TEXT_LOADING = korean ? TEXT_LOADING_KOR : TEXT_LOADING_ENG;
        TEXT_SAVING_ERROR = korean ? TEXT_SAVING_ERROR_KOR : TEXT_SAVING_ERROR_ENG;
    };
    // Another language code is still stored and still starts the flow, but leaves the texts as
    // they were.
    if (language == LANGUAGE_KOR || language == LANGUAGE_ENG) choose(language == LANGUAGE_KOR);
    CheckIPGetter();
}

void QVNFileManager::CheckIPGetter() {
    ShowIPGetterUI();
    // Init fills the fields that GetIP puts into its query, so it has to come first.
    m_IPGetter->Init();
    m_IPGetter->GetIP();
    StartRoutine(IEIPGet());
}

// Checks once a frame until the lookup leaves its ready state, then either shows the error or goes
// on to the configurations.
Routine QVNFileManager::IEIPGet() {
    while (m_IPGetter->NetworkState() == IPGetter::NETWORK_STATE_READY) co_await NextFrame{};
    if (m_IPGetter->NetworkState() == IPGetter::NETWORK_STATE_ERROR) {
        ShowNetworkErrorUI();
    } else {
        m_ServerURL = Constant::ServerAddress(kContentPath);
        InitConfigFile(m_ServerURL);
    }
}

// The configuration: the app's copy, the device's, the server's

void QVNFileManager::InitConfigFile(std::string serverUrl) {
    m_ServerURL = std::move(serverUrl);
    Loader::Instance()->LoadFromAppData(ConfigData_AppData, ConfigData_Name,
                                        WhenEnded(&QVNFileManager::ConfigFileAppDataDelegate));
    ShowLoadingUI();
    ShowPhase(TEXT_CONFIG, 1, kConfigCopies);
}

void QVNFileManager::ConfigFileAppDataDelegate(const std::string&, int state, const LoadRequest& request) {
    // Both members start out equal, so if no newer copy turns up each file is compared with itself
    // and only missing or damaged ones are fetched. Without a packaged copy both stay at version
    // 0.
    if (const auto packaged = LoadedConfigFile(state, request)) m_LatestConfigFile = m_NewConfigFile = *packaged;
    // Without a device copy the server's is asked for inside this call, so "2/3" then stands while it loads.
    Loader::Instance()->LoadFromLocal(ConfigData_Local, ConfigData_Name,
                                      WhenEnded(&QVNFileManager::ConfigFileLocalDelegate));
    m_LoadingUI->SetTotalCountLabel(2, kConfigCopies);
}

void QVNFileManager::ConfigFileLocalDelegate(const std::string&, int state, const LoadRequest& request) {
    // Only a failed load ends the flow here. A stored copy that is absent or malformed is passed
    // over, since the server's can still replace it.
    if (state == Loader::LOAD_STATE_LOADFAILED) return Fail(request.url, request.error);
    if (auto stored = LoadedConfigFile(state, request)) CompareConfigFile(std::move(*stored));
    // With the default members the name comes out as "config_132.vx730".
    Loader::Instance()->LoadFromURL(fmt::format("{}{}{}.vx730", m_ServerURL, ConfigData_URL, m_Version),
                                    ConfigData_Name, WhenEnded(&QVNFileManager::ConfigFileURLDelegate));
    m_LoadingUI->SetTotalCountLabel(3, kConfigCopies);
}

void QVNFileManager::ConfigFileURLDelegate(const std::string&, int state, const LoadRequest& request) {
    auto served = LoadedConfigFile(state, request);
    // The server's copy is required: without it the flow ends, even if a packaged or stored one
    // was read.
    if (!served) return Fail("CONFIG FROM URL", request.error.empty() ? "malformed or unsafe" : request.error);
    // Once kept, a useless one would outrank the good one that the server goes back to, and block every later start.
    if (served->Version > m_NewConfigFile.Version && !served->FilesFor(OS_TYPE_ANDROID, m_SelectedLanguage)) {
        return Fail("CONFIG FROM URL", "it has no files for this language");
    }
    CompareConfigFile(std::move(*served));
    LoadAssetsFromConfigFile();
    Loader::Instance()->RemoveDelegate(ConfigData_Name);
}

void QVNFileManager::CompareConfigFile(ConfigFile candidate) {
    if (m_NewConfigFile.Version >= candidate.Version) return;
    // With versions 3, 5 and 7 read in turn, the pair (latest, new) goes from (3, 3) to (3, 5) to
    // (5, 7). When nothing was read before, the candidate fills both. The old value has to be
    // copied before the next line overwrites it.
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
        // Files are paired by position. If the new list has five entries and the known one three,
        // the last two get no partner and are fetched.
        const FileDataStruct* partner = known && i < known->size() ? &(*known)[i] : nullptr;
        if (NeedsDownload((*files)[i], partner)) DownLoadFiles.push_back((*files)[i]);
    }
    // Every file is queued for loading, whether or not it is fetched first.
    LoadFiles.assign(files->begin(), files->end());
    // The totals are taken while the queues are full; progress is later the total less what is
    // left.
    TotalDownLoadCount = static_cast<int>(DownLoadFiles.size());
    TotalLoadCount = static_cast<int>(LoadFiles.size());
    StartDownLoadAsset();
}

void QVNFileManager::StartDownLoadAsset() {
    m_LoadingUI->ShowGaugeUI();
    // With 5 files in all and 3 still queued, this shows "2/5".
    ShowPhase(TEXT_DOWNLOADING, TotalDownLoadCount - static_cast<int>(DownLoadFiles.size()), TotalDownLoadCount);
    // With nothing to fetch, the loading panel is asked for before the gauge's delay has passed,
    // so the gauge stays hidden.
    if (DownLoadFiles.empty()) return StartLoadAsset();
    const FileDataStruct& file = DownLoadFiles.front();
    Loader::Instance()->LoadFromURL(m_ServerURL + file.DownloadURL, file.AssetName,
                                    WhenEnded(&QVNFileManager::DownLoadAssetDelegate));
}

void QVNFileManager::DownLoadAssetDelegate(const std::string&, int state, const LoadRequest& request) {
    if (state != Loader::LOAD_STATE_LOADED) return Fail(request.url, request.error);
    // One download runs at a time and its entry leaves the queue only below, so the front is the
    // file that was asked for.
    const FileDataStruct& file = DownLoadFiles.front();
    // The check comes before saving, so damaged bytes never overwrite the copy on the device.
    if (!file.HasDigestOf(request.body)) return Fail(request.url, "its bytes are not the ones that its name promises");
    // A file that cannot be saved still leaves the queue: its older copy is loaded in its place, and the next start
    // fetches it again.
    const int saved = Loader::Instance()->SaveToLocal(file.Version, file.LocalFileLocaltion, file.AssetName,
                                                      std::as_bytes(std::span(request.body)));
    if (saved != Loader::SAVE_SUCCESS) m_UnsavedFiles.insert(file.AssetName);
    // `file` refers to the front entry and must not be used after this.
    DownLoadFiles.pop_front();
    StartDownLoadAsset();
}

void QVNFileManager::StartLoadAsset() {
    m_LoadingUI->ShowLoadingUI();
    ShowPhase(TEXT_LOADING, TotalLoadCount - static_cast<int>(LoadFiles.size()), TotalLoadCount);
    if (LoadFiles.empty()) return MoveToNextScene();
    const FileDataStruct& file = LoadFiles.front();
    Loader::Instance()->LoadFromLocal(file.LocalFileLocaltion, file.AssetName,
                                      WhenEnded(&QVNFileManager::LoadAssetDelegate));
}

void QVNFileManager::LoadAssetDelegate(const std::string&, int state, const LoadRequest& request) {
    const FileDataStruct& file = LoadFiles.front();
    // The queue is left as it is on failure, and no further load is started.
    if (state != Loader::LOAD_STATE_LOADED) return FailToLoad(file, request);
    QVNFileObjectHolder& holder = *QVNFileObjectHolder::Instance();
    // The holder gets the bytes under the asset name, by which the replacers look them up. A file
    // of another type is counted as loaded but not held.
    if (file.AssetType == ASSET_TYPE_CSV) holder.AddTextAsset(file.AssetName, request.body);
    if (file.AssetType == ASSET_TYPE_ASSETBUNDLE) holder.AddAssetBundle(file.AssetName, request.body);
    // Removing the entry ends the life of `file`, so the holder has to be filled first.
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
    if (m_LanguageSelectUI) m_LanguageSelectUI->SetActive(false);
    m_LoadingUI->SetActive(false);
    m_NetworkErrorLabel->SetActive(false);
    m_NetworkErrorLabel->SetText(TEXT_DOWNLOADING);
}

void QVNFileManager::ShowLoadingUI() {
    if (m_LanguageSelectUI) m_LanguageSelectUI->SetActive(false);
    m_LoadingUI->SetActive(true);
    // The flag is read and cleared in one step, so later calls leave the current panel alone.
    if (std::exchange(calledfirst, false)) m_LoadingUI->ShowLoadingUI();
    m_NetworkErrorLabel->SetActive(false);
}

void QVNFileManager::ShowNetworkErrorUI() {
    ShowErrorUI(TEXT_DOWNLOADING_NETWORK_ERROR);
}

void QVNFileManager::ShowErrorUI(std::string_view text) {
    if (m_LanguageSelectUI) m_LanguageSelectUI->SetActive(false);
    m_LoadingUI->SetActive(false);
    m_NetworkErrorLabel->SetText(text);
    m_NetworkErrorLabel->SetActive(true);
}

// This only logs and shows the label; callers have to return after it so that no further step
// starts.
void QVNFileManager::Fail(std::string_view what, std::string_view why) {
    Log::Warning("ERROR LOADING {}: {}", what, why);
    ShowNetworkErrorUI();
}

void QVNFileManager::FailToLoad(const FileDataStruct& file, const LoadRequest& request) {
    // The name is found here only if saving failed earlier in this run. If an older copy could be
    // loaded instead, this method is not reached.
    if (!m_UnsavedFiles.contains(file.AssetName)) return Fail(request.url, request.error);
    Log::Warning("ERROR LOADING {}: its download could not be saved", request.url);
    ShowErrorUI(TEXT_SAVING_ERROR);
}

}  // namespace corvallen
