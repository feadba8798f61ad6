/*
 * Works out how long a score lasts and lists the fields of scores and parts with their limits. The
 * length comes from parsing each part's notation, so asking for it also checks that the whole
 * score can be read.
 */
#include "engine/audio/synthesis/Score.h"

#include "engine/audio/synthesis/Notation.h"
#include "engine/scene/data/TypeBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

double Score::Seconds() const {
    if (parts.size() > mostParts)
        throw std::invalid_argument(fmt::format("a score has at most {} parts", mostParts));

    // Only the longest part counts: parts of 4 and 12 beats make 12 beats, which at a tempo of 90
    // last 8 seconds.
    double beats = 0.0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        try {
            beats = std::max(beats, ParseNotation(parts[i].notes, beatsPerBar).beats);
        } catch (const std::invalid_argument& error) {
            // The parser knows the bar and the word but not the part, so the part's number,
            // counted from 1, is put in front of its message.
            throw std::invalid_argument(fmt::format("part {}, {}", i + 1, error.what()));
        }
    }
    return beats * 60.0 / tempo;
}

void ScorePart::Describe(TypeBuilder<ScorePart>& type) {
    type.Field("instrument", &ScorePart::instrument).Range(0, 127);
    type.Field("percussion", &ScorePart::percussion);
    type.Field("volume", &ScorePart::volume).Range(0.0f, 1.0f);
    type.Field("pan", &ScorePart::pan).Range(-1.0f, 1.0f);
    type.Field("ring", &ScorePart::ring).Range(0.05f, 8.0f);
    type.Field("strum", &ScorePart::strum).Range(0.0f, 0.5f);
    type.Field("transpose", &ScorePart::transpose).Range(-48, 48);
    type.Field("notes", &ScorePart::notes);
}

void Score::Describe(TypeBuilder<Score>& type) {
    type.Field("tempo", &Score::tempo).Range(20.0f, 400.0f);
    type.Field("beatsPerBar", &Score::beatsPerBar).Range(1, 32);
    type.Field("reverb", &Score::reverb).Range(0.0f, 1.0f);
    type.Field("looseness", &Score::looseness).Range(0.0f, 0.1f);
    type.Field("parts", &Score::parts);
}

} // namespace Engine
