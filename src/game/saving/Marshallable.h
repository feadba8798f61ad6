#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/saving/IMarshalable.h"
#include "game/contracts/saving/MarshalField.h"

#include <optional>

namespace Marovane::Saving {

/// Keeps an object registered with the marshaller until it is cleared or destroyed. It serves as a member
/// of a class that cannot derive from either base below.
class MarshalRegistration {
public:
    MarshalRegistration() = default;
    MarshalRegistration(const MarshalRegistration&) = delete;
    MarshalRegistration& operator=(const MarshalRegistration&) = delete;
    ~MarshalRegistration() { Clear(); }

    /// Throws when another object holds the descriptor, and then leaves that one registered for good.
    void Register(ObjectDescriptor descriptor, IMarshalable& object);
    void Clear();

private:
    std::optional<ObjectDescriptor> registered;
};

/// A scene component that is saved, from its creation to its destruction.
/// One that overrides OnCreate or OnDestroy calls these too.
class MarshallableBehaviour : public Component, public IMarshalable {
public:
    virtual ObjectDescriptor Descriptor() const = 0;

protected:
    void OnCreate() override { registration.Register(Descriptor(), *this); }
    void OnDestroy() override { registration.Clear(); }

private:
    MarshalRegistration registration;
};

/// A plain object that is saved, from its construction until Destroy or its destructor.
class MarshallableObject : public IMarshalable {
public:
    void Destroy() { registration.Clear(); }

protected:
    explicit MarshallableObject(ObjectDescriptor descriptor) { registration.Register(descriptor, *this); }

private:
    MarshalRegistration registration;
};

} // namespace Marovane::Saving
