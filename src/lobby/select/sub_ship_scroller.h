#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

/// An item of a `SubShipScroller`: full size in the middle, a little smaller anywhere else.
class SubShipScrollObject : public Component {
public:
    void OnFrame() override;
};

/// The horizontal card carousel of the flagship and escort panels. Positions count items, 0 being the first; the shown
/// position eases toward the target, which a drag moves and a release snaps to a whole item.
class SubShipScroller : public Component {
public:
    /// The distance between neighbouring items.
    float m_Width = 200;
    float m_DestScrollPointer = 0;
    float m_CurScrollPointer = 0;
    std::vector<SubShipScrollObject*> m_SubShipScrollObjectList;
    bool m_PressedBG = false;
    /// The pointer at the last press.
    Vec3 prevpos{0};

    void AddScrollObject(SubShipScrollObject& item);
    /// Not clamped.
    void SetScrollPointer(float position) { m_DestScrollPointer = position; }
    void ResetPosition() { SetScrollPointer(0); }
    /// The position of the last item; 0 without any.
    float LastPosition() const;

    void OnPressBG();
    void OnReleaseBG();

    void OnFrame() override;

private:
    void PlaceItems();
};

}  // namespace corvallen
