/*
 * Plays buffers back on the device, sending each command to the Do overload for its type.
 * Overloads report bad input by throwing, which Run catches for each command separately. Texture
 * ids go through Resolve or Require, which look in `temporaries`; that block belongs to the
 * runner, so a temporary outlives the buffer that took it until its id is released or taken again.
 * Read-backs are started by one command, wait in `readbacks`, and are completed from the front by
 * DeliverReadbacks, either inside a buffer or when called from outside.
 */
#include "engine/graphics/CommandRunner.h"

#include "engine/base/Log.h"

#include <stdexcept>

namespace Engine {
namespace {

/// The passes of "Hidden/Blit".
enum BlitPass { CopyPass, FilterPass, AveragePass, PresentPass };

// An empty bitmap is how failure is passed in, and it has to be tested before the pixels are moved
// away. The callback comes last, so it sees a finished request.
void Complete(Readback& request, const Readback::Callback& onDone, Bitmap pixels) {
    request.hasError = pixels.IsEmpty();
    request.pixels = std::move(pixels);
    request.isDone = true;
    if (onDone)
        Log::Guard([&] { onDone(request); });
}

// Cuts an area down to a texture of `size`. In an 8 by 8 texture, x -2, y 3, width 6, height 10
// gives corners (0, 3) and (4, 8), so the result is {0, 3, 4, 5}. Clamping the high corner to no
// less than the low one makes an area that lies outside, or has a negative extent, come out with
// zero width or height, never a negative one.
PixelRect Clipped(const PixelRect& area, Vec2i size) {
    const Vec2i low = glm::clamp(Vec2i(area.x, area.y), Vec2i(0), size);
    const Vec2i high = glm::clamp(Vec2i(area.x + area.width, area.y + area.height), low, size);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

void CommandRunner::Run(const CommandBuffer& buffer) {
    const Gl::ViewScope scope(device);

    // By index, since a read-back's callback may record into this very buffer, or clear it.
    for (std::size_t i = 0; i < buffer.commands.size(); ++i) {
        try {
            std::visit([this](const auto& command) { Do(command); }, buffer.commands[i].action);
        } catch (const std::exception& error) {
            Log::Error("Command {} of buffer '{}' failed: {}", i, buffer.Name(), error.what());
        }
    }
}

void CommandRunner::FailReadbacks(const CommandBuffer& buffer) {
    for (std::size_t i = 0; i < buffer.commands.size(); ++i) {
        if (const auto* found = std::get_if<Commands::ReadBack>(&buffer.commands[i].action)) {
            // A copy, since the callback may clear the buffer and destroy the command that `found`
            // points to.
            const Commands::ReadBack command = *found;
            Complete(*command.request, command.onDone, {});
        }
    }
}

// Stops at the first transfer that is not ready, even if later ones are, which keeps the order of
// requests. An entry without a transfer had no usable source; it counts as ready and completes
// with an empty bitmap, hence with an error.
void CommandRunner::DeliverReadbacks(bool waits) {
    while (!readbacks.empty()) {
        const auto& transfer = readbacks.front().transfer;
        if (!waits && transfer && !transfer->IsReady())
            return;

        // Taken out of the queue before its callback runs, because the callback may execute
        // another buffer that adds to the queue or drains it.
        const PendingReadback pending = std::move(readbacks.front());
        readbacks.pop_front();
        Complete(*pending.request, pending.onDone, pending.transfer ? pending.transfer->Read() : Bitmap());
    }
}

// Made at the first use and then kept for all later blits.
Material& CommandRunner::BlitMaterial() {
    if (!blitMaterial)
        blitMaterial = Material::Create("Hidden/Blit");
    return *blitMaterial;
}

void CommandRunner::Stretch(const Ref<Texture>& source) {
    static const PropertyId tapsId = "_Taps";

    const Ref<Texture>& target = device.CurrentView().target;
    if (!target)
        throw std::logic_error("no render target is set");

    // One filtered tap averages two texels each way.
    const Vec2 taps = glm::ceil(Vec2(source->Size()) / Vec2(target->Size()) / 2.0f);
    // Going from 1000 to 250 texels is a ratio of 4, halved to 2 taps; from 1000 to 500 it is 1
    // tap; enlarging 100 to 400 gives 0.125, rounded up to 1.
    BlitMaterial().SetVector(tapsId, {taps, 0, 0});

    // A single tap both ways needs no averaging. Shrinking along one axis alone is enough for
    // AveragePass, and equal sizes override both with CopyPass.
    const BlitPass scaling = taps == Vec2(1) ? FilterPass : AveragePass;
    device.DrawFullScreen(source, BlitMaterial(), source->Size() == target->Size() ? CopyPass : scaling);
}

void CommandRunner::QueuePresent(const Ref<Texture>& screen, std::function<void()> shown) {
    device.QueuePresent(screen, BlitMaterial(), PresentPass, std::move(shown));
}

// A valid temporary id takes precedence over the texture. An empty id gives null, which callers
// may accept as "none", whereas an id that holds no temporary throws, so the two are not confused.
Ref<Texture> CommandRunner::Resolve(const TargetId& id) const {
    if (!id.temporary.IsValid())
        return id.texture;

    Ref<Texture> texture = temporaries.GetTexture(id.temporary);
    if (!texture)
        throw std::logic_error(fmt::format("there is no temporary target {}", id.temporary.Name()));
    return texture;
}

Ref<Texture> CommandRunner::Require(const TargetId& id) const {
    Ref<Texture> texture = Resolve(id);
    if (!texture)
        throw std::logic_error("a texture is missing");
    return texture;
}

// Goes through the SetTargets command, so a bad destination throws before the blit draws. An empty
// one leaves the current target alone.
void CommandRunner::SetBlitDestination(const TargetId& destination) {
    if (destination != TargetId())
        Do(Commands::SetTargets{destination, {}});
}

void CommandRunner::Do(const Commands::SetTargets& command) {
    // Should this fail, what follows must not land in the previous target.
    try {
        device.SetTarget(Require(command.first), Resolve(command.second),
                         {Resolve(command.further[0]), Resolve(command.further[1])});
    } catch (...) {
        device.SetTarget({});
        throw;
    }
}

void CommandRunner::Do(const Commands::ClearTarget& command) {
    device.Clear(command.clearsDepth, command.clearsColor, command.color);
}

void CommandRunner::Do(const Commands::SetScissor& command) {
    device.SetScissor(command.area);
}

void CommandRunner::Do(const Commands::SetMatrices& command) {
    device.SetMatrices(command.view, command.projection);
}

void CommandRunner::Do(const Commands::Draw& command) {
    if (!command.mesh || !command.material || !command.material->GetShader())
        throw std::logic_error("a draw needs a mesh, and a material with a shader");

    const bool drawsAll = command.pass < 0;
    // With a shader of three passes, -1 runs 0 to 2, while pass 1 runs from 1 to 1. A shader
    // without passes gives a last pass of -1, and the loop draws nothing.
    const int lastPass = drawsAll ? command.material->GetShader()->PassCount() - 1 : command.pass;
    for (int pass = drawsAll ? 0 : command.pass; pass <= lastPass; ++pass) {
        device.Draw({.mesh = *command.mesh,
                     .material = *command.material,
                     .model = command.model,
                     .subMesh = command.subMesh,
                     .pass = pass,
                     .overrides = {&command.properties}});
    }
}

void CommandRunner::Do(const Commands::BlitPlain& command) {
    // Must come before Stretch, which takes its size and its output from the device's current
    // target.
    SetBlitDestination(command.destination);
    Stretch(Require(command.source));
}

void CommandRunner::Do(const Commands::BlitWithPass& command) {
    if (!command.material)
        throw std::logic_error("the blit's material is missing");

    SetBlitDestination(command.destination);
    // Resolve and not Require: an empty source is passed on as null, for a material that may not
    // need one.
    device.DrawFullScreen(Resolve(command.source), *command.material, command.pass);
}

void CommandRunner::Do(const Commands::WriteBytes& command) {
    SetBlitDestination(command.destination);
    const Ref<Texture> source = Require(command.source);
    const Ref<Texture>& target = device.CurrentView().target;
    if (!target)
        throw std::logic_error("no render target is set");
    if (source->Size() != target->Size())
        throw std::logic_error("bytes are written between textures of one size");
    if (source->Format() != TextureFormat::Rgba8 || !target->IsRgba8())
        throw std::logic_error("bytes are written from an 8-bit linear texture into an 8-bit one");

    // Sampled at each texel's centre, a source without filtering gives its bytes as a fetch does, and a software
    // rasteriser draws such a pass faster.
    const BlitPass pass = source->Description().filter == TextureFilter::Nearest ? FilterPass : CopyPass;
    // Drawing is possible when the target is linear, as no encoding happens on writing, or when
    // the driver can write raw bytes to an sRGB one. Otherwise the bytes are copied, which is
    // refused for a multisampled target.
    if (target->Format() == TextureFormat::Rgba8 || device.WritesRawBytes())
        device.DrawFullScreenBytes(source, BlitMaterial(), pass);
    else if (target->Description().samples > 1)
        throw std::logic_error("this driver cannot write bytes into a multisampled target");
    else
        Gl::PixelTransfer::CopyBytes(*source, *target, 0, 0, source->Size());
}

void CommandRunner::Do(const Commands::Copy& command) {
    const Ref<Texture> source = Require(command.source);
    const Ref<Texture> destination = Require(command.destination);
    if (source->Size() != destination->Size())
        throw std::logic_error("a copy needs textures of one size");

    // Clipping to the source also fits the destination, since their sizes were found equal.
    const PixelRect area = Clipped(command.area.value_or(PixelRect::Covering(*source)), source->Size());
    // Comes before the formats are compared, so an empty copy, or one onto itself, does nothing
    // and raises no error.
    if (source == destination || area.width == 0 || area.height == 0)
        return;

    // Equal formats go through the device. What remains for the byte copy is a pair of 8-bit RGBA
    // textures that differ in format.
    if (source->Format() == destination->Format())
        device.CopyColor(*source, *destination, area);
    else if (source->IsRgba8() && destination->IsRgba8())
        Gl::PixelTransfer::CopyBytes(*source, *destination, area.x, area.y, {area.width, area.height});
    else
        throw std::logic_error("a copy cannot convert between these formats; a blit can");
}

void CommandRunner::Do(const Commands::TakeTemporary& command) {
    // An id taken twice first gives up its old texture, which would otherwise stay bound under any
    // other global names.
    Do(Commands::ReturnTemporary{command.id});

    const Ref<Texture> texture = RenderTexture::Temporary(command.description);
    temporaries.SetTexture(command.id, texture);
    Graphics::Globals().SetTexture(command.id, texture);
}

void CommandRunner::Do(const Commands::ReturnTemporary& command) {
    // Under whatever names it was bound, or the pool would not get it back.
    if (const Ref<Texture> texture = temporaries.GetTexture(command.id))
        Graphics::Globals().RemoveTexture(*texture);
    // Removed last, since the lookup above needs the entry.
    temporaries.Remove(command.id);
}

void CommandRunner::Do(const Commands::SetValue& command) {
    Graphics::Globals().Set(command.id, command.value);
}

void CommandRunner::Do(const Commands::SetTexture& command) {
    // The global gets the texture itself and not the id, which is why returning a temporary has to
    // unbind it by texture.
    Graphics::Globals().SetTexture(command.id, Resolve(command.texture));
}

void CommandRunner::Do(const Commands::SwitchKeyword& command) {
    if (command.material)
        command.material->SetKeyword(command.keyword, command.isEnabled);
}

void CommandRunner::Do(const Commands::ReadBack& command) {
    // Queued first, so that a request whose source is no good still ends, with an error.
    PendingReadback& pending = readbacks.emplace_back(PendingReadback{command.request, command.onDone, {}});

    // This may throw for an unknown temporary. The queued entry then keeps its null transfer,
    // which later completes it as failed.
    Ref<Texture> source = Resolve(command.source);
    // Other formats are first drawn into a temporary of the same size, for which Stretch picks
    // CopyPass. The inner scope keeps this change of view from reaching the commands that follow.
    if (source && !source->IsRgba8()) {
        const Gl::ViewScope scope(device);
        const Ref<Texture> rounded = RenderTexture::Temporary({source->Width(), source->Height()});
        device.SetView({.target = rounded});
        Stretch(source);
        // Holds the temporary beyond this block, until the transfer has been started from it.
        source = rounded;
    }
    if (source)
        pending.transfer = std::make_unique<Gl::PixelTransfer>(*source);
}

void CommandRunner::Do(const Commands::AwaitReadbacks&) {
    // Callbacks run in here and may clear the buffer being run, so the command is not touched
    // afterwards.
    DeliverReadbacks(true);
}

} // namespace Engine
