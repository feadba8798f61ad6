/*
 * Stages a copy of one painting with its name plaque and films it into a texture sized to fit.
 * Creating a target clears the old stage, hangs the copy, places the plaque under it and then
 * frames both, in that order, because each step measures what the one before has put there. The
 * caller gets the copy to paint on and the camera's texture to show. The copy's paint material
 * stays in edit mode until the stage is cleared or the component is destroyed.
 */
#include "game/menus/history/PreviewRenderer.h"

#include "engine/base/ScopedValue.h"
#include "engine/ui/text/Label.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Menus {
namespace {

/// Not at the end of the frame: until then it would be drawn, and be counted into the next framing.
void RemoveAtOnce(ISpawnedPainting& painting) {
    dynamic_cast<Component&>(painting).Owner().DestroyNow();
}

} // namespace

void PreviewRenderer::Describe(TypeBuilder<PreviewRenderer>& type) {
    type.Field("camera", &PreviewRenderer::camera).Required();
    type.Field("format", &PreviewRenderer::format);
    type.Field("resolution", &PreviewRenderer::resolution).Range(16, 4096);
    type.Field("referenceBounds", &PreviewRenderer::referenceBounds).Range(0.01f, 100.0f);
    type.Field("canvasAnchor", &PreviewRenderer::canvasAnchor).Required();
    type.Field("plaque", &PreviewRenderer::plaque).Required();
    type.Field("plaqueMargin", &PreviewRenderer::plaqueMargin);
    type.Field("margin", &PreviewRenderer::margin);
    type.Field("titleText", &PreviewRenderer::titleText);
}

void PreviewRenderer::OnCreate() {
    // Hang overwrites the anchor's rotation, so the authored one is kept here. Each painting turns
    // from it, and turns don't add up from one painting to the next.
    anchorSourceRotation = canvasAnchor->LocalRotation();
    camera->SetEnabled(false);
}

auto PreviewRenderer::CreatePaintTarget(ItemId item) -> PaintTarget {
    ClearPaintTarget();
    Hang(item);
    Frame(ArrangePlaque());
    return {painting.Get(), camera->TargetTexture()};
}

void PreviewRenderer::Hang(ItemId item) {
    const auto itemDatabase = Inject::Get<IItemDatabase>();
    const auto data = itemDatabase->TryGetPaintingData(item);
    if (!data)
        return;

    if (titleText)
        titleText->SetText(data->Name().Value());

    // The original gets no tier: only its shape is wanted, so its picture need not be loaded.
    ISpawnedPainting* original = itemDatabase->SpawnPaintingInstance(item);
    const ISpawnedPainting::Duplicate copy = original->TryDuplicate(true);
    RemoveAtOnce(*original);
    if (!copy.painting)
        return;

    painting = copy.painting;
    painting->SetParent(canvasAnchor.Get(), {0.0f, 0.0f, 1.0f});
    // A quarter turn for each step of the index: 1 gives 90 degrees, 3 gives 270.
    canvasAnchor->SetLocalRotation(anchorSourceRotation * FromEuler({0.0f, 0.0f, 90.0f * data->RotIndex()}));

    // The picture is of the painting, not of the hour at which it was taken.
    for (Renderer* renderer : canvasAnchor->Owner().GetComponentsInChildren<Renderer>(Inactive::Include))
        renderer->Properties().SetFloat("_TrueColor", 1.0f);

    paintMaterial = copy.paintMaterial;
    if (paintMaterial)
        paintMaterial->StartEdit();
}

Bounds PreviewRenderer::ArrangePlaque() {
    std::optional<Bounds> hung;
    for (const Renderer* renderer :
         canvasAnchor->Owner().GetComponentsInChildren<Renderer>(Inactive::Include)) {
        // The first renderer supplies the starting box. Starting from an empty box at the origin
        // would stretch the result to the origin.
        if (hung)
            hung->Encapsulate(renderer->WorldBounds());
        else
            hung = renderer->WorldBounds();
    }

    Bounds volume = hung.value_or(Bounds{canvasAnchor->Position()});
    plaque->GetTransform().SetPosition(volume.center - Axis::up * (volume.extents.y + plaqueMargin));
    volume.Encapsulate(plaque->WorldBounds());
    // Extents are half sizes, so half the margin goes on each side: 0.3 makes the volume 0.3
    // larger in all along that axis.
    volume.extents += margin / 2.0f;
    return volume;
}

void PreviewRenderer::Frame(const Bounds& volume) {
    // Extents of 1.5 by 3 with reference bounds of 3 and a resolution of 1024 give 512 by 1024
    // pixels. The lower limit of 1 keeps a very flat volume from asking for a texture without
    // pixels.
    const Vec2i size = glm::max(Vec2i(Vec2(volume.extents) / referenceBounds * float(resolution)), Vec2i(1));
    camera->SetTargetTexture(std::make_shared<RenderTexture>(
        TextureDescription{.width = size.x, .height = size.y, .format = format, .depthBits = 24}));

    Transform& eye = camera->GetTransform();
    // The distance at which half the volume's height fills half the field of view: at 90 degrees
    // and a half height of 3, the camera stands 3 away from the centre.
    const float distance = volume.extents.y / std::tan(glm::radians(camera->fieldOfView) / 2.0f);
    eye.SetPosition(volume.center - eye.Forward() * distance);
    camera->SetEnabled(true);
}

void PreviewRenderer::ClearPaintTarget() {
    camera->SetEnabled(false);
    camera->SetTargetTexture(nullptr);
    ReleaseMaterial();

    if (painting)
        RemoveAtOnce(*painting);
}

void PreviewRenderer::ReleaseMaterial() {
    // The field is emptied before the material is destroyed, so a second call does nothing. That
    // matters when the component is destroyed after its stage was already cleared.
    if (const PaintMaterialPtr material = std::exchange(paintMaterial, nullptr)) {
        material->StopEdit();
        material->Destroy();
    }
}

void PreviewRenderer::GenerateSaveableImage(std::shared_ptr<RenderTexture> target) {
    const ScopedValue postProcessing(camera->usesPostProcessing, true);
    // The live preview's texture is put back after the single render, so the screen's view carries
    // on as before.
    const std::shared_ptr<RenderTexture> previous = camera->TargetTexture();

    camera->SetTargetTexture(std::move(target));
    camera->Render();
    camera->SetTargetTexture(previous);
}

} // namespace Marovane::Menus
