/*
 * Holds the parts of the shared painting context that need more than a plain getter or setter.
 */
#include "game/easel/runner/PaintingState.h"

#include "engine/base/Time.h"

namespace Marovane::Easel {

void IEaselCanvasContext::DestroyCanvas() {
    if (ISpawnedPainting* canvas = Canvas()) {
        canvas->Destroy();
        // Clears the reference and tells onCanvasChanged listeners; an easel that was already
        // empty raises nothing.
        SetCanvas(nullptr);
    }
}

void IPaintingTimeContext::RestartClock() {
    SetPaintingTimeEpoch(Time::Now());
}

float IPaintingTimeContext::TimeOnClock() const {
    return Time::Now() - PaintingTimeEpoch();
}

void PaintingState::SetActors(IActor& newAuthor, IActor& newEasel) {
    author = &newAuthor;
    easel = &newEasel;
}

void UIPaintingData::SetCanvas(ISpawnedPainting* value) {
    canvas = value;
    onCanvasChanged.Raise();
}

} // namespace Marovane::Easel
