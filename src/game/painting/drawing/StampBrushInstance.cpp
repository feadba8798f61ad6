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
    return hasSaneSize && std::isfinite(glm::length(channels)) && std::isfinite(glm::length(stamp.angle));
}

/// Takes a buffer for each of the two maps, until ReturnBuffers.
BufferedDualRT TakeBuffers(CommandBuffer& commands, const PaintMaps& maps) {
    commands.GetTemporary(PaintUtil::ShaderId_MainTex_RGBA_Buf, maps.rgba->Description());
    commands.GetTemporary(PaintUtil::ShaderId_MainTex_FW_Buf, maps.fw->Description());
    return {{maps.rgba, PaintUtil::ShaderId_MainTex_RGBA_Buf}, {maps.fw, PaintUtil::ShaderId_MainTex_FW_Buf}};
}

void ReturnBuffers(CommandBuffer& commands) {
    commands.ReleaseTemporary(PaintUtil::ShaderId_MainTex_RGBA_Buf);
    commands.ReleaseTemporary(PaintUtil::ShaderId_MainTex_FW_Buf);
}

} // namespace

StampBrushInstance::StampBrushInstance(const BrushConfig& config)
    : BrushInstance(config), fill(config.fill), wetness(config.wetness) {
    material->SetKeyword("BLEND_MULTIPLY", opacitySettings.IsMultiply());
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

    const Batch batch{commands, *workspace, output, base, stroke};
    commands.SetName("StampBrushInstance");
    if (workspace->mesh != mesh)
        AdoptMesh(batch, mesh);
    if (std::exchange(workspace->shownWith, Id()) != Id())
        workspace->staleOutput.Add(workspace->stroke);

    miniMeshes.resize(std::max(miniMeshes.size(), stamps.size()));
    miniMeshCanvas->UpdateMiniMeshArray(canvas.GetMeshId(), mesh, stamps, miniMeshes);

    commands.SetRenderTarget(stroke.rgba, stroke.fw);
    for (std::size_t i = 1; i < stamps.size(); ++i) {
        if (!stamps[i].isPressed)
            CommitStroke(batch);
        else if (IsPrintable(stamps[i]))
            Print(batch, stamps[i], miniMeshes[i]);
    }

    if (showIntermediateResults)
        ShowStroke(batch);
}

void StampBrushInstance::AdoptMesh(const Batch& batch, const Ref<Mesh>& mesh) const {
    StrokeWorkspace& workspace = batch.workspace;
    workspace.mesh = mesh;
    workspace.atlas = UvAtlas(*mesh);
    workspace.shell = nullptr;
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

void StampBrushInstance::Print(const Batch& batch, const CanvasStamp& stamp, const Ref<Mesh>& piece) {
    BlitColor paint = stamp.color;
    paint.fill = fill;
    paint.wetness = wetness;

    batch.commands.SetGlobalMatrix(PaintUtil::ShaderId_Projection, stamp.ToShaderMatrix());
    batch.commands.SetGlobalMatrix(
        PaintUtil::ShaderId_ProjectionPatternColor,
        PaintUtil::ColorToShaderMatrix(paint.ToPremultiplied(opacitySettings.flow)));
    batch.commands.DrawMesh(piece, Mat4(1.0f), material, 0, StampPass);

    StrokeWorkspace& workspace = batch.workspace;
    workspace.atlas.AddFootprint(stamp, FootprintMargin / Vec2(batch.stroke.rgba->Size()),
                                 workspace.unfilled);
    lastRotation = stamp.angle;
}

void StampBrushInstance::CommitStroke(const Batch& batch) {
    CloseSeams(batch);
    if (batch.workspace.stroke.IsEmpty())
        return;

    CommandBuffer& commands = batch.commands;
    ConfineTo(batch, batch.workspace.stroke);
    BufferedDualRT base = TakeBuffers(commands, batch.base);
    Blend(commands, batch.stroke.rgba, base.rgba.source, base.rgba.destination);
    Blend(commands, batch.stroke.fw, base.fw.source, base.fw.destination);
    base.Flush(commands, areas);
    ReturnBuffers(commands);

    Wipe(commands, batch.stroke);
    batch.workspace.stroke.Clear();
}

/// Takes in what was stamped since the last call.
void StampBrushInstance::CloseSeams(const Batch& batch) {
    CommandBuffer& commands = batch.commands;
    StrokeWorkspace& workspace = batch.workspace;

    if (workspace.shell && !workspace.unfilled.IsEmpty()) {
        ConfineTo(batch, workspace.unfilled);
        BufferedDualRT stroke = TakeBuffers(commands, batch.stroke);
        commands.SetGlobalTexture(PaintUtil::ShaderId_Shell, workspace.shell);
        Blit(commands, stroke.rgba.source, stroke.rgba.destination, FillPass);
        Blit(commands, stroke.fw.source, stroke.fw.destination, FillPass);
        commands.SetGlobalTexture(PaintUtil::ShaderId_Shell, {});
        stroke.Flush(commands, areas);
        ReturnBuffers(commands);
    }

    workspace.stroke.Add(workspace.unfilled);
    workspace.staleOutput.Add(workspace.unfilled);
    workspace.unfilled.Clear();
}

void StampBrushInstance::ShowStroke(const Batch& batch) {
    CloseSeams(batch);

    ConfineTo(batch, batch.workspace.staleOutput);
    Blend(batch.commands, batch.stroke.rgba, batch.base.rgba, batch.output.rgba);
    Blend(batch.commands, batch.stroke.fw, batch.base.fw, batch.output.fw);
    batch.workspace.staleOutput.Clear();
}

void StampBrushInstance::ConfineTo(const Batch& batch, const TileRegion& region) {
    region.ToRectangles(batch.stroke.rgba->Size(), areas);
}

void StampBrushInstance::Blend(CommandBuffer& commands, const TargetId& stroke, const TargetId& base,
                               const TargetId& destination) const {
    commands.SetGlobalTexture(PaintUtil::ShaderId_MainTex2, base);
    Blit(commands, stroke, destination, BlendPass);

    // Left set, the global would keep a working map alive after the edit.
    commands.SetGlobalTexture(PaintUtil::ShaderId_MainTex2, {});
}

void StampBrushInstance::Blit(CommandBuffer& commands, const TargetId& source, const TargetId& destination,
                              int pass) const {
    for (const PixelRect& area : areas) {
        commands.EnableScissor(area);
        commands.Blit(source, destination, material, pass);
    }
    commands.DisableScissor();
}

/// Leaves the maps as the render targets.
void StampBrushInstance::Wipe(CommandBuffer& commands, const PaintMaps& maps) const {
    commands.SetRenderTarget(maps.rgba, maps.fw);
    for (const PixelRect& area : areas) {
        commands.EnableScissor(area);
        commands.ClearRenderTarget(false, true, Color::clear);
    }
    commands.DisableScissor();
}

} // namespace Marovane::Painting
