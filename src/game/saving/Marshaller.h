/*
 * Passes static calls on to MarshallerService, so that callers need no reference to it.
 * Registration normally runs through MarshalRegistration, which pairs Register with Deregister,
 * while the other calls deal with whole saves and their state.
 */
#pragma once

#include "framework/services/StaticServiceAccessor.h"
#include "game/saving/marshalling/MarshallerService.h"

namespace Marovane::Saving {

/// The facade of MarshallerService, which turns the running game into bytes and back.
/// Objects take part by deriving from MarshallableBehaviour or MarshallableObject.
struct Marshaller : StaticServiceAccessor<MarshallerService> {
    // The result must be looked at: MarshalRegistration remembers the descriptor only when it is
    // valid, and so never gives back one it did not get.
    static OperationResult<> Register(ObjectDescriptor descriptor, IMarshalable& marshalable) {
        return Forward(&MarshallerService::Register, descriptor, marshalable);
    }

    // Goes by the descriptor alone, without the object. Pass only one whose Register succeeded, as
    // another object may hold it otherwise.
    static OperationResult<> Deregister(ObjectDescriptor descriptor) {
        return Forward(&MarshallerService::Deregister, descriptor);
    }

    static OperationResult<SaveBytesPtr> Save() { return Forward(&MarshallerService::Save); }

    // The span does not own the bytes, so the caller has to keep them alive while this runs.
    static OperationResult<> Load(std::span<const std::uint8_t> save) {
        return Forward(&MarshallerService::Load, save);
    }

    // Moves the shared pointer and does not copy the bytes, so a worker can hold its own share
    // after the caller has let go.
    static AsyncOperationPtr<bool> VerifyIntegrity(SaveBytesPtr save) {
        return IsAvailable() ? Service()->VerifyIntegrity(std::move(save)) : IsAvailableFailureAsync<bool>();
    }

    static AsyncOperationPtr<> WriteChecksum(SaveBytesPtr save) {
        return Forward(&MarshallerService::WriteChecksum, std::move(save));
    }

    static bool IsLoaded() { return Forward(&MarshallerService::IsLoaded); }
    static void ClearLoadedState() { Forward(&MarshallerService::ClearLoadedState); }
};

} // namespace Marovane::Saving
