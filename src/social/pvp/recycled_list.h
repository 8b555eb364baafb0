#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace corvallen {

/// A list of any length, drawn with a fixed set of rows: entry k always lies on row k mod R. It scrolls by a pointer
/// that counts in rows; a drag keeps the rows under the finger, at any window size. The list is its own touch area, and
/// as high as its view.
class RecycledList : public TouchArea {
public:
    RecycledList(Vec2 size, float rowHeight)
        : TouchArea(size),
          m_UIScrollViewHeight(size.y),
          m_UIObjectHeight(rowHeight),
          m_StartYPos((size.y - rowHeight) / 2) {}

    /// The view's height and a row's, in the list's units.
    float m_UIScrollViewHeight;
    float m_UIObjectHeight;
    /// The last place, in rows from the top, at which a row is drawn.
    int m_UIMaxCount = 6;
    /// Where the row at the top stands.
    float m_StartYPos;
    /// Where the rows are drawn, where they are gliding to, and how far they may go.
    float m_CurScrollPointer = 0;
    float m_DestScrollPointer = 0;
    float m_MaxScrollPointer = 0;
    /// The pointer at the last press, and whether the list is held.
    Vec3 prevpos{0};
    bool m_ScrollPressed = false;

    void OnPressScroll();
    void OnReleaseScroll() { m_ScrollPressed = false; }

    /// How many rows the layout must add to keep the view covered.
    int RowsNeeded() const { return WholeRowsInView() + 2; }
    float ScrollPointer() const { return m_CurScrollPointer; }
    /// Fills the rows again, for entries that have changed.
    void UpdateUIInfo();

    void OnFrame() override;

protected:
    virtual int EntryCount() const = 0;
    virtual void FillRow(int row, int entry) = 0;
    void Rewind() { m_CurScrollPointer = m_DestScrollPointer = 0; }

    void HandlePress() override { OnPressScroll(); }
    void HandleRelease() override { OnReleaseScroll(); }
    void HandleDrag(Vec2 movement) override;
    void HandleWheel(float notches) override { Scroll(-notches); }

    std::vector<Node*> m_RowNodes;

private:
    int WholeRowsInView() const { return static_cast<int>(m_Size.y / m_UIObjectHeight); }
    int FirstEntry() const { return static_cast<int>(m_CurScrollPointer); }
    void Scroll(float rows);
    void PlaceRows();
    void MeasureBounds();

    /// As they were at the last fill.
    int m_FilledFirst = 0;
    int m_FilledCount = 0;
};

/// A recycled list over a vector that it does not own, and that must outlive it.
template <class RowType, class Entry>
class RecycledListOf : public RecycledList {
public:
    using Row = RowType;
    using RecycledList::RecycledList;

    void AddRow(Row& row) {
        m_Rows.push_back(&row);
        m_RowNodes.push_back(&row.GetNode());
    }
    /// Shows the entries from the first.
    void InitList(const std::vector<Entry>& entries) {
        Rewind();
        Bind(entries);
    }
    /// Stays scrolled as it is.
    void Bind(const std::vector<Entry>& entries) {
        m_Entries = &entries;
        UpdateUIInfo();
    }
    bool Shows(const std::vector<Entry>& entries) const { return m_Entries == &entries; }

protected:
    virtual void Fill(Row& row, const Entry& entry, int index) = 0;

private:
    int EntryCount() const final { return m_Entries ? static_cast<int>(m_Entries->size()) : 0; }
    void FillRow(int row, int entry) final { Fill(*m_Rows[row], (*m_Entries)[entry], entry); }

    std::vector<Row*> m_Rows;
    const std::vector<Entry>* m_Entries = nullptr;
};

}  // namespace corvallen
