#pragma once

#include "game/contracts/items/ItemId.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

/// Remembers which canvases the player has seen, so that new ones can be marked.
class IUnviewedCanvasTracker {
public:
    virtual ~IUnviewedCanvasTracker() = default;

    virtual void AddToViewed(ItemId painting) = 0;
    virtual bool IsViewed(ItemId painting) const = 0;
};

class DefaultUnviewedCanvasTracker : public IUnviewedCanvasTracker {
public:
    void AddToViewed(ItemId) override {}
    bool IsViewed(ItemId) const override { return false; }
};

using UnviewedCanvasTrackerAlias = ForwardingAlias<IUnviewedCanvasTracker, DefaultUnviewedCanvasTracker>;

} // namespace Marovane
