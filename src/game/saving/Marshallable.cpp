/*
 * Pairs each successful registration with one deregistration.
 */
#include "game/saving/Marshallable.h"

#include "game/saving/Marshaller.h"

namespace Marovane::Saving {

// The old registration goes first, so that one holder never has two descriptors. If the new one
// fails, none is held.
void MarshalRegistration::Register(ObjectDescriptor descriptor, IMarshalable& object) {
    Clear();
    if (Marshaller::Register(descriptor, object).IsValid())
        registered = descriptor;
}

// The member is emptied before the call, so a second Clear, such as the destructor's after
// Destroy, does nothing.
void MarshalRegistration::Clear() {
    if (const auto descriptor = std::exchange(registered, std::nullopt))
        Marshaller::Deregister(*descriptor);
}

} // namespace Marovane::Saving
