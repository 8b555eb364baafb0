/*
 * Turns lines of bars into timed notes. A line is split into bars, steps, shares of a step and
 * finally the words that sound together. The step count and the start of the held notes persist
 * between calls, so lines must be read in playing order, and a dash can prolong notes from an
 * earlier line.
 */
#include "content/synth/staff.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "content/synth/words.h"

namespace corvallen::content {
namespace {

constexpr float kAccentGain = 1.4f;
constexpr float kSoftGain = 0.5f;

/// "A4" is 0, "Bb4" 1 and "C#5" 4.
std::optional<int> SemitonesAboveA4(std::string_view name) {
    // The spaces stand for the black keys, so a letter's position is its distance from C in
    // semitones. For "C#5" that gives 12 * 1 + (0 - 9) + 1 = 4.
    constexpr std::string_view kOctave = "C D EF G A B";
    if (name.size() < 2 || !std::isdigit(static_cast<unsigned char>(name.back()))) return std::nullopt;
    const auto degree = kOctave.find(name.front());
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (degree == kOctave.npos || !(accidental.empty() || accidental == "#" || accidental == "b")) return std::nullopt;
    return 12 * (name.back() - '4') + static_cast<int>(degree - kOctave.find('A')) + (accidental == "#") -
           (accidental == "b");
}

bool ApplyMark(Note& note, char mark) {
    switch (mark) {
        case '~': note.shake = true; return true;
        case '/': note.scoop = true; return true;
        case '^': note.grace = true; return true;
        case '\\': note.fall = true; return true;
        // Gains multiply, so a repeated mark acts again: two accents give 1.96.
        case '!': note.gain *= kAccentGain; return true;
        case '?': note.gain *= kSoftGain; return true;
        default: return false;
    }
}

}  // namespace

void Staff::Read(const SourceLine& line) {
    for (const std::string_view bar : Split(line.text, '|')) {
        const auto steps = Split(bar, ' ');
        // Text without steps, as around the outer bar signs, is skipped. Without a set bar length
        // any number of steps will do.
        if (!steps.empty() && m_Metre.stepsPerBar > 0 && std::ssize(steps) != m_Metre.stepsPerBar) {
            throw BuildError(line.place, "the bar |{}| has {} steps, not {}", bar, steps.size(), m_Metre.stepsPerBar);
        }
        for (const std::string_view step : steps) ReadStep(line.place, step);
    }
}

void Staff::ReadStep(std::string_view place, std::string_view step) {
    const auto shares = Split(step, ',');
    const double length = m_Metre.stepLength / static_cast<double>(shares.size());
    // Computed from the step count instead of summed up, so rounding errors do not pile up over a
    // long part.
    double start = m_Metre.stepLength * m_Steps++;
    for (const std::string_view share : shares) {
        // A dash leaves the index alone, so the notes begun last grow longer. A dot moves it past
        // the end, so nothing grows and later dashes prolong only silence.
        if (share != "-") m_FirstHeld = m_Notes.size();
        if (share != "-" && share != ".") {
            for (const std::string_view word : Split(share, '+')) {
                m_Notes.emplace_back(ReadNote(place, word)).start = start;
            }
        }
        // New notes begin with length 0 and get their first share here too. With steps of 0.125
        // seconds, "A4 - ." makes one note of 0.25.
        for (Note& note : std::span(m_Notes).subspan(m_FirstHeld)) note.length += length;
        start += length;
    }
}

Note Staff::ReadNote(std::string_view place, std::string_view word) const {
    // Marks are stripped from the end until a character is not one; the first character always
    // stays, so the word cannot become empty.
    Note note;
    while (word.size() > 1 && ApplyMark(note, word.back())) word.remove_suffix(1);
    const auto pitch = SemitonesAboveA4(word);
    if (pitch && m_Instrument.empty()) throw BuildError(place, "the part names no instrument to play {} on", word);
    note.instrument = pitch ? m_Instrument : std::string(word);
    // hz starts at 440, so 12 semitones up gives 880. A word that names an instrument plays at
    // 440, moved only by the part's shift.
    note.hz *= std::exp2((static_cast<float>(pitch.value_or(0)) + m_Shift) / 12);
    return note;
}

}  // namespace corvallen::content
