#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"

namespace Engine {

/// A channel tied to the thing that it moves. One whose object is missing does nothing.
class AnimatedProperty {
public:
    AnimatedProperty(const AnimationChannel& channel, GameObject& root, const Skeleton& skeleton);

    /// The value that leaves the thing as it was found.
    Vec4 Rest() const { return restValue; }

    /// The value that changes nothing on an additive layer.
    Vec4 Neutral() const { return Vec4(kind == Kind::Scale ? 1.0f : 0.0f); }

    void Write(Vec4 value) const;

private:
    enum class Kind { Position, Rotation, Scale, Active, Field };

    void BindField(GameObject& object, const std::string& name);
    void WriteField(Vec4 value) const;

    Kind kind = Kind::Field;
    Handle<Component> component; ///< The transform, for all but a field.
    Vec4 restValue{0.0f};
    Placement restPlacement;
    std::optional<Quat> parentAxes; ///< Of a humanoid bone.
    AnyRef field;
    const MethodInfo* setter = nullptr;
};

} // namespace Engine
