#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"
#include "engine/scene/scenes.h"

namespace corvallen {

/// A load as its listener sees it.
struct LoadRequest {
    /// The address or file.
    std::string url;
    float progress = 0;
    /// Empty unless it failed.
    std::string error;
    std::string body;
};

struct QVNFileInfoData {
    std::string FileName;
    int FileVersion = 0;

    CORVALLEN_RECORD(FileName, FileVersion)
};

/// Loads files from the app's package, the download folder or the web, and saves them into that folder, noting their
/// versions in an index. A load reports to whichever listener its name has at that moment. Paths are relative, and one
/// that would leave its folder fails. It outlives its scene.
class QVNFileSaveLoader : public Component, public SceneSingleton<QVNFileSaveLoader> {
public:
    static constexpr int SAVE_SUCCESS = 1;
    static constexpr int SAVE_FAIL_LOWVERSION = -1;
    static constexpr int SAVE_FAIL_EXCEPTION = -2;

    static constexpr int LOAD_STATE_LOADING = 1;
    static constexpr int LOAD_STATE_LOADED = 2;
    static constexpr int LOAD_STATE_LOADFAILED = 3;
    static constexpr int LOAD_STATE_LOADFAILED_NOFILE = 4;

    /// Gets the load's name, a state and the request.
    using LoadDelegate = Listener<const std::string&, int, const LoadRequest&>;
    using Bytes = std::span<const std::byte>;

    std::string FileInfoDataPath = "FileInfoData.fid";
    std::string FileInfoDataName = "FileInfoData";
    std::string FileInfoDataExtension = ".fid";

    void LoadFromAppData(std::string_view path, const std::string& name, LoadDelegate listener);
    /// A missing file is reported inside this call.
    void LoadFromLocal(std::string_view path, const std::string& name, LoadDelegate listener);
    void LoadFromURL(std::string url, const std::string& name, LoadDelegate listener);
    /// From the download folder when the file is there.
    void LoadFromAnySpace(std::string url, std::string_view path, const std::string& name, LoadDelegate listener);
    void RemoveDelegate(const std::string& name) { LoadingDelegates.erase(name); }

    /// A text is saved with a line break after it. These two note the version, and return a SAVE_ code.
    int SaveToLocal(int version, std::string_view path, const std::string& name, std::string_view text);
    int SaveToLocal(int version, std::string_view path, const std::string& name, Bytes bytes);
    [[nodiscard]] static bool SaveToLocal(std::string_view path, std::string_view text);
    [[nodiscard]] static bool SaveToLocal(std::string_view path, Bytes bytes);

    static bool ExistInLocal(std::string_view path);
    /// A file of the download folder, read now.
    static std::optional<std::string> ReadLocal(std::string_view path);
    static bool ExistInAppData(std::string_view path);
    /// A folder of its own within the profile, so that no download can take the place of the settings or the device id.
    static std::filesystem::path GetLocalPath();
    static std::filesystem::path GetAppPath();
    /// The first line of a file in the download folder.
    static std::optional<std::string> readStringFromFile(std::string_view name, std::string_view extension);
    /// Logs and returns the folder's files.
    static std::vector<std::string> PrintContentsInFolder(const std::filesystem::path& folder);

    /// The index starts empty in each run; only these two read it from the device.
    void Init(std::string path, std::string name, std::string extension);
    void LoadInfoDictionary();
    QVNFileInfoData GetFileInfo(const std::string& name) const;
    [[nodiscard]] bool SaveFileInfo(const std::string& name, int version);
    [[nodiscard]] bool SaveInfoDictionary() const;

    void OnCreate() override { GetNode().KeepAcrossScenes(); }

private:
    Routine IELoadAppData(std::string path, std::string name) { return IELoadFile(GetAppPath(), path, name, 1); }
    Routine IELoadLocal(std::string path, std::string name) { return IELoadFile(GetLocalPath(), path, name, 1); }
    Routine IELoadURL(std::string url, std::string name);
    /// The file of the download folder ends two frames after it is read, the address one frame after its answer.
    Routine IELoadAny(std::string url, std::string path, std::string name);
    /// Reads the file at once and ends `frames` frames later.
    Routine IELoadFile(std::filesystem::path folder, std::string path, std::string name, int frames);
    void Report(const std::string& name, int state, const LoadRequest& request);
    void ReportEnd(const std::string& name, const LoadRequest& request);
    void OnIndexLoad(const std::string& name, int state, const LoadRequest& request);

    std::map<std::string, LoadDelegate> LoadingDelegates;
    std::map<std::string, QVNFileInfoData> FileInfoDataDictionary;
};

}  // namespace corvallen
