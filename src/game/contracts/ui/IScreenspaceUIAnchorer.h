#pragma once

#include "game/contracts/objects/IParentable.h"
#include "game/core/injection/Alias.h"
#include "game/core/injection/Registrations.h"

namespace Marovane {

/// Holds screens in front of the UI camera.
class IScreenspaceUIAnchorer {
public:
    virtual ~IScreenspaceUIAnchorer() = default;

    virtual void Attach(IParentable& parentable) = 0;
    virtual void Detach(IParentable& parentable) = 0;
};

class DefaultScreenspaceUIAnchorer : public IScreenspaceUIAnchorer {
public:
    void Attach(IParentable&) override {}
    void Detach(IParentable&) override {}
};

/// Carries what is attached over to each new provider.
class ScreenspaceUIAnchorerAlias final
    : public StatefulAlias<IScreenspaceUIAnchorer, DefaultScreenspaceUIAnchorer> {
public:
    void Attach(IParentable& parentable) override;
    void Detach(IParentable& parentable) override;

private:
    void OnInstanceChanged(IScreenspaceUIAnchorer* oldInstance, IScreenspaceUIAnchorer* newInstance) override;

    Registrations<IParentable> attached;
};

} // namespace Marovane
