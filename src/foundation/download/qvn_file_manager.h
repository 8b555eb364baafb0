#pragma once

#include <deque>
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
/// intro. Any failure ends the flow with the network-error text, or with the device's when a download cannot be saved.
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

    IPGetter* m_IPGetter = nullptr;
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

    void OnCreate() override;
    void OnFirstFrame() override { ShowLanguageSelectUI(); }

private:
    struct ScreenTexts;
    const ScreenTexts& Texts() const;

    void CheckIPGetter();
    Routine IEIPGet();

    void InitConfigFile(std::string serverUrl);
    void ConfigFileAppDataDelegate(int state, const LoadRequest& request);
    void ConfigFileLocalDelegate(int state, const LoadRequest& request);
    void ConfigFileURLDelegate(int state, const LoadRequest& request);
    void CompareConfigFile(ConfigFile candidate);

    void LoadAssetsFromConfigFile();
    void StartDownLoadAsset();
    void DownLoadAssetDelegate(int state, const LoadRequest& request);
    void StartLoadAsset();
    void LoadAssetDelegate(int state, const LoadRequest& request);

    /// A listener for the loader that shows the progress, and hands the load's end to one of the methods above.
    auto WhenEnded(void (QVNFileManager::*handler)(int, const LoadRequest&));
    void ShowPhase(std::string_view description, int done, int total);
    void ShowIPGetterUI();
    void ShowLoadingUI();
    void ShowNetworkErrorUI();
    /// The error label in the place of the loading screen: the network's text, or the device's when it cannot save.
    void ShowErrorUI(std::string_view text);
    void Fail(std::string_view what, std::string_view why);

    std::string m_ServerURL;
    /// The newest configuration, and the one before it, whose files the device should hold already.
    ConfigFile m_NewConfigFile;
    ConfigFile m_LatestConfigFile;
    std::deque<FileDataStruct> DownLoadFiles;
    std::deque<FileDataStruct> LoadFiles;
    int TotalDownLoadCount = 0;
    int TotalLoadCount = 0;
};

}  // namespace corvallen
