#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "content/files.h"

// A sound as its recipe describes it; content/sounds/README.md explains the notation and each setting. Times are in
// seconds, intervals in semitones and levels in decibels.
namespace corvallen::content {

/// One ingredient of an instrument: a bank of sine partials or filtered noise, under one envelope.
struct Layer {
    enum class Source { Tone, Hiss, Rumble };

    Source source = Source::Tone;
    float gain = 1;

    /// 0 follows the note.
    float hz = 0;
    float shift = 0;
    float sweep = 0;
    float glide = 0.1f;
    float vibrato = 0;
    float rate = 5.2f;
    float wander = 0;

    float delay = 0;
    float attack = 0.002f;
    /// 0 holds the layer for as long as its note.
    float decay = 0;
    float release = 0.08f;
    float tremolo = 0;
    float drive = 0;

    std::vector<float> partials{1};
    /// Empty for the harmonic series.
    std::vector<float> ratios;
    float damping = 0;
    float bloom = 0;

    float q = 0.8f;
    float crackle = 0;
};

using Instrument = std::vector<Layer>;

struct Note {
    std::string instrument;
    double start = 0;
    double length = 0;
    float hz = 440;
    float gain = 1;
    bool shake = false;
    bool scoop = false;
    bool grace = false;
    bool fall = false;
};

/// One player's line.
struct Part {
    float level = 0;
    std::vector<Note> notes;
};

struct Recipe {
    std::map<std::string, Instrument> instruments;
    std::vector<Part> parts;
    /// 0 for a sound that plays once.
    double loopLength = 0;
    float level = -19;
    float reverb = 0;
    float room = 1;
};

/// Reads the files as one recipe, so that the earlier ones can lend instruments to the later.
Recipe ReadRecipe(std::span<const Path> files);

}  // namespace corvallen::content
