/*
 * Ties an animation channel to a bone, an object or a component's field, and writes values to it.
 * The constructor finds the target once and keeps what later writes need: the placement at rest,
 * the axes of a bone's parent, or the field with its setter. Write then turns four packed numbers
 * back into what the target takes. Positions, rotations and scales are applied relative to the
 * rest, while active flags and fields are replaced outright.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/base/Text.h"

namespace Engine {
namespace {

/// Calls `visit` with the variable, if its type can be animated.
template<class Visitor>
bool VisitField(AnyRef field, Visitor visit) {
    // Returns whether the type matched, so the chain below stops at the first match and yields
    // false for a type that cannot be animated.
    const auto attempt = [&](auto* variable) {
        if (variable)
            visit(*variable);
        return variable != nullptr;
    };
    return attempt(field.As<float>()) || attempt(field.As<bool>()) || attempt(field.As<Vec2>()) ||
           attempt(field.As<Vec3>()) || attempt(field.As<Color>());
}

// Unused places are zero for a Vec2, but a single number fills the first three: 2.5 becomes (2.5,
// 2.5, 2.5, 0), and true becomes (1, 1, 1, 0).
template<class T>
Vec4 Pack(const T& value) {
    if constexpr (std::same_as<T, Color>)
        return value.Rgba();
    else if constexpr (std::same_as<T, Vec2>)
        return {value, 0.0f, 0.0f};
    else
        return {Vec3(value), 0.0f};
}

template<class T>
T Unpack(Vec4 value) {
    // A bool may arrive as a fraction: 0.49 reads as false and 0.5 as true.
    if constexpr (std::same_as<T, Color>)
        return {value.r, value.g, value.b, value.a};
    else if constexpr (std::same_as<T, bool>)
        return value.x >= 0.5f;
    else if constexpr (std::same_as<T, float>)
        return value.x;
    else
        return T(value);
}

GameObject* FindTarget(GameObject& root, std::string_view name) {
    if (name == ".")
        return &root;
    // A direct child wins over a deeper object of the same name. The result may be null.
    GameObject* child = root.FindChild(name);
    return child ? child : root.FindDescendant(name);
}

} // namespace

AnimatedProperty::AnimatedProperty(const AnimationChannel& channel, GameObject& root,
                                   const Skeleton& skeleton) {
    const auto boneId = ParseEnum<HumanBone>(channel.target);
    const Transform* bone = boneId ? skeleton.Find(*boneId) : nullptr;
    GameObject* object = bone ? &bone->Owner() : FindTarget(root, channel.target);
    if (!object)
        return;

    Transform& transform = object->GetTransform();
    component = &transform;
    restPlacement = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    if (bone) {
        // A bone rests as the skeleton says, not as it happens to be turned when the channel is
        // bound.
        restPlacement.rotation = skeleton[*boneId].rest;
        parentAxes = skeleton[*boneId].parentAxes;
    }

    if (channel.property == "position") {
        kind = Kind::Position;
    } else if (channel.property == "rotation") {
        kind = Kind::Rotation;
    } else if (channel.property == "scale") {
        kind = Kind::Scale;
        // Scale multiplies the rest, so one leaves it alone; position and rotation are offsets and
        // keep the default zero.
        restValue = Vec4(1.0f);
    } else if (channel.property == "active") {
        kind = Kind::Active;
        restValue = Pack(object->IsActiveSelf());
    } else {
        BindField(*object, channel.property);
    }
}

void AnimatedProperty::BindField(GameObject& object, const std::string& name) {
    for (Component* candidate : object.Components()) {
        const FieldInfo* info = candidate->GetType().FindField(name);
        if (!info)
            continue;

        // The cast gives the start of the most derived object, which can differ from the Component
        // pointer.
        field = info->In(dynamic_cast<void*>(candidate));
        if (!VisitField(field, [this](const auto& value) { restValue = Pack(value); }))
            continue;

        component = candidate;
        setter = candidate->GetType().FindMethod("Set" + ToUpper(name.substr(0, 1)) + name.substr(1));
        // A setter counts only if it takes exactly one argument of the field's own type; otherwise
        // the field is written directly.
        if (setter && (setter->parameters.size() != 1 || setter->parameters[0]->id != field.Type()))
            setter = nullptr;
        return;
    }

    // The constructor had set this to the transform; clearing it makes Write return early.
    component = nullptr;
    Log::Warning("{} has no field '{}' that a clip can animate.", object.FullPath(), name);
}

void AnimatedProperty::Write(Vec4 value) const {
    if (!component)
        return;

    // A pose that is held must not make layouts and shadows work, so equal values are not written.
    Transform& transform = component->GetTransform();
    switch (kind) {
    case Kind::Position: {
        const Vec3 offset = parentAxes ? glm::conjugate(*parentAxes) * Vec3(value) : Vec3(value);
        if (transform.LocalPosition() != restPlacement.position + offset)
            transform.SetLocalPosition(restPlacement.position + offset);
        break;
    }
    case Kind::Rotation: {
        const Quat turn = FromEuler(Vec3(value));
        // For a bone, the turn is carried from the kept axes into the parent's and applied on top
        // of the rest. Otherwise it turns about the object's own rested axes. Zero angles give the
        // rest either way.
        const Quat rotation = parentAxes
                                  ? glm::conjugate(*parentAxes) * turn * *parentAxes * restPlacement.rotation
                                  : restPlacement.rotation * turn;
        if (transform.LocalRotation() != rotation)
            transform.SetLocalRotation(rotation);
        break;
    }
    case Kind::Scale:
        if (transform.LocalScale() != restPlacement.scale * Vec3(value))
            transform.SetLocalScale(restPlacement.scale * Vec3(value));
        break;
    case Kind::Active:
        if (transform.Owner().IsActiveSelf() != Unpack<bool>(value))
            transform.Owner().SetActive(Unpack<bool>(value));
        break;
    case Kind::Field:
        WriteField(value);
        break;
    }
}

void AnimatedProperty::WriteField(Vec4 value) const {
    VisitField(field, [&]<class T>(T& variable) {
        const T wanted = Unpack<T>(value);
        if (!setter) {
            variable = wanted;
        } else if (variable != wanted) {
            AnyValue argument = wanted;
            setter->Invoke(*component, {&argument, 1});
        }
    });
}

} // namespace Engine
