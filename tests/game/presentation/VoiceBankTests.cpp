/*
 * Plays sound events through the audio test support and measures what is heard, instead of
 * checking settings. Each event is awaited first, then started with its parameter already set and
 * recorded for a fixed time.
 */
#include "engine/scene/assets/Assets.h"
#include "support/AudioTest.h"

namespace Engine {

namespace {

using Voices = AudioTest;

TEST_F(Voices, EveryoneIsHeardAndALongLineLastsLonger) {
    const auto bank = Assets::Load<SoundBank>("audio/banks/Voices");

    for (const SoundEvent& voice : bank->events) {
        SCOPED_TRACE(voice.path);
        AwaitRendering(voice.path);
        const auto say = [&](float length) {
            const auto line = Audio().CreateInstance(voice.path);
            line->SetParameter("DialogueLength", length);
            line->Start();
            return Listen(2.0);
        };

        // The two lengths differ in when they fall silent: 5 must be quiet from 0.7 seconds on,
        // while 60 must still sound between 0.55 and 1.0.
        const Samples word = say(5);
        const Samples speech = say(60);
        EXPECT_GT(Listening::Loudness(Listening::Excerpt(word, 0.0, 0.3)), 0.01f);
        EXPECT_LT(Listening::Loudness(Listening::Excerpt(word, 0.7, 2.0)), 0.001f);
        EXPECT_GT(Listening::Loudness(Listening::Excerpt(speech, 0.55, 1.0)), 0.005f);
    }
}

/// Stone rings, wood knocks and grass rustles: each ground has its own pitch, and every one is heard.
TEST_F(Voices, EachGroundGivesAStepOfItsOwn) {
    AwaitRendering("steps/firm");

    std::vector<float> pitches;
    for (const float ground : {0.0f, 1.0f, 2.0f}) {
        SCOPED_TRACE(ground);
        const auto step = Audio().CreateInstance("steps/firm");
        step->SetParameter("FootstepMaterial", ground);
        step->Start();
        const Samples heard = Listening::Excerpt(Listen(0.3), 0.0, 0.12);

        EXPECT_GT(Listening::Loudness(heard), 0.005f);
        pitches.push_back(Listening::Frequency(heard));
    }
    // All three pairs are needed: pitches of 1000, 1600 and 1000 would pass the first two checks
    // and fail the last.
    EXPECT_GT(std::abs(pitches[0] - pitches[1]), 500.0f);
    EXPECT_GT(std::abs(pitches[1] - pitches[2]), 500.0f);
    EXPECT_GT(std::abs(pitches[0] - pitches[2]), 500.0f);
}

} // namespace

} // namespace Engine
