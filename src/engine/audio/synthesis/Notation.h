#pragma once

#include <string_view>
#include <vector>

namespace Engine {

struct Note {
    double beat = 0.0;
    double length = 0.0; ///< In beats.
    int key = 60;        ///< As in MIDI: 60 is middle C.
    int velocity = 80;
    int placeInChord = 0;

    bool operator==(const Note&) const = default;
};

struct Phrase {
    std::vector<Note> notes;
    double beats = 0.0;
};

/// Reads music written as words between blanks:
///
///     E4 F#4 Bb3   notes, with C4 as middle C
///     C3+E3+G3     a chord
///     r            a rest
///     -            holds the last note or chord on
///     E4:1.5 r:1/3 a length in beats, which lasts until another is given; 1 at first
///     pp p mp mf f ff   how loud the following notes are; mf at first
///     |            a bar line, which must fall on the end of a bar
///
/// Throws std::invalid_argument, naming the bar and the word, for anything else.
Phrase ParseNotation(std::string_view text, int beatsPerBar);

} // namespace Engine
