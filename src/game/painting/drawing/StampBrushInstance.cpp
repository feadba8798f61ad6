/*
 * Turns batches of stamps into recorded passes over the canvas's stroke, base and output maps.
 * Draw gathers pressed stamps into one mesh, the run, until a released stamp or the end of the
 * batch makes DrawRun record it. A release then has CommitStroke lay the stroke over the base, and
 * ShowStroke redraws the output where it is stale. The workspace carries the changed tiles between
 * batches: a footprint starts in unfilled, and CloseSeams moves it to stroke and staleOutput. A
 * run must be drawn before a commit or a show, which both read the stroke maps.
 */
#include "game/painting/drawing/StampBrushInstance.h"

#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"
#include "game/painting/drawing/BufferedDualRT.h"
#include "game/painting/drawing/PaintUtil.h"

#include <cmath>

namespace Marovane::Painting {
namespace {

/// In texels around a stamp: one for rounding, and two that closing a seam may reach.
constexpr float FootprintMargin = 3.0f;

/// A damaged stream can hold any size and colour, and one NaN would spoil the maps for good.
bool IsPrintable(const CanvasStamp& stamp) {
    constexpr float LargestRadius = 1e6f;

    const BlitColor& color = stamp.color;
    const bool hasSaneSize = stamp.bounds.x > 0.0f && stamp.bounds.x < LargestRadius;
    const Vec4 channels(color.r, color.g, color.b, color.a);
    // One bad component makes the whole length NaN or infinite, so one test covers all four. A
    // finite 1e20 is refused too, since its square overflows a float.
    return hasSaneSize && std::isfinite(glm::length(channels)) && std::isfinite(glm::length(stamp.angle));
}

} // namespace

StampBrushInstance::StampBrushInstance(const BrushConfig& config)
    : BrushInstance(config), fill(config.fill), wetness(config.wetness) {
    material->SetKeyword("BLEND_MULTIPLY", opacitySettings.IsMultiply());
    material->SetFloat(PaintUtil::ShaderId_Fill, fill);
    material->SetFloat(PaintUtil::ShaderId_Wetness, wetness);
}

void StampBrushInstance::Draw(const ICanvas& canvas, std::span<const CanvasStamp> stamps,
                              CommandBuffer& commands, bool showIntermediateResults) {
    const PaintMaps output = PaintMaps::Output(canvas);
    const PaintMaps base = PaintMaps::Base(canvas);
    const PaintMaps stroke = PaintMaps::Stroke(canvas);
    const Ref<Mesh> mesh = canvas.GetMesh();
    StrokeWorkspace* workspace = stroke.rgba ? canvas.GetPaintMaterial()->Workspace() : nullptr;
    if (!output.IsComplete() || !base.IsComplete() || !stroke.IsComplete() || !mesh || !workspace) {
        Log::Warning("No RW tex");
        return;
    }

    const Batch batch{commands, *workspace, output, base, stroke, Graphics::HasFramebufferFetch()};
    commands.SetName("StampBrushInstance");
    if (workspace->mesh != mesh)
        AdoptMesh(batch, mesh);
    // If another brush last showed this stroke, all its tiles are stale, because this brush may
    // blend it with another opacity or mode.
    if (std::exchange(workspace->shownWith, Id()) != Id())
        workspace->staleOutput.Add(workspace->stroke);

    miniMeshes.resize(std::max(miniMeshes.size(), stamps.size()));
    miniMeshCanvas->UpdateMiniMeshArray(canvas.GetMeshId(), mesh, stamps, miniMeshes);

    TargetStroke(batch);
    // Stamp 0 is neither printed nor taken as a release, so a batch of one stamp adds no paint.
    for (std::size_t i = 1; i < stamps.size(); ++i) {
        if (!stamps[i].isPressed) {
            DrawRun(batch);
            CommitStroke(batch);
        } else if (IsPrintable(stamps[i])) {
            Print(batch, stamps[i], *miniMeshes[i]);
        }
    }
    DrawRun(batch);

    if (showIntermediateResults)
        ShowStroke(batch);
}

void StampBrushInstance::AdoptMesh(const Batch& batch, const Ref<Mesh>& mesh) const {
    StrokeWorkspace& workspace = batch.workspace;
    workspace.mesh = mesh;
    workspace.atlas = UvAtlas(*mesh);
    workspace.shell = nullptr;
    // A null shell makes CloseSeams skip its fill pass but still move the tiles on.
    if (!workspace.atlas.HasSeams())
        return;

    // Drawn at once, since later batches rely on it even if this one is never executed.
    const Vec2i size = batch.stroke.rgba->Size();
    workspace.shell = std::make_shared<RenderTexture>(TextureDescription{size.x, size.y, TextureFormat::R8});
    CommandBuffer commands("StampBrushInstance_Shell");
    commands.SetRenderTarget(workspace.shell);
    commands.ClearRenderTarget(false, true, Color::clear);
    commands.DrawMesh(mesh, Mat4(1.0f), material, 0, UVShellPass);
    Graphics::Execute(commands);
}

void StampBrushInstance::TargetStroke(const Batch& batch) {
    if (batch.commitsInPlace)
        batch.commands.SetRenderTargets(batch.stroke.rgba, batch.stroke.fw, batch.base.rgba, batch.base.fw);
    else
        batch.commands.SetRenderTarget(batch.stroke.rgba, batch.stroke.fw);
}

void StampBrushInstance::Print(const Batch& batch, const CanvasStamp& stamp, const Mesh& piece) {
    if (!run) {
        // A count of 1 means that runMeshes alone holds the mesh. A recorded draw that still holds
        // it raises the count, which keeps vertices that are yet to be drawn from being cleared.
        const auto isFree = [](const std::shared_ptr<Mesh>& mesh) { return mesh.use_count() == 1; };
        const auto free = std::ranges::find_if(runMeshes, isFree);
        run = free != runMeshes.end() ? *free : runMeshes.emplace_back(std::make_shared<Mesh>());
        run->Edit().Clear();
    }

    BlitColor paint = stamp.color;
    paint.fill = fill;
    paint.wetness = wetness;
    const BlitColor premultiplied = paint.ToPremultiplied(opacitySettings.flow);
    const Vec4 color(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    const Vec4 place(stamp.point, static_cast<float>(stamp.patternIndex));
    const Vec4 rotation(stamp.angle.x, stamp.angle.y, stamp.angle.z, stamp.angle.w);
    const Vec4 bounds(stamp.bounds, 0.0f);

    const MeshData& source = piece.Data();
    MeshData& vertices = run->Edit();
    // Every corner becomes a vertex of its own, so that each can carry the values of its stamp.
    // Indices 0 1 2 0 2 3 of a piece add six vertices, numbered on from those already in the run.
    for (const std::uint32_t corner : piece.Indices(0)) {
        vertices.indices.push_back(static_cast<std::uint32_t>(vertices.positions.size()));
        vertices.positions.push_back(source.positions[corner]);
        vertices.normals.push_back(source.normals.empty() ? Vec3(0.0f, 0.0f, -1.0f) : source.normals[corner]);
        vertices.uvs.push_back(source.uvs[corner]);
        vertices.colors.push_back(color);
        vertices.extras[0].push_back(place);
        vertices.extras[1].push_back(rotation);
        vertices.extras[2].push_back(bounds);
    }

    StrokeWorkspace& workspace = batch.workspace;
    // The margin is in texels but the atlas works in UV: on a map 1024 wide, 3 texels are about
    // 0.003.
    workspace.atlas.AddFootprint(stamp, FootprintMargin / Vec2(batch.stroke.rgba->Size()),
                                 workspace.unfilled);
    lastRotation = stamp.angle;
}

void StampBrushInstance::DrawRun(const Batch& batch) {
    if (!run)
        return;

    // Emptying run makes the next Print pick a free mesh, so later stamps are not added to a draw
    // that is already recorded. No target is set here: the stroke maps must still be bound.
    batch.commands.DrawMesh(std::exchange(run, nullptr), Mat4(1.0f), material, 0, StampRunPass);
}

void StampBrushInstance::CommitStroke(const Batch& batch) {
    CloseSeams(batch);
    if (batch.workspace.stroke.IsEmpty())
        return;

    CommandBuffer& commands = batch.commands;
    blitter.ConfineTo(batch.workspace.stroke);
    if (batch.commitsInPlace) {
        // Closing the seams may have drawn into the stroke maps alone.
        TargetStroke(batch);
        blitter.Cover(commands, material, CommitPass);
    } else if (opacitySettings.IsMultiply()) {
        // Blend samples the base, so it cannot draw straight into it and needs a separate
        // destination first.
        BufferedDualRT base(commands, batch.base);
        Blend(commands, batch.stroke, base.Source(), base.Destination());
        base.Flush(blitter);
        blitter.Wipe(commands, batch.stroke);
    } else {
        blitter.Blit(commands, batch.stroke, batch.base, material, BlendOntoPass);
        blitter.Wipe(commands, batch.stroke);
    }

    // The output is then drawn again from the base as it was stored, so that each of its texels comes out
    // the same however the stamps were divided into batches, and whether it was shown between them or not.
    batch.workspace.staleOutput.Add(batch.workspace.stroke);
    // Cleared only once its tiles have been handed to staleOutput. The stroke maps are wiped there
    // by now, so the next stroke starts from no tiles.
    batch.workspace.stroke.Clear();
}

/// Takes in what was stamped since the last call.
void StampBrushInstance::CloseSeams(const Batch& batch) {
    CommandBuffer& commands = batch.commands;
    StrokeWorkspace& workspace = batch.workspace;

    if (workspace.shell && !workspace.unfilled.IsEmpty()) {
        blitter.ConfineTo(workspace.unfilled);
        BufferedDualRT stroke(commands, batch.stroke);
        commands.SetGlobalTexture(PaintUtil::ShaderId_Shell, workspace.shell);
        blitter.Blit(commands, stroke.Source(), stroke.Destination(), material, FillPass);
        commands.SetGlobalTexture(PaintUtil::ShaderId_Shell, {});
        stroke.Flush(blitter);
    }

    // This happens without a shell too, since commits and shows are confined by these regions and
    // not by unfilled.
    workspace.stroke.Add(workspace.unfilled);
    workspace.staleOutput.Add(workspace.unfilled);
    workspace.unfilled.Clear();
}

void StampBrushInstance::ShowStroke(const Batch& batch) {
    CloseSeams(batch);
    if (batch.workspace.staleOutput.IsEmpty())
        return;

    blitter.ConfineTo(batch.workspace.staleOutput);
    Blend(batch.commands, batch.stroke, batch.base, batch.output);
    // The stroke region is kept, since the maps hold that paint until a commit.
    batch.workspace.staleOutput.Clear();
}

void StampBrushInstance::Blend(CommandBuffer& commands, const MapTargets& stroke, const MapTargets& base,
                               const MapTargets& destination) const {
    // The blit takes the stroke as its source, so the base goes in through globals, which are
    // emptied again afterwards. The destination must be neither of the two.
    commands.SetGlobalTexture(PaintUtil::ShaderId_MainTex2, base.rgba);
    commands.SetGlobalTexture(PaintUtil::ShaderId_MainTex2_FW, base.fw);
    blitter.Blit(commands, stroke, destination, material, BlendPass);
    commands.SetGlobalTexture(PaintUtil::ShaderId_MainTex2, {});
    commands.SetGlobalTexture(PaintUtil::ShaderId_MainTex2_FW, {});
}

} // namespace Marovane::Painting
