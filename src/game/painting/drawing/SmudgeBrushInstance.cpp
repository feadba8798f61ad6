/*
 * Smears paint by recording one Drag for each pair of valid neighbouring stamps: it picks up the
 * output under the earlier stamp into a buffer of fixed size and deposits it at the later one.
 * Draw takes stamps straight from the stamper and borrows the buffers once for all its drags,
 * after which it records the output over the base maps.
 */
#include "game/painting/drawing/SmudgeBrushInstance.h"

#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"
#include "framework/services/settings/Settings.h"
#include "game/painting/drawing/PaintUtil.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <limits>

namespace Marovane::Painting {
namespace {

constexpr int PickUpPass = 0;
constexpr int DepositPass = 1;
constexpr int PickUpSize = 512;

} // namespace

SmudgeBrushInstance::SmudgeBrushInstance(const BrushConfig& config)
    : BrushInstance(config), commands("Draw_" + config.shader->Name()) {}

void SmudgeBrushInstance::Draw(const ICanvas&, std::span<const CanvasStamp>, CommandBuffer&, bool) {
    throw std::logic_error("A smudge brush cannot draw batches of stamps");
}

int SmudgeBrushInstance::Draw(const ICanvas& canvas, ICanvasStamper& stamper, int /*maxStamps*/) {
    using namespace PaintUtil;

    const PaintMaps output = PaintMaps::Output(canvas);
    const PaintMaps base = PaintMaps::Base(canvas);
    const Ref<Mesh> mesh = canvas.GetMesh();
    // Checked before anything is borrowed or taken, so this way out has no temporaries to release
    // and leaves the stamper where it was.
    if (!output.IsComplete() || !base.IsComplete() || !mesh) {
        Log::Warning("No RW tex");
        return 0;
    }

    const TextureDescription pickUp{PickUpSize, PickUpSize, output.rgba->Format()};
    const std::pair<PropertyId, TextureDescription> temporaries[] = {
        {ShaderId_BufferTex_RGBA, pickUp},
        {ShaderId_BufferTex_FW, pickUp},
        {ShaderId_MainTex_RGBA, output.rgba->Description()},
        {ShaderId_MainTex_FW, output.fw->Description()},
    };
    for (const auto& [id, description] : temporaries)
        commands.GetTemporary(id, description);

    int pairs = 0;
    // The limit bounds pairs, not stamps: an invalid stamp, or one whose predecessor is invalid,
    // does not count towards it.
    while (pairs < Settings::PaintingMaxStamps && stamper.MoveNext(canvas)) {
        if (!stamper.Current().isValid)
            continue;

        // Kept even when there is nothing to drag from, so that CurrentAngle follows each valid
        // stamp.
        lastRotation = stamper.Current().angle;
        if (stamper.Previous().isValid) {
            Drag(stamper.Previous(), stamper.Current(), output, mesh);
            ++pairs;
        }
    }

    for (const auto& [id, description] : temporaries)
        commands.ReleaseTemporary(id);

    // Blits rather than copies, because the base maps are deeper than the output maps.
    commands.Blit(output.rgba, base.rgba);
    commands.Blit(output.fw, base.fw);

    if (pairs >= 2)
        Graphics::Execute(commands);
    // The buffer is a member, so commands left in it would run again with a later call.
    commands.Clear();
    return 0;
}

void SmudgeBrushInstance::Drag(const CanvasStamp& from, const CanvasStamp& to, const PaintMaps& output,
                               const Ref<Mesh>& mesh) {
    using namespace PaintUtil;

    // Taken anew for each pair, since a pass cannot reliably sample the maps it draws into, and
    // each drag must start from what the last one left.
    commands.CopyTexture(output.rgba, ShaderId_MainTex_RGBA);
    commands.CopyTexture(output.fw, ShaderId_MainTex_FW);

    // Bounds of 0.1 by 0.05 give a view 0.2 wide and 0.1 high, stretched over all 512 by 512
    // texels.
    const Mat4 overStamp = glm::ortho(-from.bounds.x, from.bounds.x, -from.bounds.y, from.bounds.y,
                                      std::numeric_limits<float>::denorm_min(), 1000.0f);
    commands.SetViewProjection(from.ToShaderMatrix(), overStamp);
    commands.SetGlobalInt(ShaderId_PreviousPatternIndex, from.patternIndex);
    commands.SetRenderTarget(ShaderId_BufferTex_RGBA, ShaderId_BufferTex_FW);

    // What lies beyond the canvas's edge is bare, not whatever the pooled buffers last held.
    commands.ClearRenderTarget(false, true, Color::clear);
    commands.DrawMesh(mesh, Mat4(1.0f), material, 0, PickUpPass);

    // The view stays that of the earlier stamp; this matrix tells the deposit where the later one
    // lies.
    commands.SetGlobalMatrix(ShaderId_Projection, to.ToShaderMatrix());
    commands.SetRenderTarget(output.rgba, output.fw);
    commands.DrawMesh(mesh, Mat4(1.0f), material, 0, DepositPass);
}

} // namespace Marovane::Painting
