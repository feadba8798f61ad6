#pragma once

#include "engine/physics/RayWorld.h"
#include "game/painting/brushes/BrushConfig.h"
#include "game/painting/stamping/ICanvasStamper.h"
#include "game/painting/stamping/StampProcessor.h"

#include <vector>

namespace Marovane::Painting {

/// Makes the stamps of a queue of inputs, casting their rays at the canvas a batch at a time.
///
/// The rays are cast in the canvas's own space and in a world of their own. So nothing in the scene can catch
/// them, and a stream gives the same stamps to the last bit wherever its canvas stands.
class BufferedCanvasStamper final : public ICanvasStamper {
public:
    static constexpr std::size_t Capacity = 512;

    /// Throws std::invalid_argument when two brushes have one id.
    BufferedCanvasStamper(BrushList brushes, IPaintInputQueue& inputQueue, int stampMipLevel = 0);

    /// A print that misses the canvas is dropped; a stamp that is not pressed always arrives.
    bool MoveNext(const ICanvas& canvas) override;
    const CanvasStamp& Current() const override { return current; }

    /// Empty at the first stamp of a stroke.
    const CanvasStamp& Previous() const override { return previous; }

    /// Makes more stamps, unless half the capacity is waiting already.
    void Poll(const ICanvas& canvas);

    /// Drops the waiting stamps and the stroke in progress.
    void Clear();

private:
    std::size_t WaitingCount() const { return stamps.size() - nextStamp; }
    void CollectStampInputs();
    void CastStampInputs(const ICanvas& canvas);

    StampProcessor stampProcessor;
    RayWorld rayWorld;
    CanvasStamp current;
    CanvasStamp previous;
    std::vector<CanvasStamp> stamps;
    std::size_t nextStamp = 0;

    // The batch in hand; members so that their memory is reused.
    std::vector<StampInput> stampInputs;
    std::vector<Ray> rays;
    std::vector<std::optional<RaycastHit>> hits;
};

} // namespace Marovane::Painting
