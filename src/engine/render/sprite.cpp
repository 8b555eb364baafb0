/*
 * Draws one picture of an atlas as a grid of quads. `Draw` finds the shown part of the box, has
 * `Strips` cut each axis by `Slice` or `Tile`, and adds a quad wherever a row crosses a column.
 * All of this is in unscaled units; `m_Scale` is applied to the finished corners. `Frame` keeps
 * its look-up until the name or the atlas's revision changes, so other methods ask it anew and
 * store no frame.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/draw_list.h"

namespace corvallen {
namespace {

constexpr int kMostTiles = 256;

/// A stretch of one axis of a sprite, and the share of the picture that it shows.
struct Strip {
    float from, to;
    float shareFrom, shareTo;
};

/// The strips of one axis, cut to the part that is shown.
class Strips {
public:
    Strips(float from, float to) : m_From(from), m_To(to) {}

    /// Keeps the rims at their size, unless there is no room even for them.
    void Slice(float start, float length, float natural, float lowRim, float highRim) {
        // Rims of 10 and 10 in a length of 10 are squeezed by 0.5 to 5 each, and the middle
        // vanishes. Without rims, only the middle strip is left and shows the whole picture.
        const float squeeze = std::min(1.0f, Ratio(length, lowRim + highRim, 1));
        const float low = start + lowRim * squeeze, high = start + length - highRim * squeeze;
        Add({start, low, 0, lowRim / natural});
        Add({low, high, lowRim / natural, 1 - highRim / natural});
        Add({high, start + length, 1 - highRim / natural, 1});
    }

    void Tile(float origin, float natural) {
        // Starts at the tile that holds the shown edge: with tiles of 10 from origin 0 and an edge
        // at 25, this is tile 2, from 20. `Add` cuts it to start at 25, at share 0.5.
        const float first = std::floor((m_From - origin) / natural);
        const auto edge = [&](int tile) { return origin + (first + static_cast<float>(tile)) * natural; };
        // The limit keeps `Add` within its array.
        for (int tile = 0; tile < kMostTiles && edge(tile) < m_To; ++tile) Add({edge(tile), edge(tile + 1), 0, 1});
    }

    std::span<const Strip> All() const { return {m_Strips.data(), m_Count}; }

private:
    void Add(const Strip& whole) {
        const float from = std::max(whole.from, m_From), to = std::min(whole.to, m_To);
        // Also guarantees that `whole` has a length, so the slope never divides by zero.
        if (!(from < to)) return;
        const float slope = (whole.shareTo - whole.shareFrom) / (whole.to - whole.from);
        m_Strips[m_Count++] = {from, to, whole.shareFrom + (from - whole.from) * slope,
                               whole.shareFrom + (to - whole.from) * slope};
    }

    float m_From, m_To;
    std::array<Strip, kMostTiles> m_Strips;
    std::size_t m_Count = 0;
};

}  // namespace

Sprite::Sprite(Atlas& atlas, std::string_view name) : m_Atlas(&atlas) {
    SetSprite(name);
}

void Sprite::SetSprite(std::string_view name) {
    SetSpriteIfKnown(name);
    if (!m_Name.empty() && !Frame()) m_Atlas->Expect(m_Name);
}

void Sprite::SetSpriteIfKnown(std::string_view name) {
    if (name == m_Name) return;
    m_Name = name;
    // An empty revision equals no number, so the next `Frame` looks the new name up.
    m_FrameRevision.reset();
}

const SpriteFrame* Sprite::Frame() const {
    if (m_FrameRevision != m_Atlas->Revision()) {
        m_FrameRevision = m_Atlas->Revision();
        m_Frame = m_Atlas->Find(m_Name);
    }
    return m_Frame;
}

Vec2 Sprite::NaturalSize() const {
    const SpriteFrame* frame = Frame();
    return frame ? frame->size : Vec2(0);
}

Vec2 Sprite::Size() const {
    if (m_Size && !m_KeepsProportions) return *m_Size;
    const Vec2 natural = NaturalSize();
    // The smaller ratio fits both directions: 100 by 50 in a box of 50 by 50 gives 50 by 25.
    return m_Size ? natural * std::min(Ratio(m_Size->x, natural.x), Ratio(m_Size->y, natural.y)) : natural;
}

void Sprite::SetSize(Vec2 size) {
    m_Size = size;
    m_KeepsProportions = false;
}

void Sprite::UseNaturalSize() {
    m_Size.reset();
    m_KeepsProportions = false;
}

void Sprite::FitInto(Vec2 box) {
    m_Size = box;
    m_KeepsProportions = true;
}

Rect Sprite::Box() const {
    const SpriteFrame* frame = Frame();
    const Vec2 pivot = m_Pivot.value_or(frame ? frame->pivot : Vec2(0.5f));
    const Vec2 size = Size();
    // Puts the pivot at the node's origin: a pivot of (0.5, 0) and a size of 100 by 50 span x from
    // -50 to 50 and y from 0 to 50.
    return {-pivot * size, (1.0f - pivot) * size};
}

Rect Sprite::LocalBounds() const {
    return Transformed(Box(), {{m_Scale.x, 0}, {0, m_Scale.y}});
}

Rect Sprite::ShownShare() const {
    Rect filled{{0, 0}, {1, 1}};
    switch (m_Fill) {
        case Fill::LeftToRight: filled.max.x = m_FillAmount; break;
        case Fill::BottomToTop: filled.max.y = m_FillAmount; break;
    }
    // Both limits hold: half filled, with a clip from 0.25 to 0.75 across, it shows 0.25 to 0.5.
    return Intersection(filled, m_Clip);
}

void Sprite::Draw(DrawList& list) const {
    const SpriteFrame* frame = Frame();
    // A scale of 0 would show nothing, and the visible bounds are divided by it below.
    if (!frame || m_Scale.x == 0 || m_Scale.y == 0) return;
    const Rect box = Box();
    const Vec2 size = box.Size();
    const Rect share = ShownShare();
    // A tiled sprite is cut further to what is visible, so that tiles out of view do not use up
    // the limit.
    Rect shown{box.min + share.min * size, box.min + share.max * size};
    if (m_Tiled)
        shown = Intersection(shown, Transformed(list.VisibleBounds(), {{1 / m_Scale.x, 0}, {0, 1 / m_Scale.y}}));

    Strips columns(shown.min.x, shown.max.x), rows(shown.min.y, shown.max.y);
    if (m_Tiled) {
        columns.Tile(box.min.x, frame->size.x);
        rows.Tile(box.min.y, frame->size.y);
    } else {
        // Rims keep their size only under `SetSize`; at the natural size or in `FitInto` the
        // picture scales as a whole.
        const auto rim = m_Size && !m_KeepsProportions ? frame->border : AtlasFile::Border{};
        columns.Slice(box.min.x, size.x, frame->size.x, rim.left, rim.right);
        rows.Slice(box.min.y, size.y, frame->size.y, rim.bottom, rim.top);
    }
    for (const Strip& y : rows.All()) {
        for (const Strip& x : columns.All()) {
            // A negative scale swaps the corners' sides but not the shares, which mirrors the
            // picture.
            list.Add(*frame, CornersOf({Vec2(x.from, y.from) * m_Scale, Vec2(x.to, y.to) * m_Scale}),
                     CornersOf({{x.shareFrom, y.shareFrom}, {x.shareTo, y.shareTo}}));
        }
    }
}

}  // namespace corvallen
