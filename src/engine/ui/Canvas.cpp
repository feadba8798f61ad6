/*
 * Sizes, lays out and meshes the enabled canvases each frame, and draws the overlays among them.
 * CanvasList takes both turns: in the layout phase it updates the layouts, then the meshes that
 * depend on them, then uploads the shape atlas; later it sorts and draws the overlays. Canvases of
 * other modes are drawn by cameras, which ask MeshFor. A canvas inside another takes its mode and
 * camera from the outermost one. OnEnable and OnDisable keep the shared list, whose order also
 * decides between equal sorting orders.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Global.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/pipeline/WarmUp.h"
#include "engine/os/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/ui/drawing/Graphic.h"
#include "engine/ui/drawing/ShapeAtlas.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace Engine {

/// The enabled canvases, and their turns in the frame.
struct CanvasList : Trackable {
    CanvasList() {
        FrameLoop::On(FramePhase::Layout).Add(this, &CanvasList::Update);
        Graphics::OnDrawOverlay().Add(this, &CanvasList::DrawOverlays);
    }

    void Update() {
        // By index, since whoever hears of a new size may show or hide a screen.
        for (std::size_t i = 0; i < enabled.size(); ++i)
            Log::Guard([&] { enabled[i]->UpdateLayout(); });

        // An atlas that fills up starts afresh, which spoils the meshes that were built before it did.
        ShapeAtlas& atlas = Global<ShapeAtlas>();
        const int generation = atlas.Generation();
        UpdateMeshes();
        // The meshes are built a second time at most, and the upload waits until then, so that it
        // carries the shapes of both passes.
        if (atlas.Generation() != generation)
            UpdateMeshes();
        atlas.Upload();
    }

    void UpdateMeshes() const {
        for (Canvas* canvas : enabled)
            Log::Guard([&] { canvas->UpdateMesh(); });
    }

    void DrawOverlays(CommandBuffer& commands, Vec2i screen) {
        // An overlay with nothing in it costs the screen nothing, not even the wiping of its depth.
        overlays.clear();
        std::ranges::copy_if(enabled, std::back_inserter(overlays), [](const Canvas* canvas) {
            return canvas->IsOverlay() && canvas->HasGraphics();
        });
        if (overlays.empty())
            return;
        std::ranges::sort(overlays, {}, [](const Canvas* canvas) {
            // The lowest pair is drawn first and so lies beneath. Sorting orders 0, 5, 0 with
            // ranks 0, 1, 2 are drawn by rank as 0, 2, 1.
            return std::pair(canvas->sortingOrder, canvas->StackingRank());
        });

        constexpr float reach = 10000.0f;
        const Vec2 size = screen;
        // One unit is one pixel, as in the world positions of an overlay. Rectangles that are
        // tilted or moved in depth stay visible up to 10000 units either way.
        commands.SetViewProjection(Mat4(1.0f), glm::ortho(0.0f, size.x, 0.0f, size.y, -reach, reach));
        for (const Canvas* canvas : overlays)
            canvas->DrawOverlay(commands);
    }

    std::vector<Canvas*> enabled;
    std::vector<Canvas*> overlays;
};

Canvas::Canvas() {
    castsShadows = false;
    receivesShadows = false;
}

std::span<Canvas* const> Canvas::AllCanvases() {
    return Global<CanvasList>().enabled;
}

Canvas* Canvas::Of(const GameObject& object) {
    return object.GetComponentInParent<Canvas>(Inactive::Include);
}

void Canvas::UpdateAll() {
    Global<CanvasList>().Update();
}

// Canvases in the world all answer 0, so their rank does not tell them apart. One that is not
// enabled is not found, and gets the length of the list, which is past every enabled one.
int Canvas::StackingRank() const {
    const auto canvases = AllCanvases();
    return EffectiveMode() == RenderMode::World
               ? 0
               : static_cast<int>(std::ranges::find(canvases, this) - canvases.begin());
}

// The outermost canvas decides, so a `worldCamera` set on an inner one has no effect.
Camera* Canvas::EventCamera() const {
    if (const Canvas* outer = Outer())
        return outer->EventCamera();
    if (IsOverlay())
        return nullptr;
    if (worldCamera)
        return worldCamera.Get();

    Camera* above = Owner().GetComponentInParent<Camera>(Inactive::Include);
    return above ? above : Camera::Main();
}

// Answers null to a camera that is not to draw it. In the world the camera's renderer decides;
// otherwise only the event camera sees it, and as an overlay has none, no camera gets its mesh.
const Mesh* Canvas::MeshFor(const Camera& camera) {
    const bool isSeen = EffectiveMode() == RenderMode::World ? camera.CurrentRenderer().drawsWorldCanvases
                                                             : EventCamera() == &camera;
    if (isSeen && batcher.Materials().empty() && WarmUp::IsWarming())
        return WarmMesh();
    return isSeen && !batcher.Materials().empty() ? batcher.GetMesh().get() : nullptr;
}

const Mesh* Canvas::WarmMesh() {
    static const PropertyId mainTexture("_MainTex");

    std::vector<const Material*> authored;
    std::vector<Ref<Material>> materials;
    for (const Graphic* graphic : Owner().GetComponentsInChildren<Graphic>(Inactive::Include)) {
        const Material* material = graphic->SharedMaterial().get();
        // A material shared by many graphics is taken once. Null counts as one too, and stands for
        // a fresh "Ui" material.
        if (std::ranges::find(authored, material) != authored.end())
            continue;

        authored.push_back(material);
        // The texture is set on a clone, so that the shared material stays as it is.
        const std::shared_ptr<Material> own = material ? material->Clone() : Material::Create("Ui");
        own->SetTexture(mainTexture, Global<ShapeAtlas>().GetTexture());
        materials.push_back(own);
    }
    if (materials.empty())
        return nullptr;

    // The streams of the batcher's mesh, so that the driver meets its layout as well; all in one point.
    if (!warmMesh)
        warmMesh = std::make_unique<Mesh>();
    MeshData& data = warmMesh->Edit();
    data.Clear();
    data.positions.assign(3, Vec3(0));
    data.colors.assign(3, Vec4(0));
    data.uvs.assign(3, Vec2(0));
    for (std::vector<Vec4>& extra : data.extras)
        extra.assign(3, Vec4(0));
    data.indices = {0, 1, 2};
    // One submesh for each material, all over the same three indices: two materials give two draws
    // of one triangle without area.
    data.subMeshes.assign(materials.size(), {0, 3});
    // These stay the renderer's materials until UpdateMesh puts the batcher's own in their place.
    SetSharedMaterials(std::move(materials));
    return warmMesh.get();
}

void Canvas::OnCreate() {
    GetRect().hasCanvas = true;
    // Only an object still in the standard layer is moved, so one that was given another layer
    // keeps it.
    if (EffectiveMode() != RenderMode::World && Owner().Layer() == Layers::standard)
        Owner().SetLayer(Layers::ui);
    if (takesInput && !Owner().GetComponent<GraphicRaycaster>())
        Owner().AddComponent<GraphicRaycaster>();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    FitToScreen();
    Global<CanvasList>().enabled.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Global<CanvasList>().enabled, this);
    Renderer::OnDisable();
}

const Canvas* Canvas::Outer() const {
    return Owner().Parent() ? Of(*Owner().Parent()) : nullptr;
}

RenderMode Canvas::EffectiveMode() const {
    if (const Canvas* outer = Outer())
        return outer->EffectiveMode();
    return mode == RenderMode::Screen && !RectTransform::Of(Owner().Parent()) ? RenderMode::Overlay : mode;
}

void Canvas::FitToScreen() {
    RectTransform& rect = GetRect();
    // An inner canvas keeps the size and place that its rectangle has within the outer one.
    if (Outer())
        return;
    if (mode == RenderMode::World) {
        KeepItsSmallestSize();
        return;
    }

    if (IsOverlay()) {
        // Cover also puts the pivot in the middle, so it must come before the position: the area's
        // centre then becomes the rectangle's centre.
        rect.SetLossyScale(Vec3(Cover(Window::SafeArea().Size())));
        rect.SetPositionAndRotation({Window::SafeArea().Center(), 0.0f}, noRotation);
    } else if (mode == RenderMode::Screen) {
        // Since IsOverlay was false in this mode, the parent is known to be a rectangle.
        rect.SetLocalScale(Vec3(Cover(rect.ParentRect()->Size())));
        rect.SetLocalRotation(noRotation);
        rect.SetAnchoredPosition3D(Vec3(0.0f));
    } else if (const Camera* camera = EventCamera()) {
        // Only the Camera mode comes here. While there is no camera, the rectangle stays as it
        // last was.
        FitToCamera(*camera);
    }
}

void Canvas::KeepItsSmallestSize() {
    if (smallestPoint <= 0.0f || mode != RenderMode::World || Outer())
        return;
    RectTransform& rect = GetRect();
    // Learnt once, as zero means not yet known. Each later scale is reckoned from this one and not
    // from the current scale, or the growth would pile up from frame to frame.
    if (givenScale == Vec3(0.0f))
        givenScale = rect.LocalScale();
    const Camera* camera = EventCamera();
    if (!camera || givenScale.y <= 0.0f)
        return;

    // A point at its given scale, upright on the display however it is turned, as a line of its words stands.
    const float parentScale = rect.Parent() ? rect.Parent()->LossyScale().y : 1.0f;
    const Vec3 place = rect.Position();
    const Vec3 point = camera->GetTransform().Up() * (parentScale * givenScale.y);
    const Vec3 low = camera->WorldToScreenPoint(place);
    const Vec3 high = camera->WorldToScreenPoint(place + point);
    float grows = 1.0f;
    // Both ends must lie in front of the camera for their distance in pixels to mean anything.
    // Otherwise the canvas takes its given scale.
    if (low.z > 0.0f && high.z > 0.0f) {
        const float pixels = glm::length(Vec2(high) - Vec2(low));
        // As the screens are scaled: by the display's shorter side, its width where it stands upright.
        const float side = float(std::max(glm::min(camera->PixelSize().x, camera->PixelSize().y), 1));
        // With a shorter side of 1080, a point 1 pixel long counts as 1 * 720 / 1080 = 0.67, so a
        // `smallestPoint` of 1 makes it grow 1.5 times. At 3 pixels it counts as 2, and the factor
        // of 0.5 is raised to 1, so it never shrinks.
        const float shown = pixels * pointsOnShorterSide / side;
        if (shown > 1e-6f)
            grows = std::max(smallestPoint / shown, 1.0f);
    }
    const Vec3 scale = givenScale * grows;
    if (rect.LocalScale() != scale)
        rect.SetLocalScale(scale);
}

void Canvas::FitToCamera(const Camera& camera) {
    // Half the height of the view at the canvas's distance. At 5 units and a field of view of 60
    // degrees it is 5 * tan(30°) = 2.89, so the room to cover is 5.77 high and, at an aspect of 2,
    // 11.55 wide.
    const float halfHeight = camera.isOrthographic
                                 ? camera.orthographicSize
                                 : planeDistance * std::tan(camera.fieldOfView * degreesToRadians / 2.0f);
    const Transform& eye = camera.GetTransform();
    GetRect().SetPositionAndRotation(eye.Position() + eye.Forward() * planeDistance, eye.Rotation());
    GetRect().SetLossyScale(Vec3(Cover(Vec2(camera.Aspect(), 1.0f) * 2.0f * halfHeight)));
}

float Canvas::Cover(Vec2 room) {
    // A room without area, as a minimised window might give, would lead to a division by zero
    // below. The rectangle is then left as it is.
    if (room.x <= 0.0f || room.y <= 0.0f)
        return 1.0f;

    const Vec2 reference = room.y > room.x ? Vec2(referenceSize.y, referenceSize.x) : referenceSize;
    // The smaller ratio keeps both sides at least as large as the reference. A room of 1920 by
    // 1200 against 1280 by 720 gives min(1.5, 1.67) = 1.5 and a rectangle of 1280 by 800; the
    // spare room goes to the height.
    const float scale = std::min(room.x / reference.x, room.y / reference.y);
    GetRect().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    GetRect().SetPivot(Vec2(0.5f));
    GetRect().SetSizeDelta(room / scale);
    return scale;
}

void Canvas::UpdateLayout() {
    FitToScreen();
    if (GetRect().NeedsLayout()) {
        ++totals.layouts;
        GetRect().ForceUpdateLayout();
    }
}

void Canvas::UpdateMesh() {
    if (batcher.Update(GetRect())) {
        ++totals.meshRebuilds;
        // Materials and submeshes belong together by index, so the materials are replaced whenever
        // the mesh is rebuilt.
        SetSharedMaterials(batcher.Materials());
    }
}

bool Canvas::HasGraphics() const {
    const Mesh& mesh = *batcher.GetMesh();
    // Only a submesh that has a material counts, since DrawOverlay draws one submesh for each
    // material.
    for (int i = 0; i < std::min(mesh.SubMeshCount(), static_cast<int>(batcher.Materials().size())); ++i) {
        if (mesh.SubMeshAt(i).indexCount > 0)
            return true;
    }
    return false;
}

void Canvas::DrawOverlay(CommandBuffer& commands) const {
    for (int i = 0; i < std::ssize(batcher.Materials()); ++i)
        commands.DrawMesh(batcher.GetMesh(), ModelMatrix(), batcher.Materials()[i], i);
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    // A bare value in data, in place of a map of fields, sets the mode alone.
    type.Field("mode", &Canvas::mode).Shorthand();
    type.Field("sortingOrder", &Canvas::sortingOrder);
    type.Field("referenceSize", &Canvas::referenceSize);
    type.Field("planeDistance", &Canvas::planeDistance);
    type.Field("worldCamera", &Canvas::worldCamera);
    type.Field("takesInput", &Canvas::takesInput);
    type.Field("smallestPoint", &Canvas::smallestPoint).Range(0.0f, 100.0f);
}

} // namespace Engine
