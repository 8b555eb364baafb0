#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "scenes/kit/kit.h"

namespace corvallen {

/// Builds one page of the first-run tutorial: a veil over the lobby, a hole in it, the guide's words, and "Next", the
/// one thing that takes a tap. Call the parts in that order.
class TourPage {
public:
    TourPage(kit::Parent step, std::string name);

    /// Veils the whole screen.
    TourPage& Veil();
    /// Veils all but that part of the screen, and frames it.
    TourPage& Spotlight(Rect area);
    /// The guide's box at that height, with a paragraph for each text. A second one is what the player is to do.
    /// `kit::kNoText` leaves a paragraph for the step to write.
    TourPage& Say(float y, std::initializer_list<int> textIds);

    /// Any tap goes on. Returns the node with the button and its hint.
    Node& TapAnywhere(Listener<> next);
    /// A hand points at the area, and only a tap there goes on.
    void TapOn(Rect area, Listener<> next);
    /// A hand strokes across the area, which is returned for its press and release.
    TouchArea& DragAcross(Rect area);

    Node& GetNode() const { return m_Node; }
    /// The paragraphs of `Say`, from 0.
    Label& Line(int index) const { return *m_Lines.at(index); }

private:
    Node& m_Node;
    float m_BoxY = 0;
    std::vector<Label*> m_Lines;
};

}  // namespace corvallen
