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

        const Samples word = say(5);
        const Samples speech = say(60);
        EXPECT_GT(Listening::Loudness(Listening::Excerpt(word, 0.0, 0.3)), 0.01f);
        EXPECT_LT(Listening::Loudness(Listening::Excerpt(word, 0.7, 2.0)), 0.001f);
        EXPECT_GT(Listening::Loudness(Listening::Excerpt(speech, 0.55, 1.0)), 0.005f);
    }
}

} // namespace

} // namespace Engine
