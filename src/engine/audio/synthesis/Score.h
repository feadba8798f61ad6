#pragma once

#include <string>
#include <vector>

namespace Engine {

template<class T>
class TypeBuilder;

/// What one player plays. A part that is shorter than its score repeats.
struct ScorePart {
    int instrument = 0;      ///< A General MIDI program, counted from 0.
    bool percussion = false; ///< Notes then pick drums from the General MIDI kit.
    float volume = 0.8f;
    float pan = 0.0f;   ///< From -1, left, to 1.
    float ring = 1.0f;  ///< How long a note is held, as a share of its written length.
    float strum = 0.0f; ///< Seconds between the notes of a chord.
    int transpose = 0;  ///< In semitones.
    std::string notes;  ///< See ParseNotation.

    static void Describe(TypeBuilder<ScorePart>& type);
};

/// A short piece of music.
struct Score {
    static constexpr int mostParts = 16;
    static constexpr double ringOutSeconds = 2.5; ///< Allowed after the last beat.

    float tempo = 90.0f; ///< Beats a minute.
    int beatsPerBar = 4;
    float reverb = 0.35f;
    float looseness = 0.008f; ///< Notes come up to this many seconds late, as a player's would.
    std::vector<ScorePart> parts;

    /// Of the longest part. Throws std::invalid_argument, naming the part, when one cannot be read.
    double Seconds() const;

    static void Describe(TypeBuilder<Score>& type);
};

} // namespace Engine
