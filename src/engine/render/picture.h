#pragma once

#include <memory>
#include <string>

#include "engine/render/drawable.h"

namespace corvallen {

/// An encoded image. It is decoded when it is first drawn.
class Picture {
public:
    /// Null unless the bytes are a PNG or JPEG image of a reasonable size.
    static std::shared_ptr<Picture> FromBytes(std::string bytes);

    /// In pixels.
    Vec2 Size() const;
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
