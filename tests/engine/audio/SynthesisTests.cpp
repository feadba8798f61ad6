/*
 * Checks the path from text to sound: notation is parsed into timed notes, and recipes and scores
 * are rendered to samples. The sound tests measure pitch, peak, step size or loudness in a time
 * window and compare the result with bounds, not with stored recordings. Only the score test looks
 * up a sound font.
 */
#include "engine/audio/synthesis/Notation.h"
#include "engine/audio/synthesis/ScoreRenderer.h"
#include "engine/audio/synthesis/SoundRecipe.h"
#include "engine/base/Math.h"
#include "support/Listening.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace Listening;

// A length carries on until another is given: the rest after F#4:1/2 also takes half a beat, so
// bar 1 adds up to 1 + 0.5 + 0.5 + 1 = 3. The tie that opens bar 2 adds its 2 beats to both notes
// of the chord before it, which makes them 3 long from beat 2, and B3 starts at beat 5.
TEST(Notation, ReadsNotesChordsRestsAndTies) {
    const Phrase phrase = ParseNotation("C4 p F#4:1/2 r Bb2+D3:1 | -:2 f B3:1 |", 3);

    EXPECT_EQ(phrase.beats, 6.0);
    EXPECT_THAT(phrase.notes,
                testing::ElementsAre(Note{0, 1, 60, 80, 0}, Note{1, 0.5, 66, 52, 0}, Note{2, 3, 46, 52, 0},
                                     Note{2, 3, 50, 52, 1}, Note{5, 1, 59, 96, 0}));
}

TEST(Notation, NamesTheBarAndTheMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"C4 D4 | E4 |", "bar 2: it has 1 beats instead of 2"},
        {"C4 H4", "bar 1: 'H4' is not a note"},
        {"C4+", "bar 1: '' is not a note"},
        {"C4:1/0", "bar 1: 'C4:1/0' has no length in beats after its colon"},
        {"C4:nan", "bar 1: 'C4:nan' has no length in beats after its colon"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { ParseNotation(text, 2); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(message)));
}

TEST(Synthesis, EveryWaveIsInTuneAndEndsInSilence) {
    for (const Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        SCOPED_TRACE(static_cast<int>(wave));
        const SoundRecipe recipe{.tones = {{.wave = wave, .frequency = 300, .hold = 0.8f}}, .peak = 0.7f};
        const Samples samples = recipe.Render(0, {}).value();

        EXPECT_NEAR(Frequency(samples), 300.0f, 3.0f);
        EXPECT_FLOAT_EQ(samples.Peak(), 0.7f);
        EXPECT_EQ(samples.values.front(), 0.0f);
        EXPECT_EQ(samples.values.back(), 0.0f);
    }
}

TEST(Synthesis, FiltersShapeNoise) {
    const auto brightness = [](ToneFilter filter) {
        const Tone noise{
            .wave = Waveform::Noise, .filter = filter, .cutoff = 1000, .resonance = 8, .hold = 1};
        return Frequency(SoundRecipe{.tones = {noise}}.Render(0, {}).value());
    };
    EXPECT_NEAR(brightness(ToneFilter::LowPass), 1000.0f, 100.0f);
    EXPECT_NEAR(brightness(ToneFilter::BandPass), 1200.0f, 300.0f);
    EXPECT_GT(brightness(ToneFilter::HighPass), 5000.0f);
}

TEST(Synthesis, ALoopHasNoSeam) {
    // Neither fits the loop: the first by its frequency, the second by ringing on past the end.
    const SoundRecipe recipe{
        .tones = {{.frequency = 100.3f, .steady = true},
                  {.frequency = 77, .delay = 0.9f, .attack = 0.05f, .decay = 0.5f}},
        .loop = true,
        .length = 1.0f,
    };
    Samples twice = recipe.Render(0, {}).value();
    Append(twice, Samples(twice));

    ASSERT_EQ(twice.FrameCount(), 2u * sampleRate);
    // One second holds 100.3 cycles of the first tone, so an unaltered wave would jump at the
    // join. A sine of amplitude 0.5 at 101 Hz changes by at most this much between frames.
    EXPECT_LT(LargestStep(twice), 0.5f * 2 * pi * 101 / sampleRate);
}

TEST(Synthesis, AScorePlaysItsNotesInTimeAndRepeatsShortParts) {
    const ScorePart ocarina{.instrument = 79, .ring = 0.9f, .notes = "A5 r"};
    // At tempo 60 a beat lasts a second. The 4-beat rest sets the length, so the 2-beat ocarina
    // part plays twice, with A5 at 0 and 2 seconds, and the score is over at 4.
    const Score score{.tempo = 60, .reverb = 0, .parts = {ocarina, {.notes = "r:4"}}};
    const Samples samples = RenderScore(score, FindSoundFont()).value();

    const float loudness = Loudness(Excerpt(samples, 0.2, 0.8));
    EXPECT_NEAR(Frequency(Excerpt(samples, 0.2, 0.8)), 880.0f, 12.0f);
    EXPECT_LT(Loudness(Excerpt(samples, 1.6, 1.95)), loudness / 30);
    EXPECT_GT(Loudness(Excerpt(samples, 2.2, 2.8)), loudness / 2);
    EXPECT_LT(Loudness(Excerpt(samples, 4.2, 4.8)), loudness / 30);
}

} // namespace
} // namespace Engine
