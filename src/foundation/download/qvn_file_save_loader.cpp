#include "foundation/download/qvn_file_save_loader.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/http/http.h"
#include "engine/storage/files.h"

namespace corvallen {
namespace {

namespace fs = std::filesystem;

bool ExistsIn(const fs::path& folder, std::string_view path) {
    std::error_code error;
    return StaysInside(path) && fs::is_regular_file(folder / path, error);
}

std::optional<std::string> ReadFrom(const fs::path& folder, std::string_view path) {
    return StaysInside(path) ? ReadFile(folder / path) : std::nullopt;
}

}  // namespace

fs::path QVNFileSaveLoader::GetLocalPath() {
    return Device::Info().dataDir / "downloads";
}

fs::path QVNFileSaveLoader::GetAppPath() {
    return Device::Info().contentDir / "packaged";
}

bool QVNFileSaveLoader::ExistInLocal(std::string_view path) {
    return ExistsIn(GetLocalPath(), path);
}

std::optional<std::string> QVNFileSaveLoader::ReadLocal(std::string_view path) {
    return ReadFrom(GetLocalPath(), path);
}

bool QVNFileSaveLoader::ExistInAppData(std::string_view path) {
    return ExistsIn(GetAppPath(), path);
}

// Loading

void QVNFileSaveLoader::LoadFromAppData(std::string_view path, const std::string& name, LoadDelegate listener) {
    LoadingDelegates[name] = std::move(listener);
    StartRoutine(IELoadAppData(std::string(path), name));
}

void QVNFileSaveLoader::LoadFromLocal(std::string_view path, const std::string& name, LoadDelegate listener) {
    LoadingDelegates[name] = std::move(listener);
    if (!ExistInLocal(path)) {
        return Report(name, LOAD_STATE_LOADFAILED_NOFILE, {.url = GetLocalPath() / path, .error = "no such file"});
    }
    StartRoutine(IELoadLocal(std::string(path), name));
}

void QVNFileSaveLoader::LoadFromURL(std::string url, const std::string& name, LoadDelegate listener) {
    LoadingDelegates[name] = std::move(listener);
    StartRoutine(IELoadURL(std::move(url), name));
}

void QVNFileSaveLoader::LoadFromAnySpace(std::string url, std::string_view path, const std::string& name,
                                         LoadDelegate listener) {
    LoadingDelegates[name] = std::move(listener);
    StartRoutine(IELoadAny(std::move(url), std::string(path), name));
}

Routine QVNFileSaveLoader::IELoadAny(std::string url, std::string path, std::string name) {
    if (ExistInLocal(path)) return IELoadFile(GetLocalPath(), std::move(path), std::move(name), 2);
    return IELoadURL(std::move(url), std::move(name));
}

Routine QVNFileSaveLoader::IELoadFile(fs::path folder, std::string path, std::string name, int frames) {
    LoadRequest request{.url = folder / path, .progress = 1};
    if (auto bytes = ReadFrom(folder, path)) {
        request.body = std::move(*bytes);
    } else {
        request.error = "the file cannot be read";
    }
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame{};
    ReportEnd(name, request);
}

Routine QVNFileSaveLoader::IELoadURL(std::string url, std::string name) {
    LoadRequest request{.url = url};
    const Transfer transfer = Http::Get(std::move(url));
    co_await NextFrame{};
    while (!transfer.IsDone()) {
        request.progress = transfer.Progress();
        Report(name, LOAD_STATE_LOADING, request);
        co_await NextFrame{};
    }
    co_await NextFrame{};
    request.progress = 1;
    request.error = transfer.Error();
    request.body = transfer.Body();
    ReportEnd(name, request);
}

void QVNFileSaveLoader::ReportEnd(const std::string& name, const LoadRequest& request) {
    Report(name, request.error.empty() ? LOAD_STATE_LOADED : LOAD_STATE_LOADFAILED, request);
}

void QVNFileSaveLoader::Report(const std::string& name, int state, const LoadRequest& request) {
    const auto entry = LoadingDelegates.find(name);
    if (entry == LoadingDelegates.end()) return;
    // On a copy: a listener often starts the next load under the same name.
    const LoadDelegate listener = entry->second;
    listener(name, state, request);
}

std::optional<std::string> QVNFileSaveLoader::readStringFromFile(std::string_view name, std::string_view extension) {
    const auto text = ReadFrom(GetLocalPath(), std::string(name).append(extension));
    if (!text) return std::nullopt;
    return text->substr(0, text->find_first_of("\r\n"));
}

std::vector<std::string> QVNFileSaveLoader::PrintContentsInFolder(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) Log::Debug("FILE NAME: {}", files.emplace_back(entry.path()));
    }
    return files;
}

// Saving

int QVNFileSaveLoader::SaveToLocal(int version, std::string_view path, const std::string& name, std::string_view text) {
    const std::string line = std::string(text) + '\n';
    return SaveToLocal(version, path, name, std::as_bytes(std::span(line)));
}

int QVNFileSaveLoader::SaveToLocal(int version, std::string_view path, const std::string& name, Bytes bytes) {
    if (SaveToLocal(path, bytes) && SaveFileInfo(name, version)) return SAVE_SUCCESS;
    Log::Warning("Save Incomplete due to exception: cannot write {}", path);
    return SAVE_FAIL_EXCEPTION;
}

bool QVNFileSaveLoader::SaveToLocal(std::string_view path, std::string_view text) {
    const std::string line = std::string(text) + '\n';
    return SaveToLocal(path, std::as_bytes(std::span(line)));
}

bool QVNFileSaveLoader::SaveToLocal(std::string_view path, Bytes bytes) {
    return StaysInside(path) &&
           WriteFile(GetLocalPath() / path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// The version index

void QVNFileSaveLoader::Init(std::string path, std::string name, std::string extension) {
    FileInfoDataPath = std::move(path);
    FileInfoDataName = std::move(name);
    FileInfoDataExtension = std::move(extension);
    LoadInfoDictionary();
}

void QVNFileSaveLoader::LoadInfoDictionary() {
    LoadFromLocal(FileInfoDataPath, FileInfoDataName, {*this, &QVNFileSaveLoader::OnIndexLoad});
}

void QVNFileSaveLoader::OnIndexLoad(const std::string&, int state, const LoadRequest& request) {
    if (state != LOAD_STATE_LOADED) return;
    FileInfoDataDictionary.clear();
    const Json index = Json::ParseOrNull(request.body);
    for (const auto& [name, entry] : index.Members()) {
        if (QVNFileInfoData info; record::Read(entry, info)) FileInfoDataDictionary[name] = std::move(info);
    }
}

QVNFileInfoData QVNFileSaveLoader::GetFileInfo(const std::string& name) const {
    const auto entry = FileInfoDataDictionary.find(name);
    return entry != FileInfoDataDictionary.end() ? entry->second : QVNFileInfoData{};
}

bool QVNFileSaveLoader::SaveFileInfo(const std::string& name, int version) {
    FileInfoDataDictionary[name] = {name, version};
    return SaveInfoDictionary();
}

bool QVNFileSaveLoader::SaveInfoDictionary() const {
    std::string members;
    for (const auto& [name, info] : FileInfoDataDictionary) {
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", JsonQuote(name), WriteRecord(info));
    }
    return SaveToLocal(FileInfoDataPath, '{' + members + '}');
}

}  // namespace corvallen
