#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/atlas.h"
#include "engine/render/drawable.h"

namespace corvallen {

/// A sprite of an atlas. It has the picture's natural size until it is given one; a picture with a border is then
/// nine-sliced.
class Sprite : public Drawable {
public:
    enum class Fill { LeftToRight, BottomToTop };

    explicit Sprite(Atlas& atlas, std::string_view name = {});

    /// An empty name draws nothing; an unknown one draws nothing and is logged as missing.
    void SetSprite(std::string_view name);
    /// For names from outside, such as another player's: an unknown one draws nothing and is no fault.
    void SetSpriteIfKnown(std::string_view name);
    const std::string& SpriteName() const { return m_Name; }

    Vec2 Size() const;
    Vec2 NaturalSize() const;
    void SetSize(Vec2 size);
    /// Back to the natural size of whichever picture it shows.
    void UseNaturalSize();
    /// Scales whichever picture it shows to fit the box, keeping its proportions.
    void FitInto(Vec2 box);
    /// Replaces the picture's own pivot: (0, 0) is the bottom left, (1, 1) the top right.
    void SetPivot(Vec2 pivot) { m_Pivot = pivot; }

    /// Scales this sprite alone, not the node's children or collider. A negative factor mirrors it.
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { m_Scale = scale; }

    /// Shows only that share of the sprite, clamped to 0..1: a gauge.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }
    Fill m_Fill = Fill::LeftToRight;
    /// Shows only this part, in fractions of the size from the bottom left.
    Rect m_Clip{{0, 0}, {1, 1}};

    /// Repeats the picture at its natural size over the sprite's size.
    bool m_Tiled = false;

    /// Includes `Scale`.
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

private:
    const SpriteFrame* Frame() const;
    /// Without `Scale`.
    Rect Box() const;
    Rect ShownShare() const;

    Atlas* m_Atlas;
    std::string m_Name;
    mutable const SpriteFrame* m_Frame = nullptr;
    mutable std::optional<int> m_FrameRevision;
    std::optional<Vec2> m_Size;
    bool m_KeepsProportions = false;
    std::optional<Vec2> m_Pivot;
    Vec2 m_Scale{1};
    float m_FillAmount = 1;
};

}  // namespace corvallen
