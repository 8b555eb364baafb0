#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/drawable.h"
#include "engine/render/glyph_cache.h"

namespace corvallen {

using Corners = std::array<Vec2, 4>;

/// Counter-clockwise from `min`.
constexpr Corners CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// The largest rectangle of whole pixels with that aspect in the middle of a surface.
Rect Letterbox(Vec2 surface, float aspect);

/// One frame's picture as textured quads in pixels, y down, from back to front. It needs no display.
class DrawList {
public:
    struct Quad {
        Corners corners;
        Corners uv;
        Color color;
        /// Null for the page of the glyph cache.
        const Picture* picture;
        int part;
        Drawable::Blend blend;
        /// In whole pixels.
        Rect clip;
    };

    /// Takes the quads while they are listed, a run at a time, so that a device can draw the first while the rest are
    /// being listed.
    class Sink {
    public:
        /// Before the first run; again when the list starts over, and what was taken is void.
        virtual void Begin() = 0;
        virtual void Take(std::span<const Quad> quads) = 0;

    protected:
        ~Sink() = default;
    };

    /// At least so many quads go in a run but the last. The first is short, so that the device starts soon; the others
    /// are long, since the device makes a pass of its own over the surface for each.
    static constexpr std::size_t kQuadsInFirstRun = 256;
    static constexpr std::size_t kQuadsPerRun = 1024;

    /// Draws the running scene for a surface of that many pixels. The quads are valid until the scene changes.
    void Build(Vec2 surface, Sink* sink = nullptr);
    const std::vector<Quad>& Quads() const { return m_Quads; }
    /// The camera's part of the surface, and its colour.
    const Rect& Backdrop() const { return m_World.area; }
    Color BackdropColor() const { return m_BackdropColor; }
    GlyphCache& Glyphs() { return m_Glyphs; }

    // For the drawable whose turn it is. Its colour, its blend and its node's look are applied to what it adds.

    /// `corners` are in the node's space; `shares` are their places on the frame, 0 to 1 from the bottom left.
    void Add(const SpriteFrame& frame, const Corners& corners, const Corners& shares, Color color = kWhite);
    void AddGlyph(const Corners& pixels, const Rect& uv, Color color);
    /// Takes the corners that follow as places in the world, or on the canvas.
    void UseWorldSpace() { m_ToPixels = m_View->toPixels; }
    const Affine& ToPixels() const { return m_ToPixels; }
    /// Of an unscaled node.
    float PixelsPerUnit() const { return m_View->toPixels.x.x; }
    /// A rectangle in the node's space outside which nothing is seen.
    Rect VisibleBounds() const { return Transformed(m_Clip, m_ToPixels.Inverse()); }

private:
    struct View {
        Rect area;
        Affine toPixels;
    };

    void AimViews(Vec2 surface);
    void DrawAll();
    void Draw(const Drawable& drawable, const Look& look);
    void Push(const Quad& quad);
    /// Hands the sink what it has not had yet.
    void Hand();

    VisualOrder m_Order;
    GlyphCache m_Glyphs;
    std::vector<Quad> m_Quads;
    Sink* m_Sink = nullptr;
    std::size_t m_Handed = 0;
    View m_World;
    View m_Ui;
    Color m_BackdropColor = kBlack;

    const View* m_View = nullptr;
    Affine m_ToPixels;
    Rect m_Clip;
    Color m_Color;
    float m_Glow = 0;
    Drawable::Blend m_Blend = Drawable::Blend::Normal;
};

}  // namespace corvallen
