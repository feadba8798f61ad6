/*
 * Keeps a list of housers beside forwarding each registration to the current provider, so that the
 * list can be replayed on the next one.
 */
#include "game/contracts/easel/IWorldCanvasStore.h"

namespace Marovane {

void WorldCanvasStoreAlias::RegisterHouser(IWorldCanvasHouser& houser) {
    housers.Add(houser);
    Instance().RegisterHouser(houser);
}

void WorldCanvasStoreAlias::DeregisterHouser(IWorldCanvasHouser& houser) {
    housers.Remove(houser);
    Instance().DeregisterHouser(houser);
}

void WorldCanvasStoreAlias::OnInstanceChanged(IWorldCanvasStore* oldInstance,
                                              IWorldCanvasStore* newInstance) {
    // Reaches only housers in the list, hence both calls above update it too.
    housers.Move(oldInstance, &IWorldCanvasStore::DeregisterHouser, newInstance,
                 &IWorldCanvasStore::RegisterHouser);
}

} // namespace Marovane
