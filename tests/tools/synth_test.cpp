/*
 * Checks the path from recipe text to notes to samples. The SynthTest cases write a small recipe
 * through Read, then look at the parsed notes, the rendered sound or the error. The last test
 * renders the game's own recipes and holds them to common limits for level, peak and clicks. Peak
 * and SeamRoughness turn a waveform into one figure to compare.
 */
#include "content/synth/render.h"
#include "tools/scratch_folder.h"

namespace corvallen::content {
namespace {

float Peak(std::span<const float> sound) {
    // With a projection, max returns the sample itself, sign included, so the outer abs is needed.
    // The span must not be empty.
    return std::abs(std::ranges::max(sound, {}, [](float sample) { return std::abs(sample); }));
}

float Decibels(float gain) {
    return 20 * std::log10(gain);
}

/// The sharpest bend in the waveform where a loop's end meets its start, against the sharpest just before and after.
float SeamRoughness(const Samples& loop) {
    // Adding the size before the remainder wraps negative positions to the loop's end: -1 is the
    // last sample. The loop must have at least 201 samples, as i - 1 goes down to -201.
    const auto at = [&](long i) { return loop[(i + std::ssize(loop)) % std::ssize(loop)]; };
    float seam = 0, around = 0;
    for (long i = -200; i < 200; ++i) {
        // Each bend spans three neighbours. Only those centred on -1 and 0 use samples from both
        // sides of the seam; the rest measure how rough the sound is anyway.
        float& sharpest = i == -1 || i == 0 ? seam : around;
        sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    }
    return seam / around;
}

class SynthTest : public ScratchFolderTest {
protected:
    Recipe Read(std::string_view text) const {
        // The kit comes before the recipe, so each test can use the instruments sine and drum
        // without defining them.
        return ReadRecipe(std::vector{Write("kit", "instrument sine\ntone\ninstrument drum\ntone hz=90 decay=.2"),
                                      Write("a.sound", text)});
    }
};

TEST_F(SynthTest, BarsBecomeNotesAndAShortPartFillsTheLoop) {
    // Two steps to a beat at 60 bpm make a step 0.5 s and the bar 2 s. The comma halves the second
    // step: A3 is held to 0.75, then the drum plays for 0.25. The shift of 12 doubles the pitches,
    // and the single bar sounds again at 2 s to fill the loop of two.
    const Recipe recipe = Read("time bpm=60 beat=2 bar=4 loop=2\npart sine shift=12\n| A3+C#4~ -,drum? . - |");
    std::vector<std::string> notes;
    for (const Note& n : recipe.parts.at(0).notes) {
        notes.push_back(
            fmt::format("{} {}+{} {:.0f}Hz x{}{}", n.instrument, n.start, n.length, n.hz, n.gain, n.shake ? "~" : ""));
    }
    EXPECT_THAT(notes,
                testing::ElementsAre("sine 0+0.75 440Hz x1", "sine 0+0.75 554Hz x1~", "drum 0.75+0.25 880Hz x0.5",
                                     "sine 2+0.75 440Hz x1", "sine 2+0.75 554Hz x1~", "drum 2.75+0.25 880Hz x0.5"));
    EXPECT_EQ(Render(recipe).size(), 4u * kSampleRate);
}

TEST_F(SynthTest, ANoteSoundsAtItsPitchAndLevel) {
    const Samples sound = Render(Read("mix level=-20\ntime bpm=30\npart sine\n| A6 |"));
    // A second from the middle keeps the note's attack and the first half second out of the count,
    // and makes cycles equal hertz.
    const auto second = std::span(sound).subspan(kSampleRate / 2, kSampleRate);
    int cycles = 0;
    // One cycle is one upward crossing of zero. The window's edges can cut one off, hence the
    // tolerance of 1.
    for (std::size_t i = 1; i < second.size(); ++i) cycles += second[i - 1] < 0 && second[i] >= 0;
    EXPECT_NEAR(cycles, 1760, 1);
    EXPECT_NEAR(Decibels(Peak(second) / std::sqrt(2.f)), -20, 0.3);
}

TEST_F(SynthTest, TheTailOfALoopRingsIntoItsStart) {
    // The only note is on the last step, so sound in the first samples can only have wrapped round
    // from the end.
    const Samples loop = Render(Read("mix reverb=.3\ntime bpm=240 bar=4 loop=1\npart sine\n| . . . C4 |"));
    EXPECT_GT(Peak(std::span(loop).first(500)), 0.1f);
    EXPECT_LT(SeamRoughness(loop), 1.5f);
}

TEST_F(SynthTest, FaultsNameTheFileAndTheLine) {
    // The number before the colon is a line of a.sound. Faults of a whole part, such as having no
    // notes, are reported at the part's own line rather than where they come to light.
    const std::pair<const char*, const char*> cases[] = {
        {"mix levle=-20", "1: unknown setting 'levle'"},
        {"mix level=loud", "1: level: 'loud' is not a number"},
        {"mix room=-1", "1: room cannot be negative"},
        {"tone hz=100", "1: a layer outside an instrument"},
        {"instrument drum", "1: an instrument needs a name of its own"},
        {"instrument a\ntone ratios=1,2", "2: 2 ratios for 1 partials"},
        {"| A4 |", "1: bars outside a part"},
        {"part sine\n| H4 |", "2: 'H4' is neither a pitch nor an instrument"},
        {"part\n| A4 |", "2: the part names no instrument"},
        {"part sine\nmix", "1: the part has no notes"},
        {"time bpm=60 bar=2\npart sine\n| A4 - | A4 |", "3: the bar | A4 | has 1 steps, not 2"},
        {"time bpm=60 bar=1 loop=3\npart sine\n| A4 | - |", "2: the part's 2 steps do not divide the loop's 3"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Read(text); }, FailsWith(std::string("a.sound:") + message));
    }
}

TEST(GameSoundsTest, AreEvenInLevelUndistortedAndFreeOfClicks) {
    const Path folder = CORVALLEN_SOUND_RECIPES;
    int checked = 0;
    for (const Path& file : std::filesystem::directory_iterator(folder)) {
        if (file.extension() != ".sound") continue;
        SCOPED_TRACE(file.stem());
        ++checked;
        const Recipe recipe = ReadRecipe(std::vector{folder / "instruments.kit", file});
        const Samples sound = Render(recipe);

        EXPECT_NEAR(Decibels(Loudness(sound, 0.1)), -22, 5.5);
        EXPECT_LT(Peak(sound), 0.98f * kCeiling) << "pressed flat against the limiter";
        if (recipe.loopLength > 0) {
            EXPECT_LT(SeamRoughness(sound), 1.5f);
        } else {
            // A sound that does not loop must begin and end close to zero, or it would click.
            EXPECT_LT(std::abs(sound.front()) + std::abs(sound.back()), 0.005f);
            EXPECT_GT(Peak(std::span(sound).first(SampleCount(0.05))), 0.002f) << "starts late";
        }
    }
    // The count keeps the test from passing on an empty folder, and has to change whenever a
    // recipe is added or removed.
    EXPECT_EQ(checked, 46);
}

}  // namespace
}  // namespace corvallen::content
