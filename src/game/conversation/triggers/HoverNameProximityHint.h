#pragma once

#include "engine/base/Routine.h"
#include "framework/core/text/Stringable.h"
#include "game/contracts/interaction/IActorHoverName.h"
#include "game/contracts/interaction/IInteractable.h"

namespace Marovane::Conversations {

/// A name that fades in and out above somebody, on a label of its own. Dropping it releases it.
class HoverNameProximityHint final : public IProximityHint {
public:
    HoverNameProximityHint(IActorHoverName& labels, Transform& focus, Stringable name, float hoverOffset);
    ~HoverNameProximityHint() override { Release(); }

    void Fade(float alpha) override;
    void Release() override;

private:
    /// Shared with the routine, which goes on until the name has faded.
    struct Fading;

    static Routine Run(std::shared_ptr<Fading> fading);

    std::shared_ptr<Fading> fading;
};

} // namespace Marovane::Conversations
