/*
 * Checks how a line is typed out over time, from its text to its sound. The constructor loads the
 * config that the tests use, save the one about florins, which loads an asset. The table tests
 * pass GenerateTypewriting a time in seconds and need no frames. The runner tests step the clock
 * first and then call Update once, which has to account for all the time since the last call.
 */
#include "game/core/audio/PlayableAudio.h"
#include "game/widgets/typewriter/TypewriterRunner.h"
#include "support/UiTest.h"

namespace Marovane::UI {

namespace {

class Typewriter : public UiTest {
protected:
    Typewriter() {
        Types().Add<AliasParser>();
        Types().Add<CurrencyParser>();
        Types().Add<PauseParser>();
        Types().Add<RichTextParser>();
        Types().Add<SpeedParser>();
        Types().Add<TypewriterRunnerConfig>();

        // The id no-such-text finds nothing, so amounts are written with baseValue: 250 becomes
        // 250c. The % in the speed tag marks where the value goes, as in <speed=1>. Tags of the
        // parser with emitAfterDone off are dropped from the part not yet typed, where a colour of
        // their own would make it visible.
        config = LoadYaml<TypewriterRunnerConfig>(R"(!TypewriterRunnerConfig
typingSpeed: 0.1
parsers:
  - !PauseParser {}
  - !CurrencyParser {outputFormat: {id: no-such-text, baseValue: "{0}c"}}
  - !SpeedParser {openTag: "<speed=%>", hasCloseTag: true, closeTag: </speed>, emit: false}
  - !RichTextParser {openTag: <b>, hasCloseTag: true, closeTag: </b>}
  - !RichTextParser {hasCloseTag: true, emitAfterDone: false}
  - !AliasParser {openTag: "[Q]", emit: false, output: "*", invisOutput: _}
)");
    }

    Ref<TypewriterRunnerConfig> config;
};

// At 0.1 seconds a character, 0.25 seconds types two letters of Hello, as the third is due at 0.3.
// Time equal to the cost is not enough, so 0.1 shows nothing. Pauses add to the sum: a (0.1) and a
// pause (0.5) make b due at 0.7, which 0.65 misses and 0.75 reaches. At speed 1 the a alone takes
// a second, and b is due at 1.1. An alias costs nothing, so its * is out at 0.05.
TEST_F(Typewriter, TypesAsFarAsTheTimeAllows) {
    const struct {
        const char* name;
        const char* line;
        float seconds;
        const char* output; ///< With "{" and "}" for the transparent span.
        bool isDone;
    } cases[] = {
        {"plain", "Hello", 0.25f, "He{llo}", false},
        {"the time must be more than the cost", "Hello", 0.1f, "{Hello}", false},
        {"a pause holds", "a[pause=0.5/]bc", 0.65f, "a{bc}", false},
        {"a comma is a point, and case does not count", "a[PAUSE=0,5/]bc", 0.75f, "ab{c}", false},
        {"a pause at the end is free", "a[pause=9/]", 0.15f, "a{}", true},
        {"an amount is one step", "[$=250/]ab", 0.25f, "250ca{b}", false},
        {"a speed lasts to its close tag", "<speed=1>a</speed>bc", 1.15f, "ab{c}", false},
        {"an open tag is closed", "<b>ab", 0.15f, "<b>a{b}</b>", false},
        {"a colour cannot show the rest", "ab<color=red>c</color>", 0.15f, "a{bc}", false},
        {"an alias has two forms", "[Q]ab[Q]", 0.05f, "*{ab_}", false},
        {"broken markup is text", "[pause=/]<b", 5.0f, "[pause=/]<b{}", true},
        {"a character is never cut", "é😀", 0.25f, "é{😀}", false},
        {"nothing", "", 0.0f, "{}", true},
    };
    // In the case with the emoji, two steps of 0.1 would fit into 0.25, so the pair costs more
    // than two; what is not yet paid for stays hidden whole.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Typewriting result =
            GenerateTypewriting(c.line, config->parsers, config->typingSpeed, {c.seconds});
        EXPECT_EQ(result.output, ReplaceAll(ReplaceAll(c.output, "{", "<color=#00000000>"), "}", "</color>"));
        EXPECT_EQ(result.hasReachedEnd, c.isDone);
    }
}

// The singular goes by value and not by spelling: 1,0 takes it, while 0, 1.5 and 11 do not.
TEST_F(Typewriter, AnAmountOfOneFlorinIsNamedInTheSingular) {
    const auto spoken = Assets::Load<TypewriterRunnerConfig>("dialogue/Typewriter/Quiet");
    const struct {
        const char* line;
        const char* output;
    } cases[] = {
        {"Here's [$=1/].", "Here's 1 florin."},
        {"[$=1,0/] it is", "1 florin it is"},
        {"[$=0/]", "0 florins"},
        {"[$=2/]", "2 florins"},
        {"[$=11/]", "11 florins"},
        {"[$=1.5/]", "1.5 florins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Sixty seconds is far more than these lines need, so the transparent span at the end is
        // empty.
        const Typewriting result = GenerateTypewriting(c.line, spoken->parsers, spoken->typingSpeed, {60.0f});
        EXPECT_EQ(result.output, std::string(c.output) + "<color=#00000000></color>");
    }
}

TEST_F(Typewriter, APausedLineGoesOnFromWhereItWasAndItsLabelKeepsOneText) {
    ShowScreen("[{name: Line, template: ui/Body}]");
    auto& label = Get<Label>("Line");
    TypewriterRunner runner(config);
    const auto run = [&](double seconds) {
        StepSeconds(seconds);
        runner.Update();
        runner.Output(label);
        // The label holds the whole line, without its tags, even while only part of it is typed,
        // so progress cannot be read from its text.
        EXPECT_EQ(label.Text(), "0123456789");
    };

    // The line takes 1.1 seconds: ten digits at 0.1 each and a pause of 0.1. The 2.0 seconds spent
    // paused do not count, so 0.6 and 0.3 bring it to 0.9, short of the end.
    runner.SetText("01234[pause=0.1/]56789");
    run(0.6);
    runner.Pause();
    run(2.0);
    runner.Unpause();
    run(0.3);
    EXPECT_FALSE(runner.IsDone());

    // Setting the text that the runner already has does not start it over: 0.9 and 0.3 make 1.2,
    // past the 1.1 needed. From a fresh start it would be at 0.3 and still typing.
    runner.SetText("01234[pause=0.1/]56789");
    run(0.3);
    EXPECT_TRUE(runner.IsDone());

    // Restart takes the line back to its beginning, so being done with no time passed is the work
    // of Skip.
    runner.Restart();
    runner.Skip();
    run(0.0);
    EXPECT_TRUE(runner.IsDone());
}

/// A looping sound that counts the instances that are playing, and those let go.
struct LoopingAudio final : PlayableAudio {
    // Mutable because SpawnInstance is const and an instance counts through a const reference.
    mutable int playing = 0;
    mutable int released = 0;

    void PlayOneShot() const override {}
    void PlayOneShot(const Vec3&) const override {}
    void PlayOneShotAttached(const Transform&) const override {}
    std::unique_ptr<IAudioInstance> SpawnInstance() const override {
        return std::make_unique<Instance>(*this);
    }

    // Refers to its audio without owning it, so the audio has to outlive the instance.
    struct Instance final : IAudioInstance {
        explicit Instance(const LoopingAudio& audio) : audio(audio) {}

        bool IsPlaying() const override { return isPlaying; }
        bool IsPaused() const override { return false; }
        bool IsStopped() const override { return !isPlaying; }
        void AttachTo(const Transform&) override {}
        void SetPosition(const Vec3&) override {}
        bool SetParameter(std::string_view, float) override { return false; }
        bool GetParameter(std::string_view, float&) const override { return false; }
        float GetPosition() const override { return 0.0f; }
        void Pause() override {}
        void UnPause() override {}
        // The exchange yields the old state, so only a change counts: a second Play adds 0, and a
        // Stop without a Play takes away 0.
        void Play() override { audio.playing += !std::exchange(isPlaying, true); }
        void Stop(bool) override { audio.playing -= std::exchange(isPlaying, false); }
        // Leaves the playing count alone, so a sound released without being stopped still shows as
        // playing.
        void Release() override { ++audio.released; }

        const LoopingAudio& audio;
        bool isPlaying = false;
    };
};

TEST_F(Typewriter, ALineCutShortStopsAndLetsGoOfItsSound) {
    const auto audio = std::make_shared<LoopingAudio>();
    // A copy, so that the sound is added without touching the fixture's own config.
    const auto sounding = std::make_shared<TypewriterRunnerConfig>(*config);
    sounding->tokenAudio = audio;

    {
        TypewriterRunner runner(sounding);
        runner.SetText("A long line that takes its time");
        StepSeconds(0.2);
        runner.Update();
        EXPECT_EQ(audio->playing, 1);

        runner.SetText("Another one, before the first is done");
        // No Update has run since the new text, so SetText itself has to stop and release the old
        // sound.
        EXPECT_EQ(audio->playing, 0);
        EXPECT_EQ(audio->released, 1);

        StepSeconds(0.2);
        runner.Update();
        EXPECT_EQ(audio->playing, 1);
    }
    // Here the runner's destructor does it, for a line that was still being typed.
    EXPECT_EQ(audio->playing, 0);
    EXPECT_EQ(audio->released, 2);
}

} // namespace

} // namespace Marovane::UI
