#pragma once

#include "content/synth/recipe.h"

namespace corvallen::content {

struct Metre {
    double stepLength = 0.1;
    /// 0 leaves the bars unchecked.
    int stepsPerBar = 0;
};

/// Turns the written bars of one part into notes.
class Staff {
public:
    Staff(std::string instrument, float shift, Metre metre)
        : m_Instrument(std::move(instrument)), m_Shift(shift), m_Metre(metre) {}

    void Read(const SourceLine& line);

    const std::vector<Note>& Notes() const { return m_Notes; }
    int Steps() const { return m_Steps; }

private:
    void ReadStep(std::string_view place, std::string_view step);
    Note ReadNote(std::string_view place, std::string_view word) const;

    std::string m_Instrument;
    float m_Shift;
    Metre m_Metre;
    std::vector<Note> m_Notes;
    int m_Steps = 0;
    /// The notes from this one on still sound, and a dash lengthens them.
    std::size_t m_FirstHeld = 0;
};

}  // namespace corvallen::content
