#pragma once

#include "engine/base/Hash.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

/// The hashed name of a parameter or a state. Any text converts to one; keep it to hash only once.
struct AnimatorId {
    constexpr AnimatorId() = default;
    constexpr AnimatorId(std::string_view name) : hash(HashText(name)) {}
    constexpr AnimatorId(const char* name) : hash(HashText(name)) {}
    AnimatorId(const std::string& name) : hash(HashText(name)) {}

    bool operator==(const AnimatorId&) const = default;

    std::uint32_t hash = 0;
};

enum class AnimatorParameterKind { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorId id;
    AnimatorParameterKind kind = AnimatorParameterKind::Float;
    double value = 0.0; ///< Holds any float or int exactly; 1 stands for true.

    static void Describe(TypeBuilder<AnimatorParameter>& type) {
        type.Field("kind", &AnimatorParameter::kind).Shorthand();
        type.Field("value", &AnimatorParameter::value);
    }
};

} // namespace Engine
