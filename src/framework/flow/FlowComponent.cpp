/*
 * Connects a binding to its canvas and to the data fields it names. Enabling finds the canvas
 * above and registers with it, and disabling undoes that. Field names parsed from data become
 * references once, on the first call of Fields(), while reads go through the canvas to its
 * FlowObject.
 */
#include "framework/flow/FlowComponent.h"

#include "engine/scene/Template.h"
#include "framework/flow/InstantiatableCanvas.h"

namespace Tolvex::Flow {

void SerializedFlowField::Read(const DataNode& node, DataReader&) {
    constexpr std::string_view elementMark = "[]";

    // "slots[]" is stored as "slots" with isArray set. A null node gives an empty path, which
    // means unbound.
    fullPath = node.IsNull() ? "" : node.Text();
    isArray = fullPath.ends_with(elementMark);
    if (isArray)
        fullPath.resize(fullPath.size() - elementMark.size());
}

void FlowComponent::Describe(TypeBuilder<FlowComponent>& type) {
    type.Field("isGroup", &FlowComponent::isGroup);
    type.Field("allocationMode", &FlowComponent::allocationMode);
    type.Field("groupIndex", &FlowComponent::groupIndex).Range(0, std::numeric_limits<int>::max());
}

std::span<const RichFieldRef> FlowComponent::Fields() {
    if (boundFields)
        return *boundFields;

    // Filled once and then kept, so groupIndex must be final before the first call.
    boundFields.emplace();
    // Gives the start of the most derived object, which can differ from this under multiple
    // inheritance.
    void* self = dynamic_cast<void*>(this);
    for (const FieldInfo& authored : GetType().fields) {
        if (const auto* list = authored.In(self).As<std::vector<SerializedFlowField>>()) {
            for (const SerializedFlowField& field : *list)
                AddField(field);
        }
    }
    for (const FieldInfo& authored : GetType().fields) {
        if (const auto* field = authored.In(self).As<SerializedFlowField>())
            AddField(*field);
    }
    return *boundFields;
}

void FlowComponent::AddField(const SerializedFlowField& field) {
    // With groupIndex 2, "slots[]" refers to element 2 of slots, while a plain "money" always gets
    // index 0.
    if (field.IsBound())
        boundFields->push_back({FieldRef(field.fullPath, field.isArray ? groupIndex : 0), field.isArray});
}

FlowComponent& FlowComponent::Duplicate(int indexToAssign) const {
    // It sleeps until it has its index, and then joins the canvas as any binding does.
    FlowComponent& copy = Instantiate(*this, {.parent = Owner().Parent(), .active = false});
    // The source may be DynamicallyAllocated, and a copy that kept that mode would itself count as
    // an item to copy from.
    copy.allocationMode = GroupAllocationMode::PreAllocated;
    copy.groupIndex = indexToAssign;
    copy.Owner().SetActive(true);
    return copy;
}

FormatArgument FlowComponent::GetText(const SerializedFlowField& field) const {
    if (!field.IsBound())
        return {};
    if (ReadsElement(field))
        return GetFlowObject().GetFieldText(field.fullPath, groupIndex);
    return GetFlowObject().GetFieldText(field.fullPath);
}

bool FlowComponent::IsSet(const SerializedFlowField& trigger) const {
    // The bound check must come first, because GetShared returns null for an unbound field.
    return trigger.IsBound() && GetShared<Trigger<>>(trigger)->IsSet();
}

InstantitatableCanvasBase* FlowComponent::Manager() const {
    // A miss is not remembered, so outside a canvas each call searches again.
    if (!manager)
        manager = Owner().GetComponentInParent<InstantitatableCanvasBase>(Inactive::Include);
    return manager.Get();
}

FlowObject& FlowComponent::GetFlowObject() const {
    if (!Manager())
        throw std::logic_error(fmt::format("'{}' is not part of a screen.", Owner().FullPath()));
    return manager->GetFlowObject();
}

void FlowComponent::OnEnable() {
    if (Manager())
        manager->RegisterFlowComponent(*this);
}

void FlowComponent::OnDisable() {
    // Uses the stored handle without searching: if it is empty, there is no canvas left to
    // unregister from.
    if (manager)
        manager->UnRegisterFlowComponent(*this);
}

} // namespace Tolvex::Flow
