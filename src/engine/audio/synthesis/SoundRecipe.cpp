/*
 * Makes finished samples from a recipe, through the score renderer or the tone synthesizer. Render
 * fixes the duration first, lets the source run past it, and then folds or cuts the result to fit.
 * Validation of the score field uses the same length calculation, so it reports the notation
 * errors that rendering would throw.
 */
#include "engine/audio/synthesis/SoundRecipe.h"

#include "engine/audio/synthesis/ScoreRenderer.h"
#include "engine/scene/data/TypeBuilder.h"

#include <algorithm>

namespace Engine {
namespace {

// An empty result means that no mistake was found.
std::string FindMistake(const Score& score) {
    try {
        score.Seconds();
        return "";
    } catch (const std::invalid_argument& mistake) {
        return fmt::format("cannot be played: {}", mistake.what());
    }
}

} // namespace

double SoundRecipe::Seconds() const {
    // The floor keeps the duration above zero even without tones or parts.
    double natural = 0.01;
    // A looped score gets no time for its ring-out, because Render folds that back onto the
    // beginning.
    if (IsScore())
        natural = std::max(natural, score.Seconds() + (loop ? 0.0 : Score::ringOutSeconds));
    for (const Tone& tone : tones)
        natural = std::max<double>(natural, tone.EndTime());

    return length > 0.0f ? length : natural;
}

std::optional<Samples> SoundRecipe::Render(int variation, const std::filesystem::path& soundFont,
                                           const std::stop_token& stop) const {
    const double seconds = Seconds();
    // Zero tells Synthesize that there is no loop, and steady tones then sound under their
    // ordinary envelope.
    const float loopSeconds = loop ? static_cast<float>(seconds) : 0.0f;

    auto samples =
        IsScore() ? RenderScore(score, soundFont, stop) : Synthesize(tones, loopSeconds, variation);
    if (!samples)
        return std::nullopt;

    if (loop)
        samples->FoldIntoLoop(Samples::FramesIn(seconds));
    else
        samples->EndAt(Samples::FramesIn(seconds));

    // Scaling comes last because folding adds values together and can raise the peak.
    samples->Normalize(peak);
    return samples;
}

void SoundRecipe::Describe(TypeBuilder<SoundRecipe>& type) {
    type.Field("tones", &SoundRecipe::tones);
    type.Field("score", &SoundRecipe::score).Validate(FindMistake);
    type.Field("loop", &SoundRecipe::loop);
    type.Field("length", &SoundRecipe::length).Range(0.0f, 600.0f);
    type.Field("peak", &SoundRecipe::peak).Range(0.0f, 1.0f);
    type.Field("variations", &SoundRecipe::variations).Range(1, 16);
}

} // namespace Engine
