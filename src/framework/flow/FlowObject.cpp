/*
 * Gives access by name to the fields that a screen's data object lists while it is constructed.
 * Each lookup is a linear search over that list, and a name that is not in it ends in an
 * exception. Change checks and trigger resets simply visit the fields in listing order.
 */
#include "framework/flow/FlowObject.h"

#include "engine/base/Text.h"

namespace Tolvex::Flow {

void FlowObject::CheckMarkDirty() {
    for (const auto& field : flowFields)
        field->CheckMarkDirty(flowChanges);
}

void FlowObject::ResetTriggers() {
    for (const auto& field : flowFields)
        field->ResetTrigger();
}

int FlowObject::GroupCount(const FieldRef& field) const {
    // Must precede the search, which would otherwise end in the throw.
    if (flowFields.empty())
        return 0;

    for (const auto& candidate : flowFields) {
        // Asks whether the field has a count at all, so an empty list returns 0 while a matching
        // field that is no list falls through to the throw.
        if (candidate->ref.hashKey == field.hashKey && candidate->GroupCount())
            return *candidate->GroupCount();
    }
    throw std::invalid_argument(field.ToString());
}

FormatArgument FlowObject::GetFieldText(std::string_view name, std::optional<int> index) const {
    std::optional<FormatArgument> text = FieldNamed(name).Text(index);
    if (!text)
        throw FieldNotFoundError(name);
    return std::move(*text);
}

void FlowObject::Read(const DataNode& node, DataReader& reader) {
    for (std::size_t i = 0; i < node.Keys().size(); ++i) {
        const DataNode& key = node.keys[i];
        if (FlowField* field = FindField(key.Text())) {
            field->Read(node.items[i], reader);
            continue;
        }

        // The known names are gathered only on failure, to go into the message.
        std::vector<std::string> known;
        for (const auto& field : flowFields)
            known.emplace_back(field->ref.sourceKey);
        key.Fail(DescribeUnknownName(TypeId::OfObject(*this).Name() + " field", key.text, known));
    }
}

void FlowObject::CopyFrom(const FlowObject& original, const CloneMap& clones) {
    // Pairs fields by position, so both objects must list the same fields in the same order. An
    // original with fewer fields makes at() throw.
    for (std::size_t i = 0; i < flowFields.size(); ++i)
        flowFields[i]->CopyFrom(*original.flowFields.at(i), clones);
}

FlowField* FlowObject::FindField(std::string_view name) const {
    const auto found =
        std::ranges::find(flowFields, name, [](const auto& field) { return field->ref.sourceKey; });
    return found == flowFields.end() ? nullptr : found->get();
}

FlowField& FlowObject::FieldNamed(std::string_view name) const {
    FlowField* field = FindField(name);
    if (!field)
        throw FieldNotFoundError(name);
    return *field;
}

void FlowObject::RequireWritable(std::string_view name, bool isWritableType) const {
    // EmitData calls this before it assigns, so a refused write leaves the value as it was. An
    // unknown name throws the same error from FieldNamed.
    if (!isWritableType || FieldNamed(name).writeBack == WriteBack::Refused)
        throw FieldNotFoundError(name);
}

} // namespace Tolvex::Flow
