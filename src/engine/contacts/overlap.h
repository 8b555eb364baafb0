#pragma once

#include "engine/contacts/collider.h"

namespace corvallen {

/// A collider as it lies in the world. A solid is a prism along z, or a sphere.
struct PlacedShape {
    bool round = false;
    bool solid = false;
    Vec3 centre{0};
    /// The unit x axis of a box.
    Vec2 axis{1, 0};
    /// All three are the radius of a round shape.
    Vec3 half{0};

    static PlacedShape Of(const Collider& collider);
    Rect Bounds() const;
};

bool Overlap(const PlacedShape& a, const PlacedShape& b);

}  // namespace corvallen
