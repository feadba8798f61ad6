#pragma once

#include "engine/ui/text/Label.h"
#include "framework/services/localization/LanguageCode.h"
#include "framework/services/localization/LocalizationEntry.h"
#include "game/core/audio/IAudioInstance.h"
#include "game/core/audio/PlayableAudio.h"
#include "game/core/timing/Stopwatch.h"
#include "game/widgets/typewriter/Typewriting.h"

namespace Marovane::UI {

class LanguageTypeSpeeds final : public Asset {
public:
    struct Mapping {
        Ref<LocalizationEntry> language;
        float speedFactor = 1.0f; ///< Above 1 is faster.

        static void Describe(TypeBuilder<Mapping>& type);
    };

    std::vector<Mapping> mappings;

    static void Describe(TypeBuilder<LanguageTypeSpeeds>& type);

    /// The factor on every cost, by the first mapping of the language.
    float GetModifier(const LanguageCode& language) const;
};

class TypewriterRunnerConfig final : public Asset {
public:
    float typingSpeed = 5.0f;              ///< Seconds for each character.
    std::vector<Ref<TokenParser>> parsers; ///< In the order in which they are tried.
    Ref<PlayableAudio> tokenAudio;         ///< Plays while a line is being typed.
    Ref<LanguageTypeSpeeds> languageTypeSpeedFactors;

    static void Describe(TypeBuilder<TypewriterRunnerConfig>& type);
};

/// Types lines into one label, by game time. Call Update and then Output in each frame.
///
/// The label is given the whole line at once and its characters are then made visible, so a line is laid out
/// only once and no word jumps to the next row as it grows.
class TypewriterRunner {
public:
    explicit TypewriterRunner(Ref<TypewriterRunnerConfig> config) : config(std::move(config)) {}
    ~TypewriterRunner() { Silence(); }

    bool IsDone() const { return current.hasReachedEnd; }
    const std::string& TargetText() const { return targetText; }

    /// The line that is set already changes nothing.
    void SetText(std::string text);
    void Restart();

    /// The next Update completes the line.
    void Skip() { isSkipping = true; }
    void Pause();
    void Unpause();

    void Update();
    void Output(Label& label);

    /// Stops the typing sound until the next Update.
    void Silence();

private:
    Typewriting Generate(TypingTime time) const;
    TypingTime TimeSoFar() const;
    void KeepSounding();

    Ref<TypewriterRunnerConfig> config;
    Stopwatch stopwatch = Stopwatch::Create();
    bool isSkipping = false;
    bool isPaused = false;

    std::string targetText;
    std::string wholeLine; ///< As the label shows it in the end.
    Typewriting current;
    std::optional<std::size_t> shownLength;
    std::unique_ptr<IAudioInstance> sound;
};

} // namespace Marovane::UI
