/*
 * Reads recipe files line by line into one Recipe. A line that begins with a bar sign goes to the
 * staff of the open part, and any other line is a statement, which first closes that part. Closing
 * copies the notes into the recipe, repeated as often as the loop needs. Instruments, metre and
 * loop carry over from file to file, but the instrument that receives layers does not.
 */
#include "content/synth/recipe.h"

#include <optional>

#include "content/synth/staff.h"
#include "content/synth/words.h"

namespace corvallen::content {
namespace {

// Maps each setting that is a single number to its member, so a new one needs only a row here. The
// lists, partials and ratios, are taken separately in ReadLayer.
constexpr std::pair<std::string_view, float Layer::*> kLayerSettings[] = {
    {"gain", &Layer::gain},       {"hz", &Layer::hz},         {"shift", &Layer::shift},
    {"sweep", &Layer::sweep},     {"glide", &Layer::glide},   {"vibrato", &Layer::vibrato},
    {"rate", &Layer::rate},       {"wander", &Layer::wander}, {"delay", &Layer::delay},
    {"attack", &Layer::attack},   {"decay", &Layer::decay},   {"release", &Layer::release},
    {"tremolo", &Layer::tremolo}, {"drive", &Layer::drive},   {"damping", &Layer::damping},
    {"bloom", &Layer::bloom},     {"q", &Layer::q},           {"crackle", &Layer::crackle},
};

class RecipeReader {
public:
    void Read(const Path& file) {
        for (const SourceLine& line : ReadLines(file)) {
            const auto words = Split(line.text, ' ');
            if (words.front() == "|") {
                ReadBars(line);
                continue;
            }
            // Must run before m_Place changes: an error in the finished part is then reported at
            // its own part statement, not at the line that happens to follow it.
            EndPart();
            m_Place = line.place;
            Settings settings(line.place, words);
            ReadStatement(words.front(), settings);
            settings.Finish();
        }
        // No statement follows the last part of a file, so it is closed here. Clearing the
        // instrument keeps a layer at the top of the next file from joining this file's last
        // instrument.
        EndPart();
        m_Instrument = nullptr;
    }

    Recipe Finish() { return std::move(m_Recipe); }

private:
    void ReadStatement(std::string_view keyword, Settings& settings) {
        if (keyword == "mix") return ReadMix(settings);
        if (keyword == "time") return ReadTime(settings);
        if (keyword == "instrument") return BeginInstrument(settings);
        if (keyword == "tone") return ReadLayer(Layer::Source::Tone, settings);
        if (keyword == "hiss") return ReadLayer(Layer::Source::Hiss, settings);
        if (keyword == "rumble") return ReadLayer(Layer::Source::Rumble, settings);
        if (keyword == "part") return BeginPart(settings);
        throw BuildError(m_Place, "unknown statement '{}'", keyword);
    }

    void ReadMix(Settings& settings) {
        settings.Take("level", m_Recipe.level);
        settings.Take("reverb", m_Recipe.reverb);
        settings.Take("room", m_Recipe.room);
    }

    void ReadTime(Settings& settings) {
        float bpm = 0, beat = 1, bar = 0, loop = 0;
        settings.Take("bpm", bpm);
        settings.Take("beat", beat);
        settings.Take("bar", bar);
        settings.Take("loop", loop);
        // Parts already read were timed and repeated with the earlier metre and loop, so a change
        // now would leave them out of step.
        if (!m_Recipe.parts.empty()) throw BuildError(m_Place, "time must come before the parts");
        if (bpm * beat == 0 || (loop > 0 && bar == 0)) throw BuildError(m_Place, "time needs bpm, and bar for a loop");
        // With bpm 120 and beat 4 a step lasts 60 / 480 = 0.125 seconds. A bar of 16 and a loop of
        // 8 then give 128 steps, or 16 seconds.
        m_Metre = {.stepLength = 60.0 / (bpm * beat), .stepsPerBar = static_cast<int>(bar)};
        m_LoopSteps = static_cast<int>(loop) * m_Metre.stepsPerBar;
        m_Recipe.loopLength = m_LoopSteps * m_Metre.stepLength;
    }

    void BeginInstrument(Settings& settings) {
        // An existing entry is left untouched and reported as not new, so a name used twice throws
        // even across files.
        const auto [entry, isNew] = m_Recipe.instruments.try_emplace(settings.TakeName());
        if (!isNew || entry->first.empty()) throw BuildError(m_Place, "an instrument needs a name of its own");
        // Map entries stay where they are when others are added, so the pointer remains valid
        // while reading goes on.
        m_Instrument = &entry->second;
    }

    void ReadLayer(Layer::Source source, Settings& settings) {
        if (!m_Instrument) throw BuildError(m_Place, "a layer outside an instrument");
        Layer& layer = m_Instrument->emplace_back(Layer{.source = source});
        for (const auto& [key, member] : kLayerSettings) settings.Take(key, layer.*member);
        settings.Take("partials", layer.partials);
        settings.Take("ratios", layer.ratios);
        if (!layer.ratios.empty() && layer.ratios.size() != layer.partials.size()) {
            throw BuildError(m_Place, "{} ratios for {} partials", layer.ratios.size(), layer.partials.size());
        }
        if (layer.attack == 0 || layer.release == 0 || layer.glide == 0 || layer.q == 0) {
            throw BuildError(m_Place, "attack, release, glide and q cannot be 0");
        }
    }

    void BeginPart(Settings& settings) {
        float shift = 0;
        settings.Take("shift", shift);
        // The part joins the recipe at once, still without notes. EndPart later fills
        // parts.back(), which is the right one because only one part is open at a time.
        settings.Take("level", m_Recipe.parts.emplace_back().level);
        m_Staff.emplace(settings.TakeName(), shift, m_Metre);
    }

    void ReadBars(const SourceLine& line) {
        if (!m_Staff) throw BuildError(line.place, "bars outside a part");
        m_Staff->Read(line);
        // The staff takes any word that is not a pitch for an instrument name, so typing errors
        // surface here. Checking after each line gives the error that line's place, and means an
        // instrument must be defined above the bars that use it.
        for (const Note& note : m_Staff->Notes()) {
            if (!m_Recipe.instruments.contains(note.instrument)) {
                throw BuildError(line.place, "'{}' is neither a pitch nor an instrument", note.instrument);
            }
        }
    }

    /// A part shorter than the loop repeats to fill it.
    void EndPart() {
        if (!m_Staff) return;
        // A part with notes has at least one step, so this check also keeps the remainder below
        // from dividing by 0.
        if (m_Staff->Notes().empty()) throw BuildError(m_Place, "the part has no notes");
        const int steps = m_Staff->Steps();
        // Without a loop the remainder is 0 and any length passes. With one, a part longer than
        // the loop fails too: 128 % 256 is 128.
        if (m_LoopSteps % steps != 0) {
            throw BuildError(m_Place, "the part's {} steps do not divide the loop's {}", steps, m_LoopSteps);
        }
        // A part of 32 steps in a loop of 128 is copied at steps 0, 32, 64 and 96. Without a loop
        // the maximum is the part's own length, which gives a single copy.
        for (int first = 0; first < std::max(m_LoopSteps, steps); first += steps) {
            for (const Note& note : m_Staff->Notes()) {
                m_Recipe.parts.back().notes.emplace_back(note).start += first * m_Metre.stepLength;
            }
        }
        m_Staff.reset();
    }

    Recipe m_Recipe;
    /// Of the latest statement.
    std::string m_Place;
    Metre m_Metre;
    // 0 means that the sound does not loop.
    int m_LoopSteps = 0;
    // Points into m_Recipe.instruments, and is null until a file begins an instrument.
    Instrument* m_Instrument = nullptr;
    // Holds a value only while a part is open.
    std::optional<Staff> m_Staff;
};

}  // namespace

Recipe ReadRecipe(std::span<const Path> files) {
    RecipeReader reader;
    for (const Path& file : files) reader.Read(file);
    Recipe recipe = reader.Finish();
    // One part among all the files is enough. There must be at least one file, since the last one
    // names the error.
    if (recipe.parts.empty()) throw BuildError(files.back().string(), "has no part");
    return recipe;
}

}  // namespace corvallen::content
