/*
 * Turns a call written in data into a bound target, method and constants, and later runs it.
 * Reading checks the method and its arguments against the described types, so a mismatch fails
 * there and not when the event is raised. A copy has its target and constants remapped to the
 * clones.
 */
#include "engine/scene/data/AuthoredEvent.h"

#include "engine/base/Text.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

/// The named thing itself if it has the method, or else the first of its components that does.
Object& FindCallee(Object& named, const DataNode& call) {
    std::vector<Object*> candidates{&named};
    if (const auto* object = dynamic_cast<GameObject*>(&named))
        candidates.insert(candidates.end(), object->Components().begin() + 1, object->Components().end());

    std::vector<std::string> known;
    for (Object* candidate : candidates) {
        if (candidate->GetType().FindMethod(call.Text()))
            return *candidate;
        for (const MethodInfo& method : candidate->GetType().methods)
            known.push_back(method.name);
    }
    call.Fail(DescribeUnknownName("method", call.text, known));
}

} // namespace

BoundCall BoundCall::Read(const DataNode& node, DataReader& reader, std::span<const TypeId> eventArguments) {
    node.AllowKeys({"target", "call", "with"});
    const DataNode* targetName = node.Find("target");
    Object* named = targetName ? reader.ReadReference(*targetName, WantedType::Of<Object>()) : reader.owner;
    if (!named)
        node.Fail("'target' is missing");

    BoundCall call;
    call.target = &FindCallee(*named, node.At("call"));
    call.method = call.target->GetType().FindMethod(node.At("call").text);

    const auto& parameters = call.method->parameters;
    const DataNode* with = node.Find("with");
    if (!with) {
        // The types must match in number and order: a method of one float cannot take an event of
        // one int. A method without parameters fits any event.
        if (!parameters.empty() && !std::ranges::equal(parameters, eventArguments, {}, &ValueType::id))
            node.Fail(fmt::format("{} cannot take this event's arguments; give its own in 'with'",
                                  call.method->name));
        return call;
    }

    Detail::RequireCount(*with, parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        AnyValue& constant = call.constants.emplace_back(parameters[i]->makeDefault());
        parameters[i]->read(with->items[i], parameters[i]->addressIn(constant), reader);
    }
    return call;
}

BoundCall BoundCall::Remapped(const CloneMap& clones) const {
    BoundCall copy = *this;
    copy.target = clones.Remap(target);
    // There is either no constant or one for each parameter, so the index fits both lists.
    for (std::size_t i = 0; i < constants.size(); ++i) {
        const ParameterType& type = *method->parameters[i];
        AnyValue original = constants[i];
        type.copy(type.addressIn(original), type.addressIn(copy.constants[i]), clones);
    }
    return copy;
}

void BoundCall::Invoke(std::span<AnyValue> eventArguments) const {
    if (!target)
        return;

    // A copy, so that whatever the method does to its arguments, the next call starts from the
    // written values. For a method without parameters, 0 constants equal 0 parameters, so this
    // empty list is passed and the event's arguments are left out.
    std::vector<AnyValue> own = constants;
    method->Invoke(*target, TakesEventArguments() ? eventArguments : own);
}

} // namespace Engine
