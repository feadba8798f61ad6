#pragma once

#include "engine/base/Rotation.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where an object is. Every object has exactly one, as its first component; the hierarchy itself is the
/// GameObject's. Names without "Local" are in world space.
class Transform : public Component {
public:
    /// Null at the top of a scene.
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }

    virtual void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalPlacement(const Placement& placement);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }

    /// Exact unless a parent is both turned and unevenly scaled.
    Vec3 LossyScale() const;

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    /// As near as the parent allows.
    void SetLossyScale(Vec3 scale);
    void LookAt(Vec3 point, Vec3 up = Axis::up) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }

    const Mat4& LocalToWorld() const;

    /// Always finite: an axis that is scaled to nothing maps to 0.
    Mat4 WorldToLocal() const;

    Vec3 TransformPoint(Vec3 local) const { return Engine::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return Engine::TransformPoint(WorldToLocal(), world); }
    Vec3 TransformVector(Vec3 local) const { return Engine::TransformVector(LocalToWorld(), local); }
    Vec3 InverseTransformVector(Vec3 world) const { return Engine::TransformVector(WorldToLocal(), world); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Differs from its earlier answers once this or a parent has moved. Never 0.
    std::uint32_t Version() const;

    void Read(const DataNode& node, DataReader& reader) override;
    static void Describe(TypeBuilder<Transform>& type);

protected:
    /// Called whenever the object gets another parent, active or not, before any component hears of it.
    virtual void OnAttached() {}

private:
    friend class GameObject;

    void MarkMoved();
    void Refresh() const;

    Vec3 localPosition{0.0f};
    Quat localRotation = noRotation;
    Vec3 localScale{1.0f};

    // Worked out on demand. Everything below a stale transform is stale too.
    mutable Mat4 localToWorld{1.0f};
    mutable Quat worldRotation = noRotation;
    mutable std::uint32_t version = 0;
    mutable bool isStale = true;
};

} // namespace Engine
