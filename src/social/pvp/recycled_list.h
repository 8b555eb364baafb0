#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace corvallen {

/// A list of any length, drawn with a fixed set of rows: entry k always lies on row k mod R. It scrolls by a pointer
/// that counts in rows, and every frame places the rows from it; a row that comes back into view has the rows filled
/// again from the entries that now fall on them. The list is its own touch area, and as high as its view. The template
/// sets the view's and a row's height and the top row's place, and gives at least `RowsToCover` rows.
class RecycledList : public TouchArea {
public:
    RecycledList(Vec2 size, float rowHeight)
        : TouchArea(size), m_UIScrollViewHeight(size.y), m_UIObjectHeight(rowHeight) {}

    /// The rows that keep a view covered: every place from the one above the top to `m_UIMaxCount`, and one more that
    /// lies hidden while it goes round from one end to the other, so that it comes back into view and asks for a fill.
    static int RowsToCover(float viewHeight, float rowHeight) {
        return static_cast<int>(viewHeight / rowHeight) + kPlacesBeyondView + 2;
    }

    /// The view's height and a row's, in the list's units.
    float m_UIScrollViewHeight;
    float m_UIObjectHeight;
    /// The last place, in rows from the top, at which a row is drawn.
    int m_UIMaxCount = 6;
    /// The local y of the row at the top.
    float m_StartYPos = 100;
    /// Where the rows are drawn, where they are gliding to, and how far they may go.
    float m_CurScrollPointer = 0;
    float m_DestScrollPointer = 0;
    float m_MaxScrollPointer = 0;
    /// The pointer at the last step of a drag, in screen points, and whether the list is held.
    Vec3 prevpos{0};
    bool m_ScrollPressed = false;

    void OnPressScroll();
    void OnReleaseScroll() { m_ScrollPressed = false; }
    void ShowUI() { SetActive(true); }
    void RemoveUI() { SetActive(false); }

    float ScrollPointer() const { return m_CurScrollPointer; }
    /// Fills the rows from the entries at the pointer. It never shows a row: placing them does.
    void UpdateUIInfo();

    void OnFrame() override;

protected:
    /// Its places below the view's whole rows, the last of which is `m_UIMaxCount`.
    static constexpr int kPlacesBeyondView = 2;

    virtual int EntryCount() const = 0;
    virtual void FillRow(int row, int entry) = 0;
    /// The friends' list looks at a row's own flag; the others at whether it is shown, which is the same while the list
    /// is.
    virtual bool IsRowActive(const Node& row) const { return row.IsActiveInHierarchy(); }
    /// The spinner of the lists that have one.
    virtual void UpdateSpinner() {}

    void Rewind() { m_CurScrollPointer = m_DestScrollPointer = 0; }
    /// The bounds for the bound entries.
    void MeasureBounds();
    /// Turns a list's spinner by a step every `interval` frames, and shows it while `shown`.
    static void TurnSpinner(Node& spinner, int& frame, int interval, bool shown);

    void HandlePress() override { OnPressScroll(); }
    void HandleRelease() override { OnReleaseScroll(); }
    void HandleWheel(float notches) override;

    std::vector<Node*> m_RowNodes;

private:
    int FirstEntry() const { return static_cast<int>(m_CurScrollPointer); }
    void Drag();
    void PressKeys();
    void ClampDestination();
    void PlaceRows();

    /// The first entry at the last fill.
    int m_FilledFirst = 0;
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
    void InitList(const std::vector<Entry>& _list) {
        Rewind();
        Bind(_list);
    }
    /// Stays scrolled as it is; the next frame keeps the pointer within the new bounds.
    void Bind(const std::vector<Entry>& _list) {
        BindList(_list);
        UpdateUIInfo();
    }
    /// Takes the list and its bounds, and leaves the rows to `UpdateUIInfo`.
    void BindList(const std::vector<Entry>& _list) {
        m_Entries = &_list;
        MeasureBounds();
    }
    bool Shows(const std::vector<Entry>& entries) const { return m_Entries == &entries; }

protected:
    virtual void Fill(Row& row, const Entry& entry, int index) = 0;

    std::vector<Row*> m_Rows;
    const std::vector<Entry>* m_Entries = nullptr;

private:
    int EntryCount() const final { return m_Entries ? static_cast<int>(m_Entries->size()) : 0; }
    void FillRow(int row, int entry) final { Fill(*m_Rows[row], (*m_Entries)[entry], entry); }
};

}  // namespace corvallen
