#pragma once

#include "game/contracts/painting/CanvasStamp.h"
#include "game/contracts/painting/ICanvas.h"

namespace Marovane::Painting {

/// A source of stamps on a canvas.
class ICanvasStamper {
public:
    virtual ~ICanvasStamper() = default;

    /// False, changing nothing, when no stamp is ready now. More may come with more input.
    virtual bool MoveNext(const ICanvas& canvas) = 0;

    /// The stamp last moved to, and the one before it. Empty stamps at first.
    virtual const CanvasStamp& Current() const = 0;
    virtual const CanvasStamp& Previous() const = 0;
};

/// Lets a subclass watch the stamps of another stamper, which it does not own, as they pass.
class CanvasStamperObserver : public ICanvasStamper {
public:
    bool MoveNext(const ICanvas& canvas) final {
        if (!stamper.MoveNext(canvas))
            return false;

        Observe(stamper.Current());
        return true;
    }

    const CanvasStamp& Current() const final { return stamper.Current(); }
    const CanvasStamp& Previous() const final { return stamper.Previous(); }

protected:
    explicit CanvasStamperObserver(ICanvasStamper& stamper) : stamper(stamper) {}

private:
    virtual void Observe(const CanvasStamp& stamp) = 0;

    ICanvasStamper& stamper;
};

} // namespace Marovane::Painting
