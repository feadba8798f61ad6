/*
 * Records draws of a quad mesh that covers only the chosen region. ConfineTo must come first, as
 * it builds the mesh in area that Blit, Copy, Wipe and Cover draw; Blit and Wipe set their own
 * targets, while Cover uses those already set.
 */
#include "game/painting/drawing/RegionBlitter.h"

#include "engine/graphics/Material.h"
#include "game/painting/drawing/PaintUtil.h"

namespace Marovane::Painting {
namespace {

// Indices of passes in the Hidden/BlitWithoutSampler shader, so the order there must match.
constexpr int CopyPass = 0;
constexpr int WipePass = 1;

} // namespace

RegionBlitter::RegionBlitter() : blitNoSamplerMaterial(Material::Create("Hidden/BlitWithoutSampler")) {}

void RegionBlitter::ConfineTo(const TileRegion& region) {
    // Lets go of the last region's mesh first, so that it counts as idle too unless something
    // else, such as a recorded command, still holds it.
    area = nullptr;
    auto idle = std::ranges::find_if(meshes, [](const auto& mesh) { return mesh.use_count() == 1; });
    // The insert answers an iterator to the new mesh, as the old one may not survive the vector's
    // growth.
    if (idle == meshes.end())
        idle = meshes.insert(idle, std::make_shared<Mesh>());

    region.ToQuads((*idle)->Edit());
    area = *idle;
}

void RegionBlitter::Blit(CommandBuffer& commands, const MapTargets& source, const MapTargets& destination,
                         const Ref<Material>& material, int pass) const {
    commands.SetRenderTarget(destination.rgba, destination.fw);
    commands.SetGlobalTexture(PaintUtil::ShaderId_MainTex, source.rgba);
    commands.SetGlobalTexture(PaintUtil::ShaderId_MainTex_FW, source.fw);
    commands.DrawMesh(area, Mat4(1.0f), material, 0, pass);

    // Left set, the globals would keep the working maps alive after the edit.
    commands.SetGlobalTexture(PaintUtil::ShaderId_MainTex, {});
    commands.SetGlobalTexture(PaintUtil::ShaderId_MainTex_FW, {});
}

void RegionBlitter::Copy(CommandBuffer& commands, const MapTargets& source,
                         const MapTargets& destination) const {
    Blit(commands, source, destination, blitNoSamplerMaterial, CopyPass);
}

void RegionBlitter::Cover(CommandBuffer& commands, const Ref<Material>& material, int pass) const {
    commands.DrawMesh(area, Mat4(1.0f), material, 0, pass);
}

void RegionBlitter::Wipe(CommandBuffer& commands, const MapTargets& maps) const {
    commands.SetRenderTarget(maps.rgba, maps.fw);
    commands.DrawMesh(area, Mat4(1.0f), blitNoSamplerMaterial, 0, WipePass);
}

} // namespace Marovane::Painting
