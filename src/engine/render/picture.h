#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/drawable.h"

namespace corvallen {

/// An encoded image. It is decoded when it is first drawn.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    /// Null unless the bytes are a PNG or JPEG image of a reasonable size.
    static std::shared_ptr<Picture> FromBytes(std::string bytes);

    /// Gives the encoded bytes, each time that they are decoded.
    using Source = std::function<std::string()>;

    /// `parts` are the pixel rectangles that are drawn from it.
    Picture(Source source, Vec2 size, std::vector<Rect> parts)
        : m_Source(std::move(source)), m_Size(size), m_Parts(std::move(parts)) {}

    /// In pixels.
    Vec2 Size() const { return m_Size; }
    std::string Bytes() const { return m_Source(); }
    const std::vector<Rect>& Parts() const { return m_Parts; }

private:
    Source m_Source;
    Vec2 m_Size;
    std::vector<Rect> m_Parts;
};

/// Shows a whole picture, such as a downloaded one, stretched to a size. Without a picture it is blank.
class PictureView : public Drawable {
public:
    explicit PictureView(Vec2 size) : m_Size(size) {}

    std::shared_ptr<Picture> m_Picture;
    Vec2 m_Size;

    Rect LocalBounds() const override { return Rect::Around({0, 0}, m_Size); }
    void Draw(DrawList& list) const override;
};

}  // namespace corvallen
