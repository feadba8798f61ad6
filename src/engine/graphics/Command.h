/*
 * Value structs, one for each kind of recorded operation, are joined in one variant so that a
 * buffer can keep them in a single vector in recording order. CommandBuffer's methods fill them
 * in, and CommandRunner visits the variant, where the struct's type selects the Do overload.
 * Textures may be named by a temporary's id, which is looked up when the command runs and not when
 * it is recorded.
 */
#pragma once

#include "engine/graphics/CommandBuffer.h"

/// What a CommandBuffer records and CommandRunner runs.
namespace Engine::Commands {

struct SetTargets {
    TargetId first;
    TargetId second;
    // The third and fourth targets. Left empty by the two-target call, they resolve to null
    // textures.
    std::array<TargetId, 2> further;
};

struct ClearTarget {
    bool clearsDepth;
    bool clearsColor;
    Vec4 color;
};

struct SetScissor {
    // No value turns the scissor off.
    std::optional<PixelRect> area;
};

struct SetMatrices {
    Mat4 view;
    Mat4 projection;
};

struct Draw {
    Ref<Mesh> mesh;
    Ref<Material> material;
    Mat4 model;
    int subMesh;
    // Negative means all passes of the material's shader.
    int pass;
    PropertyBlock properties;
};

struct BlitPlain {
    TargetId source;
    TargetId destination;
};

struct BlitWithPass {
    TargetId source;
    TargetId destination;
    Ref<Material> material;
    int pass;
};

struct WriteBytes {
    TargetId source;
    TargetId destination;
};

struct Copy {
    TargetId source;
    TargetId destination;
    std::optional<PixelRect> area;
};

struct TakeTemporary {
    PropertyId id;
    TextureDescription description;
};

struct ReturnTemporary {
    PropertyId id;
};

struct SetValue {
    PropertyId id;
    PropertyValue value;
};

struct SetTexture {
    PropertyId id;
    TargetId texture;
};

struct SwitchKeyword {
    std::shared_ptr<Material> material;
    PropertyId keyword;
    bool isEnabled;
};

struct ReadBack {
    TargetId source;
    // Shared with whoever asked, so the result still reaches them if the buffer is cleared after
    // it ran.
    std::shared_ptr<Readback> request;
    Readback::Callback onDone;
};

// Carries no data, since it applies to the runner's whole queue.
struct AwaitReadbacks {};

} // namespace Engine::Commands

namespace Engine {

// A new kind of command needs an entry here and a Do overload in CommandRunner, or the visit there
// does not compile.
struct CommandBuffer::Command {
    std::variant<Commands::SetTargets, Commands::ClearTarget, Commands::SetScissor, Commands::SetMatrices,
                 Commands::Draw, Commands::BlitPlain, Commands::BlitWithPass, Commands::WriteBytes,
                 Commands::Copy, Commands::TakeTemporary, Commands::ReturnTemporary, Commands::SetValue,
                 Commands::SetTexture, Commands::SwitchKeyword, Commands::ReadBack, Commands::AwaitReadbacks>
        action;
};

} // namespace Engine
