/*
 * Turns queued inputs into randomised stamps with a three-state machine. A pressed input after
 * Release gives the first print; after that, an input stays in the queue until the interpolator
 * has no more prints on the way to it. The interpolator and the stamps draw from one shared
 * generator, so the order of calls decides the result.
 */
#include "game/painting/stamping/StampProcessor.h"

#include <cmath>

namespace Marovane::Painting {
namespace {

const StampGeneratorSettings NoBrush;

/// How far the canvas's origin lies from the camera, along the view axis.
float ViewDistance(const PaintInput& input) {
    const Vec3 cameraPosition(input.localViewMatrix[3]);
    return std::abs(glm::dot(cameraPosition, Normalized(Vec3(input.localViewMatrix[2]))));
}

} // namespace

StampProcessor::StampProcessor(StampSettingsByBrush brushStampSettings, int stampMipLevel,
                               IPaintInputQueue& inputQueue)
    : brushStampSettings(std::move(brushStampSettings)),
      inputQueue(inputQueue),
      interpolator(stampMipLevel),
      settings(&NoBrush) {}

std::optional<StampInput> StampProcessor::MoveNext() {
    if (!inputQueue.HasCurrent())
        return std::nullopt;

    const PaintInput input = inputQueue.Current();
    if (!input.isPressed) {
        state = StampProcessorState::Release;
        return ConsumeAsStamp(input);
    }

    if (state == StampProcessorState::Release)
        return BeginStroke(input);
    // Set-up waits for a second pressed input, so unless the first print is skipped, a press
    // followed directly by a release never touches the interpolator.
    if (state == StampProcessorState::Press)
        EnterHold();
    return ContinueStroke();
}

void StampProcessor::Reset() {
    state = StampProcessorState::Release;
    settings = &NoBrush;
    random = {};
    randomSeed = 0;
}

std::optional<StampInput> StampProcessor::BeginStroke(const PaintInput& input) {
    // Kept because the input leaves the queue now, while EnterHold may need it on a later call.
    strokeStart = input;

    // A skipped first print still makes its draws.
    const StampInput firstPrint = ConsumeAsStamp(input);
    if (settings->skipInitialPoint) {
        EnterHold();
        return ContinueStroke();
    }

    state = StampProcessorState::Press;
    return firstPrint;
}

std::optional<StampInput> StampProcessor::ContinueStroke() {
    while (inputQueue.HasCurrent()) {
        const PaintInput input = inputQueue.Current();
        // The release stays queued for the next MoveNext, which ends the stroke.
        if (!input.isPressed)
            break;

        if (const auto stamp = interpolator.MoveTowards(input, *settings, random, ViewDistance(input)))
            return Randomize(*stamp);
        inputQueue.ConsumeCurrent();
    }
    return std::nullopt;
}

/// Only here, between strokes, do a new brush and a new seed take effect.
StampInput StampProcessor::ConsumeAsStamp(const PaintInput& input) {
    // An unknown brush keeps the settings already in force.
    if (const auto brush = brushStampSettings.find(input.brushId); brush != brushStampSettings.end())
        settings = &brush->second;

    // An unchanged seed carries the sequence on from the stroke before instead of restarting it.
    if (input.seed != randomSeed) {
        random = XorshiftRandom(input.seed);
        randomSeed = input.seed;
    }

    inputQueue.ConsumeCurrent();
    return Randomize(StampInput::At(input));
}

void StampProcessor::EnterHold() {
    state = StampProcessorState::Hold;
    interpolator.Set(strokeStart, *settings, random);
}

StampInput StampProcessor::Randomize(StampInput stamp) {
    // Angle first, then pattern: swapping the two draws would change replayed strokes.
    stamp.angle += random.NextFloat(settings->angleJitter);
    stamp.patternIndex = settings->patternTexture.RandomIndex(random);
    return stamp;
}

} // namespace Marovane::Painting
