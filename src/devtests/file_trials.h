#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/download/qvn_asset_replacer.h"

// Scratch behaviours that try out loading, saving and reading files.
namespace corvallen {

class Label;
struct LoadRequest;

/// Saves (S) and loads (L) a versioned text, and downloads a sprite bundle, through the scene's file loader.
class QVNFileSample : public Component {
public:
    int Version = 2;
    std::string textfile = "textfile2";
    std::string textfileextension = ".txt";
    std::string texttosave = "hello";
    std::string urlstring = "http://127.0.0.1/monsters.atlas";
    std::string urlfilepath;
    std::string urlfilename = "monsters";
    std::string urlfileextension = ".atlas";
    std::string collectionname = "MONSTER_BIGSLIME";
    /// It is drawn from the downloaded bundle.
    Atlas* m_CollectionData = nullptr;
    Label* m_Text = nullptr;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void BuildGui();
    void ChangeVersion(int step);
    void SaveText();
    void LoadText();
    void LoadBundle();
    void OnTextLoad(const std::string& name, int state, const LoadRequest& request);
    void OnBundleLoad(const std::string& name, int state, const LoadRequest& request);
    void Report(const std::string& line);

    Label* m_VersionLabel = nullptr;
};

/// Shows what the device says of its language, country and address, and reads a packaged CSV text.
class TXTReader : public Component {
public:
    Label* m_Text = nullptr;
    /// Calls a static method of an Android class. Without it the country is not asked for.
    std::function<std::string(std::string_view className, std::string_view method)> m_CallStatic;

    /// Lines without a number and a second field are skipped.
    void ParseCSV(std::string_view text);
    void ParseXMLFile(std::string_view text);

    void OnFirstFrame() override;

private:
    void Load();
    void OnLoad(const std::string& name, int state, const LoadRequest& request);
    /// To the debug log, and after a line break to `m_Text`.
    void Report(const std::string& line);
};

/// The atlas replacer, with a log line for its unloading.
class extractTextDAta : public QVNAssetReplacer_AssetBundleToAtlas {
public:
    void UnloadAssetObject() override;
};

}  // namespace corvallen
