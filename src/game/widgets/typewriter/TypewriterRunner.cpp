/*
 * Decides how much of a line is visible and whether the typing sound plays. Update generates the
 * line afresh from its first character for the time that has passed, so the only progress kept is
 * the stopwatch. Output then turns the typed part into character alphas, and touches the label
 * only when something has changed.
 */
#include "game/widgets/typewriter/TypewriterRunner.h"

#include "engine/ui/text/RichText.h"
#include "framework/services/localization/Localizer.h"

namespace Marovane::UI {

void LanguageTypeSpeeds::Mapping::Describe(TypeBuilder<Mapping>& type) {
    type.Field("language", &Mapping::language).Required();
    type.Field("speedFactor", &Mapping::speedFactor).Range(0.01f, 100.0f);
}

void LanguageTypeSpeeds::Describe(TypeBuilder<LanguageTypeSpeeds>& type) {
    type.Field("mappings", &LanguageTypeSpeeds::mappings);
}

float LanguageTypeSpeeds::GetModifier(const LanguageCode& language) const {
    for (const Mapping& mapping : mappings) {
        // Speed becomes a factor on cost: 2 halves the time of each character. The described range
        // keeps the divisor above zero.
        if (mapping.language && mapping.language->code == language.code)
            return 1.0f / mapping.speedFactor;
    }
    return 1.0f;
}

void TypewriterRunnerConfig::Describe(TypeBuilder<TypewriterRunnerConfig>& type) {
    type.Field("typingSpeed", &TypewriterRunnerConfig::typingSpeed);
    type.Field("parsers", &TypewriterRunnerConfig::parsers);
    type.Field("tokenAudio", &TypewriterRunnerConfig::tokenAudio);
    type.Field("languageTypeSpeedFactors", &TypewriterRunnerConfig::languageTypeSpeedFactors);
}

void TypewriterRunner::SetText(std::string text) {
    if (text == targetText)
        return;

    Silence();
    targetText = std::move(text);
    // Generated without a time limit, so that the label can be laid out in full before the first
    // character shows.
    wholeLine = Generate(TypingTime::Unlimited()).Typed();
    Restart();
}

void TypewriterRunner::Restart() {
    isSkipping = false;
    stopwatch.Reset();
    current = {};
    // Makes the next Output set the alphas again, even if the typed length happens to be the same.
    shownLength.reset();
}

void TypewriterRunner::Pause() {
    isPaused = true;
    stopwatch.Pause();
}

void TypewriterRunner::Unpause() {
    isPaused = false;
    stopwatch.Resume();
}

void TypewriterRunner::Update() {
    if (IsDone())
        return;

    current = Generate(TimeSoFar());

    // The sound is released here, not paused; KeepSounding spawns another when typing goes on.
    if (IsDone() || isPaused || Time::Scale() == 0.0f)
        Silence();
    else
        KeepSounding();
}

void TypewriterRunner::Output(Label& label) {
    // New text falls through to the alphas below, which have to be set for its characters whatever
    // the length was before.
    if (label.Text() != wholeLine)
        label.SetText(wholeLine);
    else if (shownLength == current.typedLength)
        return;

    shownLength = current.typedLength;
    // typedLength counts bytes, markup included, so the typed part is parsed to count the
    // characters that the label really shows.
    const auto visibleCount = std::ssize(RichText::Parse(current.Typed()).characters);
    for (int i = 0; i < label.CharacterCount(); ++i)
        label.SetCharacterAlpha(i, IsDone() || i < visibleCount ? 1.0f : 0.0f);
}

void TypewriterRunner::Silence() {
    // The exchange leaves the pointer empty, so calling this again does nothing.
    if (const auto playing = std::exchange(sound, nullptr))
        playing->StopAndRelease(false);
}

Typewriting TypewriterRunner::Generate(TypingTime time) const {
    return GenerateTypewriting(targetText, config->parsers, config->typingSpeed, time);
}

TypingTime TypewriterRunner::TimeSoFar() const {
    if (isSkipping)
        return TypingTime::Unlimited();

    const auto& speeds = config->languageTypeSpeedFactors;
    return {stopwatch.Elapsed(), speeds ? speeds->GetModifier(Localizer::ActiveLanguage()) : 1.0f};
}

void TypewriterRunner::KeepSounding() {
    if (!sound && config->tokenAudio)
        sound = config->tokenAudio->SpawnInstance();
    // A sound that has run out before the line has is started again.
    if (sound && !sound->IsPlaying())
        sound->Play();
}

} // namespace Marovane::UI
