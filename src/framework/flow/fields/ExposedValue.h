#pragma once

#include "engine/scene/data/TypeBuilder.h"
#include "framework/flow/fields/FlowHash.h"

#include <optional>

namespace Tolvex::Flow {

/// A cell that bindings get hold of and change in place, where other fields are copied out and written back.
template<class T>
struct ExposedValue {
    T value{};

    std::uint32_t Hash() const { return HashFields(value); }
    bool operator==(const ExposedValue&) const = default;

    static void Describe(TypeBuilder<ExposedValue>& type) {
        type.Field("value", &ExposedValue::value).Shorthand();
    }
};

using ExposedValueInt = ExposedValue<int>;
using ExposedValueFloat = ExposedValue<float>;

/// A cell that is empty until it is first written.
template<class T>
using OutputValue = std::optional<T>;

} // namespace Tolvex::Flow
