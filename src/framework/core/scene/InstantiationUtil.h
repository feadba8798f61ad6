#pragma once

#include "engine/scene/Template.h"

#include <optional>

namespace Tolvex {
namespace InstantiationUtil {

/// Copies an object, with its children, under the same parent.
inline GameObject& Duplicate(const GameObject& object) {
    return Instantiate(object, {.parent = object.Parent()});
}

/// Copies the component's object likewise, and answers the copy's matching component.
template<std::derived_from<Component> T>
T& Duplicate(const T& component) {
    return Instantiate(component, {.parent = component.Owner().Parent()});
}

/// Switches the original off for good, and hands each of its active copies to `decorate(index, copy)`.
template<std::derived_from<Component> T, std::invocable<int, T&> Decorate>
void PopulateWithObject(GameObject& parent, T& original, int times, Decorate decorate) {
    original.Owner().SetActive(false);
    for (int index = 0; index < times; ++index)
        decorate(index, Instantiate(original, {.parent = &parent, .active = true}));
}

} // namespace InstantiationUtil

namespace ParticleUtil {

/// A copy of an effect at the top of the scene, turned as the original is unless a rotation is given.
template<std::derived_from<Component> Effect>
Effect& CreateInstance(const Effect& effect, Vec3 position, std::optional<Quat> rotation = {}) {
    return Instantiate(
        effect, {.position = position, .rotation = rotation.value_or(effect.GetTransform().Rotation())});
}

} // namespace ParticleUtil
} // namespace Tolvex
