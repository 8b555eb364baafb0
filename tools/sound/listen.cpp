// Records a scripted run through SDL's disk audio driver and tells how far each sound stands over the music, and
// whether the mix reaches full scale. The game is played at the pace of the recording, so that what is heard lines up
// with what was played, and two recordings of one script differ only by what was changed in between.
//
//     corvallen-listen SCRIPT FOLDER    writes FOLDER/mix.raw (44,100 Hz, stereo, 16 bits) and FOLDER/onsets.txt
//     corvallen-listen FOLDER           measures that recording again
#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "drive/driver.h"
#include "drive/script.h"
#include "engine/audio/audio.h"
#include "engine/storage/temp_dir.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/game_audio_object.h"
#include "foundation/constant.h"
#include "foundation/managers.h"
#include "sound/levels.h"

using namespace corvallen;
using namespace corvallen::levels;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kBytesPerFrame = kSpeakers * 2;
/// The first part of a sound that is measured; the loudest tenth of a second lies in it.
constexpr double kWindow = 0.5;
/// The file and the device lag what was played by a buffer or two.
constexpr double kLead = 0.05;
constexpr double kAloneGap = 0.3;
/// Ticks of the warning follow each other closer than this; the first of a run is the crossing.
constexpr double kTickGap = 1.5;
constexpr std::string_view kWarning = "FX_Return_Warning";
constexpr std::string_view kBattleStart = "battle";

/// Notes each sound as it starts, and holds the battle to the pace at which the device writes the recording.
class Ears {
public:
    explicit Ears(std::filesystem::path recording) : m_Recording(std::move(recording)) {}

    void AfterFrame() {
        // A new start of the game opens the device again, which starts the recording afresh.
        if (Managers::Audio() != m_Audio) {
            m_Audio = Managers::Audio();
            m_Heard.clear();
            m_Onsets.clear();
            m_PaceFrom = FramesWritten();
            m_PacedFrames = 0;
            m_BattleStart = 0;
        }
        Pace();
        if (m_Audio) Listen(*m_Audio);
    }

    const std::vector<Onset>& Onsets() const { return m_Onsets; }
    double BattleStart() const { return m_BattleStart; }

private:
    struct Heard {
        const AudioClip* clip = nullptr;
        float position = 0;
        bool playing = false;
    };

    std::int64_t FramesWritten() const {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(m_Recording, error);
        return error ? 0 : static_cast<std::int64_t>(bytes) / kBytesPerFrame;
    }
    double Now() const { return static_cast<double>(FramesWritten()) / kSampleRate; }

    void Pace() {
        if (m_BattleStart == 0 && Scenes::CurrentName() == Constant::SCENE_GameMain) m_BattleStart = Now();
        const std::int64_t due = m_PaceFrom + ++m_PacedFrames * kSampleRate / kFramesPerSecond;
        while (FramesWritten() < due) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void Listen(const AudioManager& audio) {
        for (const GameAudioObject* voice : audio.Voices()) Hear(voice->Source());
    }

    void Hear(const AudioSource& source) {
        Heard& last = m_Heard[&source];
        const Heard now{source.Clip(), source.PlayPosition(), source.IsPlaying()};
        constexpr float kWrapped = 0.05f;
        const bool started = !last.playing || now.clip != last.clip || now.position + kWrapped < last.position;
        if (now.playing && now.clip && started) m_Onsets.push_back({Now(), now.clip->name, now.clip->length});
        last = now;
    }

    std::filesystem::path m_Recording;
    std::int64_t m_PaceFrom = 0;
    std::int64_t m_PacedFrames = 0;
    double m_BattleStart = 0;
    const AudioManager* m_Audio = nullptr;
    std::map<const AudioSource*, Heard> m_Heard;
    std::vector<Onset> m_Onsets;
};

void WriteOnsets(const std::filesystem::path& file, double battleStart, const std::vector<Onset>& onsets) {
    std::ofstream out(file);
    out << fmt::format("{:.3f} {} 0\n", battleStart, kBattleStart);
    for (const Onset& onset : onsets)
        out << fmt::format("{:.3f} {} {:.3f}\n", onset.seconds, onset.sound, onset.length);
}

std::vector<Onset> ReadOnsets(const std::filesystem::path& file, double& battleStart) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<Onset> onsets;
    for (Onset onset; in >> onset.seconds >> onset.sound >> onset.length;) {
        if (onset.sound == kBattleStart) {
            battleStart = onset.seconds;
        } else {
            onsets.push_back(onset);
        }
    }
    return onsets;
}

std::vector<std::int16_t> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<std::int16_t> samples(std::filesystem::file_size(file) / sizeof(std::int16_t));
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    return samples;
}

/// The warning's first stroke after a quiet spell is the crossing, the others its ticks.
std::string KindOf(const std::vector<Onset>& onsets, std::size_t index) {
    const Onset& onset = onsets[index];
    if (onset.sound != kWarning) return onset.sound;
    for (std::size_t before = index; before-- > 0;) {
        if (onsets[before].sound != kWarning) continue;
        return onset.seconds - onsets[before].seconds < kTickGap ? "FX_Return_Warning (tick)"
                                                                 : "FX_Return_Warning (crossing)";
    }
    return "FX_Return_Warning (crossing)";
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

int Measure(const std::filesystem::path& folder) {
    double battleStart = 0;
    const std::vector<Onset> onsets = ReadOnsets(folder / "onsets.txt", battleStart);
    const std::vector<std::int16_t> samples = ReadSamples(folder / "mix.raw");
    const std::vector<double> blocks = BlockLevels(samples);
    const FullScale full = CountFullScale(samples);
    const double music = MusicLevel(blocks, onsets, battleStart);

    fmt::print("{:.1f} s recorded, the battle from {:.1f} s\n", blocks.size() * kBlockSeconds, battleStart);
    fmt::print("loudest sample: {:.2f} dBFS; at full scale: {} samples in {} blocks, at most {} in a row\n",
               full.loudest, full.samples, full.blocks, full.longestRun);
    fmt::print("music alone: {:.1f} dBFS\n\n", music);
    fmt::print("{:36} {:>5} {:>5} {:>8} {:>8} {:>8}\n", "dB over the music", "count", "alone", "median", "lowest",
               "alone");

    std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> margins;
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        if (onsets[i].seconds < battleStart) continue;
        const double window = std::min(kWindow, onsets[i].length);
        const double margin = PeakNear(blocks, onsets[i].seconds - kLead, window + kLead) - music;
        auto& [all, alone] = margins[KindOf(onsets, i)];
        all.push_back(margin);
        if (IsAlone(onsets, i, kAloneGap)) alone.push_back(margin);
    }
    for (const auto& [sound, values] : margins) {
        const auto& [all, alone] = values;
        fmt::print("{:36} {:5} {:5} {:8.1f} {:8.1f} {:>8}\n", sound, all.size(), alone.size(), Median(all),
                   std::ranges::min(all), alone.empty() ? "-" : fmt::format("{:.1f}", Median(alone)));
    }
    return EXIT_SUCCESS;
}

int Record(const std::filesystem::path& script, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path recording = std::filesystem::absolute(folder / "mix.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);

    const TempDir profile;
    Ears ears(recording);
    DriverOptions options{.game = {.dataDir = profile.Path()}, .openSoundDevice = true};
    options.afterFrame = [&ears] { ears.AfterFrame(); };
    {
        Driver driver(std::move(options));
        RunScript(driver, script);
    }
    WriteOnsets(folder / "onsets.txt", ears.BattleStart(), ears.Onsets());
    return Measure(folder);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc == 2) return Measure(argv[1]);
    if (argc == 3) return Record(argv[1], argv[2]);
    fmt::print(stderr, "usage: corvallen-listen [SCRIPT] FOLDER\n");
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "corvallen-listen: {}\n", error.what());
    return EXIT_FAILURE;
}
