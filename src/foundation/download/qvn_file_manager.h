#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/scenes.h"
#include "foundation/download/config_file.h"
#include "foundation/fixed_text.h"

namespace corvallen {

class IPGetter;
class Label;
class QVNFileLoadingUI;
struct LoadRequest;

/// Runs the start-up download: chooses the content language, finds the server, takes the newest of the three
/// configurations, fetches what the device lacks or holds damaged, hands every file to the holder and goes on to the
/// intro. Any failure ends the flow with the network-error text, or with the device's when a file is missing because
/// its download could not be saved.
/// It outlives its scene, for `m_SelectedLanguage`.
class QVNFileManager : public Component, public SceneSingleton<QVNFileManager> {
public:
    static constexpr FixedText LANGUAGE_KOR = "KR";
    static constexpr FixedText LANGUAGE_ENG = "ENG";
    static constexpr FixedText OS_TYPE_ANDROID = "ANDROID";
    static constexpr FixedText OS_TYPE_IOS = "IOS";
    static constexpr FixedText ASSET_TYPE_CSV = "CSV";
    static constexpr FixedText ASSET_TYPE_ASSETBUNDLE = "ASSETBUNDLE";
    /// The key of the stored setting that gets the language.
    static constexpr FixedText LanguageSelect = "LanguageSelect";

    // Built in, because the text table is among the things still to be downloaded.
    static constexpr FixedText TEXT_CONFIG_KOR = "정보를 읽고있습니다";
    static constexpr FixedText TEXT_CONFIG_ENG = "READING CONFIG FILE";
    static constexpr FixedText TEXT_DOWNLOADING_KOR = "필요한 데이터를 다운받고 있습니다";
    static constexpr FixedText TEXT_DOWNLOADING_ENG = "DOWNLOADING DATA";
    static constexpr FixedText TEXT_DOWNLOADING_NETWORK_ERROR_KOR =
        "다운로드중 에러가 발생했습니다 \n통신상태가 좋은 곳에서 앱을 다시 실행하여 다운로드를 진행해주세요";
    static constexpr FixedText TEXT_DOWNLOADING_NETWORK_ERROR_ENG =
        "DOWNLOAD FAILED DUE TO UNSTABLE NETWORK CONDITION \nPLEASE TRY AFTER RESTARTING THE APP";
    static constexpr FixedText TEXT_LOADING_KOR = "데이터를 로딩중입니다.";
    static constexpr FixedText TEXT_LOADING_ENG = "LOADING DATA FROM DISK";
    static constexpr FixedText TEXT_SAVING_ERROR_KOR =
        "받은 데이터를 기기에 저장하지 못했습니다 \n저장 공간과 권한을 확인한 뒤 앱을 다시 실행해주세요";
    static constexpr FixedText TEXT_SAVING_ERROR_ENG =
        "THE DOWNLOADED DATA CANNOT BE SAVED ON THIS DEVICE \nPLEASE CHECK ITS FREE SPACE AND PERMISSIONS, THEN "
        "RESTART THE APP";
    /// The texts of the chosen language; empty until it is chosen.
    std::string TEXT_CONFIG, TEXT_DOWNLOADING, TEXT_DOWNLOADING_NETWORK_ERROR, TEXT_LOADING, TEXT_SAVING_ERROR;

    IPGetter* m_IPGetter = nullptr;
    /// The flow chooses by the device and only ever hides it.
    Handle<Node> m_LanguageSelectUI;
    Handle<QVNFileLoadingUI> m_LoadingUI;
    Handle<Label> m_NetworkErrorLabel;

    /// The server's copy is named `ConfigData_URL`, `m_Version`, ".vx730".
    int m_Version = 132;
    std::string ConfigData_URL = "config_";
    std::string ConfigData_Local = "config.vx730";
    std::string ConfigData_AppData = "config.vx730";
    std::string ConfigData_Name = "Config";

    std::string m_SelectedLanguage = "En";

    /// Each of these starts the flow; the first two take the language from the device.
    void ShowLanguageSelectUI();
    void GetLangaugeSelect() { ShowLanguageSelectUI(); }
    void OnClickKoreanButton() { SetLanguage(LANGUAGE_KOR); }
    void OnClickEnglishButton() { SetLanguage(LANGUAGE_ENG); }
    void SetLanguage(std::string_view language);
    void MoveToNextScene();
    /// Nothing for a malformed text, or one with a path that leads out of its folder.
    static std::optional<ConfigFile> ConvertToConfigFile(std::string_view text) { return ConfigFile::Parse(text); }

    void OnCreate() override;
    void OnFirstFrame() override { ShowLanguageSelectUI(); }
    /// Whichever controller goes, the next `Instance` looks again.
    void OnDestroy() override { ClearInstance(); }

protected:
    virtual void InitConfigFile(std::string serverUrl);
    virtual void ConfigFileAppDataDelegate(const std::string& name, int state, const LoadRequest& request);
    virtual void ConfigFileLocalDelegate(const std::string& name, int state, const LoadRequest& request);
    virtual void ConfigFileURLDelegate(const std::string& name, int state, const LoadRequest& request);

private:
    void CheckIPGetter();
    Routine IEIPGet();

    void CompareConfigFile(ConfigFile candidate);

    void LoadAssetsFromConfigFile();
    void StartDownLoadAsset();
    void DownLoadAssetDelegate(const std::string& name, int state, const LoadRequest& request);
    void StartLoadAsset();
    void LoadAssetDelegate(const std::string& name, int state, const LoadRequest& request);

    /// A listener for the loader that shows the progress, and hands the load's end to one of the methods above.
    auto WhenEnded(void (QVNFileManager::*handler)(const std::string&, int, const LoadRequest&));
    void ShowPhase(std::string_view description, int done, int total);
    void ShowIPGetterUI();
    void ShowLoadingUI();
    void ShowNetworkErrorUI();
    /// The error label in the place of the loading screen: the network's text, or the device's when it cannot save.
    void ShowErrorUI(std::string_view text);
    void Fail(std::string_view what, std::string_view why);
    /// A file that then cannot be loaded was lost to the device, not to the network.
    void FailToLoad(const FileDataStruct& file, const LoadRequest& request);

    std::string m_ServerURL;
    /// The newest configuration, and the one before it, whose files the device should hold already.
    ConfigFile m_NewConfigFile;
    ConfigFile m_LatestConfigFile;
    std::deque<FileDataStruct> DownLoadFiles;
    std::deque<FileDataStruct> LoadFiles;
    int TotalDownLoadCount = 0;
    int TotalLoadCount = 0;
    /// The files whose download could not be saved in this run.
    std::set<std::string> m_UnsavedFiles;
    /// The display turns to its loading panel at the first showing only.
    bool calledfirst = true;
};

}  // namespace corvallen
