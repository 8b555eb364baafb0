#include "social/pvp/recycled_list.h"

#include <algorithm>

namespace corvallen {
namespace {

constexpr float kKeyRowsPerSecond = 5;
/// The share of the remaining way that the rows glide in a frame.
constexpr float kGlide = 0.5f;

}  // namespace

void RecycledList::OnPressScroll() {
    m_ScrollPressed = true;
    prevpos = Vec3(Input::PointerPosition(), 0);
}

void RecycledList::MeasureBounds() {
    m_UIMaxCount = WholeRowsInView() + 2;
    m_MaxScrollPointer = static_cast<float>(std::max(0, EntryCount() - m_UIMaxCount + 2));
}

void RecycledList::UpdateUIInfo() {
    MeasureBounds();
    m_FilledFirst = FirstEntry();
    m_FilledCount = EntryCount();
    const int rows = static_cast<int>(m_RowNodes.size());
    const int end = std::min(m_FilledFirst + rows, m_FilledCount);
    for (int entry = m_FilledFirst; entry < end; ++entry) FillRow(entry % rows, entry);
    PlaceRows();
}

void RecycledList::OnFrame() {
    const float direction = Input::KeyHeld(Key::Up) ? 1.0f : Input::KeyHeld(Key::Down) ? -1.0f : 0.0f;
    Scroll(direction * kKeyRowsPerSecond * Time::Delta());
    m_CurScrollPointer += (m_DestScrollPointer - m_CurScrollPointer) * kGlide;

    if (FirstEntry() != m_FilledFirst || EntryCount() != m_FilledCount) return UpdateUIInfo();
    PlaceRows();
}

// A drag moves by the rows' own height rather than by screen pixels, so that the rows stay under the finger at any
// window size.
void RecycledList::HandleDrag(Vec2 movement) {
    Scroll(movement.y / m_UIObjectHeight);
}

void RecycledList::Scroll(float rows) {
    MeasureBounds();
    m_DestScrollPointer = std::clamp(m_DestScrollPointer + rows, 0.0f, m_MaxScrollPointer);
}

void RecycledList::PlaceRows() {
    const int rows = static_cast<int>(m_RowNodes.size());
    for (int entry = m_FilledFirst; entry < m_FilledFirst + rows; ++entry) {
        Node& row = *m_RowNodes[entry % rows];
        row.SetActive(entry < m_FilledCount);
        row.SetLocalPosition({0, m_StartYPos - (static_cast<float>(entry) - m_CurScrollPointer) * m_UIObjectHeight, 0});
    }
}

}  // namespace corvallen
