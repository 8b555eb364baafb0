#include "social/pvp/recycled_list.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/time/time.h"

namespace corvallen {
namespace {

/// A drag of this many screen points upward moves the pointer a row toward later entries.
constexpr float kDragPointsPerRow = -200;
constexpr float kKeyRowsPerSecond = 5;
/// The share of the remaining way that the rows glide in a frame.
constexpr float kGlide = 0.5f;
constexpr float kSpinnerStepDegrees = -24;

}  // namespace

void RecycledList::OnPressScroll() {
    m_ScrollPressed = true;
    prevpos = Vec3(Input::PointerPosition(), 0);
}

void RecycledList::MeasureBounds() {
    m_UIMaxCount = static_cast<int>(m_UIScrollViewHeight / m_UIObjectHeight) + kPlacesBeyondView;
    m_MaxScrollPointer = static_cast<float>(std::max(0, EntryCount() - m_UIMaxCount + kPlacesBeyondView));
}

void RecycledList::UpdateUIInfo() {
    m_FilledFirst = FirstEntry();
    const int rows = static_cast<int>(m_RowNodes.size());
    for (int entry = m_FilledFirst; entry < m_FilledFirst + rows; ++entry) {
        if (entry < EntryCount()) {
            FillRow(entry % rows, entry);
        } else {
            m_RowNodes[entry % rows]->SetActive(false);
        }
    }
}

void RecycledList::OnFrame() {
    Drag();
    PressKeys();
    ClampDestination();
    m_CurScrollPointer += (m_DestScrollPointer - m_CurScrollPointer) * kGlide;
    PlaceRows();
    UpdateSpinner();
}

void RecycledList::Drag() {
    if (!m_ScrollPressed || !Input::PointerHeld()) return;
    const Vec2 pointer = Input::PointerPosition();
    m_DestScrollPointer += (prevpos.y - pointer.y) / kDragPointsPerRow;
    ClampDestination();
    prevpos = Vec3(pointer, 0);
}

void RecycledList::PressKeys() {
    const float step = kKeyRowsPerSecond * Time::Delta();
    if (Input::KeyHeld(Key::Up)) {
        m_DestScrollPointer += step;
    } else if (Input::KeyHeld(Key::Down)) {
        m_DestScrollPointer -= step;
    }
}

void RecycledList::ClampDestination() {
    m_DestScrollPointer = std::clamp(m_DestScrollPointer, 0.0f, m_MaxScrollPointer);
}

// The mouse wheel stands in for a drag: a notch away from the user goes a row toward the first entry.
void RecycledList::HandleWheel(float notches) {
    m_DestScrollPointer -= notches;
    ClampDestination();
}

void RecycledList::PlaceRows() {
    const int rows = static_cast<int>(m_RowNodes.size());
    const float turn = std::fmod(m_CurScrollPointer, static_cast<float>(rows));
    bool cameBack = false;
    for (int index = 0; index < rows; ++index) {
        Node& row = *m_RowNodes[index];
        const Vec3 at = row.LocalPosition();
        float place = static_cast<float>(index) - turn;
        if (place < -1) place += static_cast<float>(rows);
        if (place < -1 || place > static_cast<float>(m_UIMaxCount)) {
            row.SetActive(false);
            row.SetLocalPosition({0, at.y, at.z});
            continue;
        }
        cameBack |= !IsRowActive(row);
        row.SetActive(true);
        row.SetLocalPosition({0, m_StartYPos - place * m_UIObjectHeight, at.z});
    }
    // A row comes back into view as the pointer goes past each whole row. But when the pointer comes to rest on a whole
    // row, as the wheel's steps leave it, the last fill is made there, and a step back up brings no row back: the top
    // place would show the entry that went round to the bottom. Nor does a glide by a whole round of rows in one frame
    // bring one back. A pointer that has gone past a whole row since the last fill therefore fills the rows as well.
    if (cameBack || FirstEntry() != m_FilledFirst) UpdateUIInfo();
}

void RecycledList::TurnSpinner(Node& spinner, int& frame, int interval, bool shown) {
    if (++frame % interval == 0) spinner.SetLocalAngle(spinner.LocalAngle() + kSpinnerStepDegrees);
    spinner.SetActive(shown);
}

}  // namespace corvallen
