#pragma once

#include "engine/graphics/Command.h"
#include "engine/graphics/gl/Device.h"
#include "engine/graphics/gl/PixelTransfer.h"

#include <deque>

namespace Engine {

/// Runs command buffers on the device, and sees their read-backs through.
class CommandRunner {
public:
    explicit CommandRunner(Gl::Device& device) : device(device) {}

    /// A command that fails is logged, and the rest still run.
    void Run(const CommandBuffer& buffer);

    /// What running a buffer comes to without a device: its read-backs fail.
    static void FailReadbacks(const CommandBuffer& buffer);

    /// Completes read-backs in the order of their requests: all of them, or as many as are ready.
    void DeliverReadbacks(bool waits);

    /// Overwrites the device's target with `source`, scaled to fit.
    void Stretch(const Ref<Texture>& source);

    /// Shows a linear-sampling texture in the window, once the device presents what it has queued.
    void QueuePresent(const Ref<Texture>& screen, std::function<void()> shown);

private:
    struct PendingReadback {
        std::shared_ptr<Readback> request;
        Readback::Callback onDone;
        std::unique_ptr<Gl::PixelTransfer> transfer;
    };

    void Do(const Commands::SetTargets& command);
    void Do(const Commands::ClearTarget& command);
    void Do(const Commands::SetScissor& command);
    void Do(const Commands::SetMatrices& command);
    void Do(const Commands::Draw& command);
    void Do(const Commands::BlitPlain& command);
    void Do(const Commands::BlitWithPass& command);
    void Do(const Commands::WriteBytes& command);
    void Do(const Commands::Copy& command);
    void Do(const Commands::TakeTemporary& command);
    void Do(const Commands::ReturnTemporary& command);
    void Do(const Commands::SetValue& command);
    void Do(const Commands::SetTexture& command);
    void Do(const Commands::SwitchKeyword& command);
    void Do(const Commands::ReadBack& command);
    void Do(const Commands::AwaitReadbacks& command);

    Ref<Texture> Resolve(const TargetId& id) const;
    Ref<Texture> Require(const TargetId& id) const;
    void SetBlitDestination(const TargetId& destination);
    Material& BlitMaterial();

    Gl::Device& device;
    PropertyBlock temporaries;
    std::deque<PendingReadback> readbacks;
    std::shared_ptr<Material> blitMaterial;
};

} // namespace Engine
