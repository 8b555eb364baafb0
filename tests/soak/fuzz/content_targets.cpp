/*
 * Feeds changed copies of served content to the code that reads it: the download configuration,
 * atlases and pictures, text tables and label markup. Seeds come from the installed files, some of
 * them cut down or written by hand. Where a parser can refuse an input, Run simply returns; what
 * is accepted must keep the promises given to Require. Three of the targets share one long-lived
 * engine between inputs, so whatever a Run puts into the scene is destroyed before it returns.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/device/install.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/label.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_dir.h"
#include "engine/text/strings.h"
#include "foundation/download/config_file.h"
#include "foundation/text/text_manager.h"
#include "soak/fuzz/target.h"

namespace corvallen::fuzz {
namespace {

std::string Served(std::string_view file) {
    return ReadFile(InstallDir() / "content/served/vx730/res2" / file).value();
}

/// Every thirtieth line or so of both languages' tables.
std::vector<std::string> SomeTextLines() {
    constexpr std::size_t kStride = 30;
    const auto lines = Split(Served("texts_KR.csv") + Served("texts_ENG.csv"), '\n');
    std::vector<std::string> some;
    for (std::size_t line = 1; line < lines.size(); line += kStride)
        some.push_back(lines[line - 1] + '\n' + lines[line]);
    return some;
}

/// An engine with an empty scene.
class EngineTarget : public Target {
protected:
    static Node& AddToUi() {
        Node& node = SceneRoot().AddChild("Fuzzed");
        node.Add<UiLayer>(0);
        return node;
    }

    void DrawAndClear() {
        m_List.Build(kScreenSize);
        Clear();
    }

    // Without this the nodes of one input would still be in the scene for the next, and a failure
    // would depend on what ran before.
    void Clear() {
        SceneRoot().DestroyChildren();
        m_Engine.RunFrame();
    }

private:
    // The order matters: the folder and the log capture are built before the engine and destroyed
    // after it, so both are there for its whole life.
    TempDir m_Profile;
    Log::Capture m_Silence{[](Log::Level, std::string_view) {}};
    Engine m_Engine{{.device = {.dataDir = m_Profile.Path(), .contentDir = InstallDir() / "content"},
                     .transport = MakeHttpTransport(HttpPacing::FinishEachFrame)}};
    DrawList m_List;
};

class ConfigurationTarget final : public Target {
    std::vector<std::string> Seeds() override { return {Served("config_132.vx730")}; }

    void Run(const std::string& input) override {
        const auto config = ConfigFile::Parse(input);
        if (!config) return;
        const std::string kept = WriteRecord(*config);
        // The input itself may be laid out differently from what is written, so the comparison is
        // between the first writing and the second. A copy that cannot be parsed throws at
        // value().
        Require(WriteRecord(ConfigFile::Parse(kept).value()) == kept, "the kept copy reads back the same");
        for (const ConfigDataStruct& list : config->ConfigDataList) {
            for (const FileDataStruct& file : list.FileList) {
                // Normalizing resolves the dots before the check: "a/../b" becomes "/downloads/b"
                // and passes, "../b" becomes "/b" and fails. An absolute location replaces the
                // folder altogether and fails as well. The slash at the end of the prefix keeps a
                // neighbour such as "/downloads2/b" from passing.
                const auto path = (std::filesystem::path("/downloads") / file.LocalFileLocaltion).lexically_normal();
                Require(path.string().starts_with("/downloads/"), "a file stays in the download folder");
            }
        }
    }
};

class BundleTarget final : public EngineTarget {
    /// The built bundle's first frames, on a page that is cut off behind its header.
    std::vector<std::string> Seeds() override {
        constexpr std::size_t kFrames = 3, kPngBytes = 64;
        AtlasFile atlas = AtlasFile::Parse(Served("lettering_ENG.atlas")).value();
        atlas.frames.resize(kFrames);
        // Gives at least one seed a frame with a border other than zero, if the built ones have
        // none.
        atlas.frames.back().border = {2, 2, 2, 2};
        for (AtlasFile::Page& page : atlas.pages) page.png.resize(kPngBytes);
        // The length is given because the bytes contain zeros; from the pointer alone the string
        // would end after four bytes.
        return {atlas.Serialize(), atlas.pages.front().png, std::string("\xff\xd8\xff\xc0\0\x11\x08\0\x10\0\x10", 11)};
    }

    void Run(const std::string& input) override {
        // The same bytes go to the picture reader and the atlas reader. The picture is dropped, as
        // it only has to be read without a failure.
        Picture::FromBytes(input);
        const auto atlas = Atlas::FromBytes(input);
        if (!atlas) return;
        // Atlas took these bytes, so the plain parser must take them too; otherwise value() throws
        // and the input counts as a failure.
        const AtlasFile file = AtlasFile::Parse(input).value();
        for (const AtlasFile::Frame& frame : file.frames) {
            const Picture& picture = *atlas->Find(frame.name)->picture;
            for (const Rect& part : picture.Parts()) {
                Require(part.min.x >= 0 && part.min.y >= 0 && part.max.x <= picture.Size().x &&
                            part.max.y <= picture.Size().y,
                        "a frame lies on its page");
            }
            // The sprites of all frames gather in the scene and are drawn together after the loop.
            AddToUi().Add<Sprite>(*atlas, frame.name);
        }
        DrawAndClear();
    }
};

class TextsTarget final : public EngineTarget {
    std::vector<std::string> Seeds() override { return SomeTextLines(); }

    void Run(const std::string& input) override {
        auto& texts = SceneRoot().AddChild("Texts").Add<TextManager>();
        texts.SetTextWithCSV(input);
        // Each text is looked up with no argument, one and two, and the arguments come from the
        // input as well, so that odd characters meet the formatting from both sides.
        for (const auto& [id, text] : texts.TextList()) {
            Text(id);
            Text(id, text);
            Text(id, text, id);
        }
        Clear();
    }
};

class MarkupTarget final : public EngineTarget {
    std::vector<std::string> Seeds() override {
        auto seeds = SomeTextLines();
        // Two colours are opened and three closed, in both letter cases and around Korean letters,
        // followed by a bracket with five digits and one that never closes.
        seeds.push_back("[ff0000]red [00FF00]초록[-] red[-][-] [12345] [");
        return seeds;
    }

    void Run(const std::string& input) override {
        // Each input is laid out twice, plainly and then boxed, wrapped and outlined. Both labels
        // stay in the scene until the one drawing at the end.
        for (const TextStyle& style : {TextStyle{}, TextStyle{.box = {120, 60}, .wrap = true, .outline = 2}}) {
            const Label& label = AddToUi().Add<Label>(style, input);
            const Vec2 size = label.LocalBounds().Size();
            // Catches an infinity or a NaN from the layout before it reaches the draw list.
            Require(std::isfinite(size.x) && std::isfinite(size.y), "a label has a size");
            label.PlainText();
        }
        DrawAndClear();
    }
};

}  // namespace

std::unique_ptr<Target> Configuration() {
    return std::make_unique<ConfigurationTarget>();
}

std::unique_ptr<Target> Bundle() {
    return std::make_unique<BundleTarget>();
}

std::unique_ptr<Target> Texts() {
    return std::make_unique<TextsTarget>();
}

std::unique_ptr<Target> Markup() {
    return std::make_unique<MarkupTarget>();
}

}  // namespace corvallen::fuzz
