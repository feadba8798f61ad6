/*
 * Copies, compares and clears values of a type known only at run time, by calling through the
 * functions in their GraphType. A null type marks an empty value, and VariableTable keeps such
 * values by name.
 */
#include "engine/graphs/GraphValue.h"

#include "engine/graphs/GraphBindings.h"

#include <algorithm>

namespace Engine {

GraphValue& GraphValue::operator=(const GraphValue& other) {
    // The other value may live in something that only this one keeps alive.
    const GraphValue kept(other);
    // Working from `kept` also makes assigning a value to itself harmless.
    Clear();
    CopyFrom(kept);
    return *this;
}

// Call it only while this value is empty, since nothing held is destroyed first. The type is set
// last, so a copy that throws leaves the value null.
void GraphValue::CopyFrom(const GraphValue& other) {
    if (other.type)
        other.type->copy(other.storage, storage);
    type = other.type;
}

void GraphValue::Clear() {
    if (const GraphType* held = std::exchange(type, nullptr))
        held->destroy(storage);
}

void GraphValue::RequireType(const GraphType& wanted) const {
    if (type == &wanted)
        return;

    const GraphBindings& bindings = Global<GraphBindings>();
    throw std::logic_error(
        fmt::format("expected {}, not {}", bindings.NameOf(&wanted), bindings.NameOf(type)));
}

bool GraphValue::operator==(const GraphValue& other) const {
    if (IsNull() || other.IsNull())
        return IsNull() == other.IsNull();
    // Types are not converted here: an int 1 and a float 1 differ. Values whose type has no
    // `equal` are unequal even to themselves.
    return type == other.type && type->equal && type->equal(storage, other.storage);
}

FormatArgument GraphValue::ToFormatArgument() const {
    return type && type->format ? type->format(storage) : FormatArgument();
}

const GraphValue* VariableTable::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == name; });
    return found == entries.end() ? nullptr : &found->second;
}

// Replaces an existing value in place, so a name occurs once; the new value may have another type.
void VariableTable::Set(std::string_view name, const GraphValue& value) {
    if (const GraphValue* existing = Find(name))
        const_cast<GraphValue&>(*existing) = value;
    else
        entries.emplace_back(name, value);
}

} // namespace Engine
