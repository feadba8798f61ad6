#pragma once

#include "engine/base/Event.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

/// A call of a described method, written in data as `{target: Door, call: SetActive, with: [true]}`.
/// The target is the object itself unless one is named. Without `with`, the method takes the event's
/// arguments or none.
class BoundCall {
public:
    static BoundCall Read(const DataNode& node, DataReader& reader, std::span<const TypeId> eventArguments);

    BoundCall Remapped(const CloneMap& clones) const;
    bool TakesEventArguments() const { return constants.size() != method->parameters.size(); }

    /// Does nothing once the target is destroyed.
    void Invoke(std::span<AnyValue> eventArguments) const;

private:
    Handle<Object> target;
    const MethodInfo* method = nullptr;
    std::vector<AnyValue> constants;
};

/// An event whose first listeners are a list of calls in data. Code may add more, which a copy does not get.
template<class... Args>
class AuthoredEvent : public Event<Args...> {
public:
    void Read(const DataNode& node, DataReader& reader) {
        const std::array<TypeId, sizeof...(Args)> argumentTypes{TypeId::Of<std::decay_t<Args>>()...};
        *this = {};
        for (const DataNode& call : node.IsMap() ? std::span(&node, 1) : node.List())
            Bind(BoundCall::Read(call, reader, argumentTypes));
    }

    void CopyFrom(const AuthoredEvent& original, const CloneMap& clones) {
        *this = {};
        for (const BoundCall& call : original.calls)
            Bind(call.Remapped(clones));
    }

private:
    void Bind(const BoundCall& call) {
        calls.push_back(call);
        this->Add([call](Args... args) {
            std::array<AnyValue, sizeof...(Args)> arguments{AnyValue(args)...};
            call.Invoke(arguments);
        });
    }

    std::vector<BoundCall> calls;
};

} // namespace Engine
