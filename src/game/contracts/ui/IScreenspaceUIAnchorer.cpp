/*
 * Records what is attached before forwarding to the current instance, so that the record can
 * follow a change of instance.
 */
#include "game/contracts/ui/IScreenspaceUIAnchorer.h"

namespace Marovane {

void ScreenspaceUIAnchorerAlias::Attach(IParentable& parentable) {
    attached.AddOnce(parentable);
    Instance().Attach(parentable);
}

void ScreenspaceUIAnchorerAlias::Detach(IParentable& parentable) {
    attached.Remove(parentable);
    Instance().Detach(parentable);
}

void ScreenspaceUIAnchorerAlias::OnInstanceChanged(IScreenspaceUIAnchorer* oldInstance,
                                                   IScreenspaceUIAnchorer* newInstance) {
    // The old instance is paired with Detach and the new one with Attach.
    attached.Move(oldInstance, &IScreenspaceUIAnchorer::Detach, newInstance, &IScreenspaceUIAnchorer::Attach);
}

} // namespace Marovane
