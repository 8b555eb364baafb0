#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/render/atlas_file.h"

namespace corvallen {

class Picture;

/// A named picture, or a part of one, that a sprite can show.
struct SpriteFrame {
    std::shared_ptr<Picture> picture;
    /// Texture coordinates, 0 to 1 from the top left.
    Rect uv;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    AtlasFile::Border border;
    /// Its place among the picture's `Parts`.
    int part = 0;
};

/// A collection of sprites by name. A name is only ever a key here, never a path.
class Atlas {
public:
    /// Null when the bytes are not a sound atlas. Given the file that holds them, it keeps no copy of the pages and
    /// reads each from there when it is drawn.
    static std::shared_ptr<Atlas> FromBytes(std::string_view bytes, const std::filesystem::path& origin = {});

    /// Null for an unknown name. The frame lives until the replacement changes.
    const SpriteFrame* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Logs an unknown name as missing, the first time that it is asked for.
    void Expect(std::string_view name);

    /// While it has a replacement, every sprite of this atlas is drawn from that one's own frames.
    void SetReplacement(std::shared_ptr<Atlas> replacement);
    const std::shared_ptr<Atlas>& Replacement() const { return m_Replacement; }
    /// Changes with the replacement: frames found before that are no longer valid.
    int Revision() const { return m_Revision; }

private:
    std::map<std::string, SpriteFrame, std::less<>> m_Frames;
    std::shared_ptr<Atlas> m_Replacement;
    std::set<std::string, std::less<>> m_Missed;
    int m_Revision = 0;
};

/// The packaged atlases, read from atlases/NAME.atlas on first use. They live as long as the engine.
class Atlases : public Service<Atlases> {
public:
    /// An atlas that cannot be read is logged and empty.
    static Atlas& Get(std::string_view name);

    static Atlas& Ui() { return Get("ui"); }
    static Atlas& World() { return Get("world"); }
    static Atlas& Lettering() { return Get("lettering"); }

private:
    std::map<std::string, std::shared_ptr<Atlas>, std::less<>> m_Atlases;
};

}  // namespace corvallen
