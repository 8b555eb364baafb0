/*
 * Tries out the file loader from on-screen buttons and keys, and reports what comes back. A
 * request names a callback, which receives a state and the request; it acts on the body only in
 * the loaded state. QVNFileSample must initialise the shared loader before its buttons use it,
 * while TXTReader reads a packaged file and passes its text to the CSV parser. Results go both to
 * the debug log and to an optional label.
 */
#include "devtests/file_trials.h"

#include <netdb.h>
#include <unistd.h>

#include "devtests/debug_gui.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/atlas.h"
#include "engine/render/label.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/text/xml.h"
#include "foundation/download/qvn_file_save_loader.h"

namespace corvallen {
namespace {

using Loader = QVNFileSaveLoader;

/// The last address that the device's own name resolves to; empty when there is none.
std::string OwnAddress() {
    // Used twice, for the host name and then for the numeric address. It is zero-filled and
    // gethostname gets one byte less, so even a cut-off name stays terminated.
    char host[NI_MAXHOST] = {};
    addrinfo* found = nullptr;
    if (gethostname(host, sizeof host - 1) != 0 || getaddrinfo(host, nullptr, nullptr, &found) != 0) return {};
    const addrinfo* last = found;
    while (last->ai_next) last = last->ai_next;
    // Has to come before freeaddrinfo, because `last` points into the list that it frees.
    const bool named = getnameinfo(last->ai_addr, last->ai_addrlen, host, sizeof host, nullptr, 0, NI_NUMERICHOST) == 0;
    freeaddrinfo(found);
    return named ? host : "";
}

/// Each unit beyond ASCII becomes a question mark.
template <class Units>
std::string AsAscii(const Units& units) {
    std::string ascii;
    // The cast also turns a negative char into a large value, so bytes above 0x7F fail the test
    // whether char is signed or not.
    for (const auto unit : units) ascii += static_cast<char32_t>(unit) < 0x80 ? static_cast<char>(unit) : '?';
    return ascii;
}

}  // namespace

// The index, the saved text and its reload all take the empty path, which names the device folder itself: the sample
// shows how the loader reports a file it cannot write or read.
void QVNFileSample::OnFirstFrame() {
    Loader::Instance()->Init("", "filemanager", ".fid");
    BuildGui();
}

void QVNFileSample::BuildGui() {
    // Seven rows fill the screen's height; the widgets below take rows 0 to 4.
    DebugGui gui(GetNode(), kScreenSize.y / 7);
    m_VersionLabel = &gui.AddLabel({0}, std::to_string(Version));
    gui.AddButton({1, 0, 0.5f}, "decrease version", {*this, [this] { ChangeVersion(-1); }});
    gui.AddButton({1, 0.5f, 0.5f}, "increase version", {*this, [this] { ChangeVersion(1); }});
    gui.AddTextField({2}, "texttosave", texttosave);
    gui.AddButton({3, 0, 0.5f}, "Save Text", {*this, &QVNFileSample::SaveText});
    gui.AddButton({3, 0.5f, 0.5f}, "Load Text", {*this, &QVNFileSample::LoadText});
    gui.AddButton({4, 0, 0.5f}, "Save URL");
    gui.AddButton({4, 0.5f, 0.5f}, "Load Any", {*this, &QVNFileSample::LoadBundle});
}

void QVNFileSample::OnFrame() {
    if (Input::KeyDown(Key::S)) SaveText();
    if (Input::KeyDown(Key::L)) LoadText();
}

void QVNFileSample::ChangeVersion(int step) {
    // Changes only the number held here; the loader learns of it at the next SaveText.
    Version += step;
    m_VersionLabel->SetText(std::to_string(Version));
}

void QVNFileSample::SaveText() {
    const int result = Loader::Instance()->SaveToLocal(Version, "", textfile, texttosave);
    Report(fmt::format("Save result: {}", result));
}

void QVNFileSample::LoadText() {
    Loader::Instance()->LoadFromLocal("", textfile, {*this, &QVNFileSample::OnTextLoad});
}

void QVNFileSample::LoadBundle() {
    Loader::Instance()->LoadFromURL(urlstring, urlfilename, {*this, &QVNFileSample::OnBundleLoad});
}

void QVNFileSample::OnTextLoad(const std::string& /*name*/, int state, const LoadRequest& request) {
    Report(fmt::format("WWW Loading state: {}", state));
    if (state == Loader::LOAD_STATE_LOADED) Report("WWW LOADED TEXT: " + request.body);
    if (state == Loader::LOAD_STATE_LOADFAILED) Report("WWW LOAD FAILED: " + request.error);
}

void QVNFileSample::OnBundleLoad(const std::string& /*name*/, int state, const LoadRequest& request) {
    Report(fmt::format("URL LOADING STATE: {}", state));
    if (state == Loader::LOAD_STATE_LOADFAILED) Report("ERROR LOADING: " + request.error);
    // Any other state has no finished body to read, so the atlas is built only past this point.
    if (state != Loader::LOAD_STATE_LOADED) return;
    Report("URL LOADED: " + request.url);
    auto collection = Atlas::FromBytes(request.body);
    if (!collection) return Report("no collection in the bundle: " + collectionname);
    // The sprite collection takes over the atlas, so `collection` is empty afterwards.
    // m_CollectionData must have been set by now.
    m_CollectionData->SetReplacement(std::move(collection));
    Report("collection data detected");
}

void QVNFileSample::Report(const std::string& line) {
    // The label may be null, in which case the line goes to the log alone.
    AppendLine(m_Text, line);
    Log::Debug("{}", line);
}

void TXTReader::OnFirstFrame() {
    Report(std::string(LanguageName(Device::Info().language)));
    // The function is tested first because calling an empty std::function throws.
    if (Device::Info().platform == Platform::Android && m_CallStatic) {
        Report(m_CallStatic("com.test.localtiontest.LocationTestScript", "getUserCountry"));
    }
    Report(OwnAddress());
    DebugGui(GetNode(), kScreenSize.y / 5).AddButton({0, 0.5f, 0.5f}, "Load", {*this, &TXTReader::Load});
}

void TXTReader::Load() {
    Loader::Instance()->LoadFromAppData("CSVTest.csv", "Text", {*this, &TXTReader::OnLoad});
}

void TXTReader::OnLoad(const std::string& /*name*/, int state, const LoadRequest& request) {
    // Still under way, so neither a failure nor a text to parse yet.
    if (state == Loader::LOAD_STATE_LOADING) return;
    if (state != Loader::LOAD_STATE_LOADED) return Report("text file loading failed path: " + request.url);
    Report("Text file loaded complete");
    ParseCSV(request.body);
}

void TXTReader::ParseCSV(std::string_view text) {
    for (const std::string& line : Split(text, '\n')) {
        const auto fields = Split(line, ',');
        // The line "7,apple,red" reports index 7 with data apple; a heading such as "id,name" has
        // no number in front and is passed over.
        const auto index = ParseInt(fields.front());
        if (index && fields.size() > 1) Report(fmt::format("index: {} data: {}", *index, fields[1]));
    }
}

void TXTReader::ParseXMLFile(std::string_view text) {
    Report(fmt::format("try parse string: {}", text));
    // Decoding first makes an accented letter such as é, two bytes in UTF-8, one question mark
    // instead of two. The length reported next therefore counts decoded units, not bytes.
    const std::string ascii = AsAscii(DecodeUtf8(text));
    Report(fmt::format("Byte converted lenght: {}", ascii.size()));
    int index = 0;
    // Text that yields no elements becomes an empty list, and the loop reports nothing.
    for (const XmlElement& element : ReadXmlElements(ascii).value_or(std::vector<XmlElement>{})) {
        if (element.name != "Data") continue;
        if (const auto number = ParseInt(element.text)) {
            // A number sets the index for the texts after it, until the next number. Data elements
            // holding 7, abc, def and 8 report abc and def, both under index 7; a text before any
            // number gets index 0.
            index = *number;
            continue;
        }
        Report(fmt::format("index: {} string: {} converted: {}", index, element.text, AsAscii(element.text)));
    }
}

void TXTReader::Report(const std::string& line) {
    AppendLine(m_Text, line);
    Log::Debug("{}", line);
}

void extractTextDAta::UnloadAssetObject() {
    // Runs before the log line, which thus shows the state after unloading: "False" means that a
    // bundle is still held.
    QVNAssetReplacer_AssetBundleToAtlas::UnloadAssetObject();
    Log::Debug("UNLOAD ASSET: {} ASSET BUNDLE IS NULL?: {}", m_AssetName, m_AssetBundle ? "False" : "True");
}

}  // namespace corvallen
