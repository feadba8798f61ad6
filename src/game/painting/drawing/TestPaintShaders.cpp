/*
 * Paints on a mesh with a shader under test, using one command buffer that is recorded at the
 * start and executed again for each group of stamps. While the button is held, OnUpdate has
 * PaintTowards step from the last place to the pointer, and AddStampAt turns each step that hits
 * the collider into a matrix. The matrices reach the recorded draw through the material, so they
 * must be set before the buffer is executed.
 */
#include "game/painting/drawing/TestPaintShaders.h"

#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/contracts/painting/CanvasStamp.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"
#include "game/input/DebugInput.h"
#include "game/painting/drawing/PaintUtil.h"

namespace Marovane::Painting {
namespace {

constexpr int TextureSide = 1024;
constexpr std::size_t MostStampsAFrame = 128;
constexpr std::size_t ColumnsAStamp = 4;
constexpr float RayLength = 100.0f;

std::shared_ptr<RenderTexture> MakeWhiteTexture(std::string name) {
    auto texture = std::make_shared<RenderTexture>(TextureDescription{TextureSide, TextureSide});
    texture->SetName(std::move(name));
    Graphics::Clear(texture, Color::white);
    return texture;
}

} // namespace

void TestPaintShaders::Describe(TypeBuilder<TestPaintShaders>& type) {
    type.Field("shader", &TestPaintShaders::shader).Required();
    type.Field("brushSize", &TestPaintShaders::brushSize);
    type.Field("color", &TestPaintShaders::color);
    // PaintTowards needs a positive distance. With a step of zero it would stay in place, and over
    // a miss, which adds no columns, its loop would not end.
    type.Field("stampDist", &TestPaintShaders::stampDist).Range(1.0f, 1000.0f);
    type.Field("patternTexture", &TestPaintShaders::patternTexture);
}

void TestPaintShaders::OnStart() {
    const Handle<MeshRenderer> renderer = Owner().GetComponent<MeshRenderer>();
    collider = Owner().GetComponent<Collider>();

    const auto runtimeTexture = MakeWhiteTexture("RuntimeTex");
    const auto paintedTexture = MakeWhiteTexture("PaintedTex");
    if (const auto shown = renderer->OwnMaterial())
        shown->SetTexture("_BaseMap", paintedTexture);

    material = std::make_shared<Material>(shader);
    material->SetTexture(PaintUtil::ShaderId_MainTex, paintedTexture);
    material->SetTexture(PaintUtil::ShaderId_ProjectionPatterns, patternTexture);

    // The draw reads paintedTexture through the material and writes runtimeTexture, as it cannot
    // sample its own target. Copying the result back lets the next execution build on the paint so
    // far.
    commands.SetRenderTarget(runtimeTexture);
    commands.DrawMesh(renderer->SharedMesh(), Mat4(1.0f), material);
    commands.Blit(runtimeTexture, paintedTexture);
}

void TestPaintShaders::OnUpdate() {
    namespace DebugInput = InputManagement::DebugInput;

    // A new press starts at the pointer, so that no line is drawn from where the last one ended.
    if (DebugInput::GetMouseButtonDown(0))
        lastMousePos = DebugInput::MousePosition();
    if (DebugInput::GetMouseButton(0))
        PaintTowards(DebugInput::MousePosition());
}

void TestPaintShaders::PaintTowards(Vec2 pointer) {
    std::vector<Vec4> columns;
    // With the last place at 0, the pointer at 35 and a distance of 10, this stamps at 0, 10 and
    // 20 and stops at 30, where the next call begins. A pointer at rest still gets one stamp a
    // call.
    do {
        AddStampAt(lastMousePos, columns);
        lastMousePos = MoveTowards(lastMousePos, pointer, stampDist);
    } while (columns.size() < MostStampsAFrame * ColumnsAStamp &&
             glm::distance(lastMousePos, pointer) > stampDist);

    const std::size_t count = columns.size() / ColumnsAStamp;
    if (count == 0)
        return;

    Log::Info("({}, {}, {})", columns[0].x, columns[1].x, columns[2].x);
    material->SetVectorArray("_Projections", columns);
    material->SetVectorArray("_ProjectionPatternColors", std::vector<Vec4>(count, color.Linear().Rgba()));
    material->SetInt(PaintUtil::ShaderId_ProjectionCount, static_cast<int>(count));
    Log::Info("{}", count);

    Graphics::Execute(commands);
    material->SetInt(PaintUtil::ShaderId_ProjectionCount, 0);
}

void TestPaintShaders::AddStampAt(Vec2 screenPoint, std::vector<Vec4>& matrixColumns) const {
    const IViewport& viewport = *Inject::Get<IViewport>();
    const auto hit = collider->Raycast(
        viewport.ViewportPointToRay(viewport.ScreenToViewportPoint(screenPoint)), RayLength);
    if (!hit)
        return;

    // The recorded draw uses an identity matrix, so stamps have to be in the mesh's own space.
    const Mat4 worldToLocal = GetTransform().WorldToLocal();
    const CanvasStamp stamp{
        .point = TransformPoint(worldToLocal, hit->point),
        .angle = LookRotation(TransformVector(worldToLocal, hit->normal)),
        .bounds = Vec3(brushSize),
    };
    const Mat4 matrix = stamp.ToShaderMatrix();
    matrixColumns.insert(matrixColumns.end(), {matrix[0], matrix[1], matrix[2], matrix[3]});
}

} // namespace Marovane::Painting
