/*
 * Offers a connection between two points to the navigation world for as long as it is enabled.
 */
#include "engine/navigation/NavMeshLink.h"

#include "engine/base/Global.h"
#include "engine/navigation/NavigationWorld.h"

namespace Engine {

void NavMeshLink::Describe(TypeBuilder<NavMeshLink>& type) {
    type.Field("start", &NavMeshLink::start);
    type.Field("end", &NavMeshLink::end);
    type.Field("bidirectional", &NavMeshLink::bidirectional);
    type.Field("area", &NavMeshLink::area);
}

// Both ends are local to the object and are converted at each call, so the answer follows the
// object when it moves.
NavConnection NavMeshLink::Connection() const {
    return {GetTransform().TransformPoint(start), GetTransform().TransformPoint(end), bidirectional, area};
}

void NavMeshLink::OnEnable() {
    Global<NavigationWorld>().Add(*this);
}

void NavMeshLink::OnDisable() {
    Global<NavigationWorld>().Remove(*this);
}

} // namespace Engine
