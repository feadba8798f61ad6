#pragma once

#include "engine/camera/CameraBlend.h"
#include "engine/camera/VirtualCamera.h"

namespace Marovane::World {

/// Stands for a virtual camera in a table of blends, which knows cameras by their objects' names.
class BlendIdBase : public Asset {
public:
    std::string guid;

    static void Describe(TypeBuilder<BlendIdBase>& type);

    virtual void ApplyTo(VirtualCamera* camera) const = 0;
};

/// Gives its name to the camera.
class BlendId final : public BlendIdBase {
public:
    void ApplyTo(VirtualCamera* camera) const override;
};

/// For a camera that has the name already, or for "*".
class FixedBlendId final : public BlendIdBase {
public:
    bool isAppliedToCamera = false;

    static void Describe(TypeBuilder<FixedBlendId>& type);

    void ApplyTo(VirtualCamera* camera) const override;
};

struct BlendFromTo {
    Ref<BlendIdBase> from;
    Ref<BlendIdBase> to;
    CameraBlend blend;

    static void Describe(TypeBuilder<BlendFromTo>& type);
};

class Blends final : public Asset {
public:
    std::vector<BlendFromTo> blends;

    static void Describe(TypeBuilder<Blends>& type);

    Ref<CameraBlendTable> CreateSettings() const;
};

/// Gives the CameraBrain on the same object its table.
class VistaneBrainBlendConfigAssigner final : public Component {
public:
    Ref<Blends> blends;

    static void Describe(TypeBuilder<VistaneBrainBlendConfigAssigner>& type);

private:
    void OnCreate() override;
};

/// Names the virtual camera on the same object.
class VistaneBlendCamera final : public Component {
public:
    Ref<BlendId> blendId;

    static void Describe(TypeBuilder<VistaneBlendCamera>& type);

private:
    void OnCreate() override;
};

} // namespace Marovane::World
