#pragma once

#include <utility>

#include "engine/ui/button.h"

namespace corvallen {

/// A clipped window onto a taller content node, moved by dragging, with momentum, or by the wheel. It measures the
/// content by what is drawn in it; at the start the content's top edge is at the window's top.
class ScrollView : public TouchArea {
public:
    /// Makes a child "name" with the view, its clip panel and its content node.
    static ScrollView& Build(Node& parent, std::string name, Vec2 position, Vec2 size);

    using TouchArea::TouchArea;

    Node& Content() const;
    void ResetPosition();
    /// Scrolls just far enough to show a node of the content.
    void Reveal(const Node& node);
    /// Moves the content up by that much from where it stands; past an end it springs back.
    void MoveRelative(float up);
    /// 0 at the start, 1 at the end.
    float Progress() const;

    void OnLateFrame() override;

protected:
    void HandlePress() override { m_Speed = 0; }
    void HandleDrag(Vec2 movement) override;
    void HandleWheel(float notches) override;

private:
    void Measure();
    void Coast(float seconds);
    void Place();
    float Overshoot() const;

    /// The content's top edge in its own space, and how much of it does not fit the window.
    float m_Top = 0;
    float m_Range = 0;
    /// How far it is scrolled: 0 to `m_Range`, and beyond while it is pulled.
    float m_Offset = 0;
    float m_Speed = 0;
    float m_DraggedInFrame = 0;
};

/// Puts its active children into cells, in tree order, row by row downward. The first cell is at the node.
class Grid : public Component {
public:
    explicit Grid(Vec2 cell, int columns = 1) : m_Cell(cell), m_Columns(columns) {}

    void Reposition();

    Vec2 m_Cell;
    int m_Columns;

    void OnFirstFrame() override { Reposition(); }
};

/// Stacks its active children downward from the node, each by the height of what is drawn in it.
class Table : public Component {
public:
    explicit Table(float gap = 0) : m_Gap(gap) {}

    void Reposition();

    float m_Gap;
    /// Asks for a reposition at the table's next late frame, once however often it is asked.
    bool repositionNow = false;

    void OnFirstFrame() override { Reposition(); }
    void OnLateFrame() override {
        if (std::exchange(repositionNow, false)) Reposition();
    }
};

}  // namespace corvallen
