/*
 * Turns a line of text into a Phrase of timed notes. Words are read in order, and the loudness and
 * length last given carry over to the words that follow. A word that makes no sense, or a bar line
 * at the wrong beat, throws with the number of the bar.
 */
#include "engine/audio/synthesis/Notation.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

constexpr double longestNote = 256.0;

// Takes a number or a fraction, so "3/4" gives 0.75. Zero, negative and overlong results count as
// no length.
std::optional<double> ParseLength(std::string_view text) {
    const std::size_t slash = text.find('/');
    const auto numerator = ParseReal(text.substr(0, slash));
    const auto denominator = slash == text.npos ? 1.0 : ParseReal(text.substr(slash + 1));
    if (!numerator || !denominator || *denominator == 0.0)
        return std::nullopt;

    const double length = *numerator / *denominator;
    return length > 0.0 && length <= longestNote ? std::optional(length) : std::nullopt;
}

std::optional<int> ParseKey(std::string_view name) {
    // A letter's place here is its semitone above C, with dots for the black keys. "F#3" gives 12
    // * 4 + 5 + 1 = 54, and "Cb4" gives 60 - 1 = 59.
    constexpr std::string_view semitones = "C.D.EF.G.A.B";
    if (name.size() < 2 || name.front() == '.' || name.back() < '0' || name.back() > '8')
        return std::nullopt;

    const std::size_t semitone = semitones.find(name.front());
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (semitone == semitones.npos || !(accidental.empty() || accidental == "#" || accidental == "b"))
        return std::nullopt;

    const int octave = name.back() - '0';
    return 12 * (octave + 1) + static_cast<int>(semitone) + (accidental == "#") - (accidental == "b");
}

std::optional<int> ParseDynamic(std::string_view word) {
    constexpr std::pair<std::string_view, int> dynamics[] = {
        {"pp", 38}, {"p", 52}, {"mp", 66}, {"mf", 80}, {"f", 96}, {"ff", 112},
    };
    for (const auto& [name, velocity] : dynamics) {
        if (name == word)
            return velocity;
    }
    return std::nullopt;
}

class NotationReader {
public:
    explicit NotationReader(int beatsPerBar) : beatsPerBar(beatsPerBar) {}

    void Read(std::string_view word) {
        if (word == "|")
            EndBar();
        else if (const auto dynamic = ParseDynamic(word))
            velocity = *dynamic;
        else
            ReadTimed(word);
    }

    Phrase phrase;

private:
    void EndBar() {
        // Beats run on from the start of the phrase, so the full bars before are taken off: at 12
        // beats, bar 3 of four-beat bars holds 12 - 2 * 4 = 4. The tolerance lets through the
        // rounding of lengths such as 1/3.
        const double beatsInBar = phrase.beats - (bar - 1) * beatsPerBar;
        if (std::abs(beatsInBar - beatsPerBar) > 1e-3)
            Fail(fmt::format("it has {:g} beats instead of {}", beatsInBar, beatsPerBar));
        ++bar;
    }

    void ReadTimed(std::string_view word) {
        const std::size_t colon = word.find(':');
        if (colon != word.npos) {
            const auto given = ParseLength(word.substr(colon + 1));
            if (!given)
                Fail(fmt::format("'{}' has no length in beats after its colon", word));
            length = *given;
        }

        const std::string_view sound = word.substr(0, colon);
        if (sound == "-") {
            // Lengthens the whole last chord rather than striking it again: "C4:1 -:2" is one note
            // of 3 beats. After a rest no note is held, so only time passes.
            for (std::size_t i = firstHeldNote; i < phrase.notes.size(); ++i)
                phrase.notes[i].length += length;
        } else {
            firstHeldNote = phrase.notes.size();
            if (sound != "r")
                ReadChord(sound);
        }
        phrase.beats += length;
    }

    // Notes joined by "+" share start, length and velocity; place counts them from 0 in written
    // order.
    void ReadChord(std::string_view chord) {
        for (int place = 0;; ++place) {
            const std::size_t plus = chord.find('+');
            const auto key = ParseKey(chord.substr(0, plus));
            if (!key)
                Fail(fmt::format("'{}' is not a note", chord.substr(0, plus)));
            phrase.notes.push_back({phrase.beats, length, *key, velocity, place});

            if (plus == chord.npos)
                return;
            chord.remove_prefix(plus + 1);
        }
    }

    [[noreturn]] void Fail(std::string_view cause) const {
        throw std::invalid_argument(fmt::format("bar {}: {}", bar, cause));
    }

    int beatsPerBar;
    int bar = 1;
    int velocity = 80;
    double length = 1.0;
    std::size_t firstHeldNote = 0;
};

} // namespace

Phrase ParseNotation(std::string_view text, int beatsPerBar) {
    NotationReader reader(beatsPerBar);
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;)
        reader.Read(word);
    // A member of a local is not moved from by itself, so without the move the notes would be
    // copied.
    return std::move(reader.phrase);
}

} // namespace Engine
