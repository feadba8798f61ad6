/*
 * Supplies the default debug text, keeping TypeId out of the state header.
 */
#include "game/core/fsm/IFSMState.h"

#include "engine/base/TypeId.h"

namespace Marovane {

std::string IFSMState::ToString() const {
    return TypeId::OfObject(*this).Name();
}

} // namespace Marovane
