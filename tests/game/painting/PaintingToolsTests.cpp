#include "PaintingTest.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"
#include "game/painting/brushes/IPattern.h"
#include "game/painting/canvas/MeshLink.h"
#include "game/painting/drawing/TestPaintShaders.h"
#include "game/painting/materials/DynamicallyLoadedPaintMaterial.h"
#include "game/painting/replay/SoftwareLoadBalancer.h"
#include "game/painting/stamping/PoseStateTracking.h"
#include "game/painting/stamping/PushableCanvasStamper.h"
#include "game/painting/stamping/RecordingCanvasStamper.h"

namespace Marovane::Painting {
namespace {

using PaintingTools = PaintingTest;

// Keeps just the two values that the test reads back; rotation is fixed and writes to it are
// dropped.
class Pose final : public IPosePaintingStateContext {
public:
    bool IsPoseOnCanvas() const override { return isOnCanvas; }
    void SetIsPoseOnCanvas(bool value) override { isOnCanvas = value; }
    Vec3 PosePosition() const override { return position; }
    void SetPosePosition(const Vec3& value) override { position = value; }
    Quat PoseRotation() const override { return noRotation; }
    void SetPoseRotation(const Quat&) override {}
    ItemId CanvasItemId() const override { return {}; }

private:
    bool isOnCanvas = false;
    Vec3 position{0.0f};
};

/// Looks straight at the origin, a thousand pixels to the unit.
class FlatView final : public DefaultViewport {
public:
    // The alias points at this object, so it has to be given up in the destructor, before the
    // pointer goes stale. Only one such view should live at a time.
    FlatView() { Inject::OverrideAlias<IViewport>(this); }
    ~FlatView() override { Inject::AbandonAlias<IViewport>(this); }

    Vec2 ScreenToViewportPoint(Vec2 pixels) const override { return pixels / 1000.0f; }
    Ray ViewportPointToRay(Vec2 point) const override { return {Vec3(point, -1.0f), Axis::forward}; }
};

TEST_F(PaintingTools, ThePoseAndTheStampRecordFollowAStrokeThatLeavesTheCanvas) {
    InputQueue inputs;
    Pose pose;
    TrackedStampDataWriter record;
    // The queue and the outer stamper share one pose: the stamper moves it with the prints, and
    // the watched queue sits at the source, where the release is seen even if no print lands on
    // the canvas.
    PoseStateReleaseTrackingInputQueue watchedInputs(inputs, pose);
    BufferedCanvasStamper source(AllBrushes(), watchedInputs);
    AnalysisTrackingCanvasStamper tracked(source, record);
    PoseStateTrackingCanvasStamper stamper(tracked, pose);
    TempCanvas canvas;
    canvas.Retarget(nullptr, CanvasKind("Square").mesh);

    Sketch sketch;
    sketch.Use(BrushNamed("Round"), Color::red, 0.05f).DragTo({0.4f, 0.1f}).DragTo({0.9f, 0.1f}).Lift();
    const auto feed = [&](std::span<const PaintInput> some) {
        std::size_t stamps = 0;
        for (const PaintInput& input : some)
            inputs.AddNext(input);
        // Polls until the chain has nothing more to give, so the next call starts with an empty
        // queue.
        for (; stamper.MoveNext(canvas); ++stamps) {
        }
        return stamps;
    };

    // The first two inputs are the press at 0.4 and the drag to 0.9. The canvas ends at 0.5, so
    // the pose stops there.
    const std::size_t prints = feed(sketch.Inputs().first(2));
    EXPECT_TRUE(pose.IsPoseOnCanvas());
    EXPECT_NEAR(pose.PosePosition().x, 0.5f, 0.01f) << "prints beside the canvas are dropped";

    EXPECT_EQ(feed(sketch.Inputs().last(1)), 1u) << "the release must arrive though it misses";
    EXPECT_FALSE(pose.IsPoseOnCanvas());
    // The release was handed on as a stamp but is not a print, so the record has not grown.
    ASSERT_EQ(record.ToArray()->size(), prints);
    EXPECT_FLOAT_EQ(record.ToArray()->front().rad, 0.05f * std::sqrt(2.0f));
}

TEST_F(PaintingTools, ARecordedStampComesBackQuantisedAndClamped) {
    PushableCanvasStamper source;
    // Each component tests another limit: 12 is beyond the range of a point and is held at 32767,
    // -3 fits and survives with a small rounding error, and colours are clamped to 0 to 1 and cut
    // to bytes, 0.5 * 255 = 127.5 giving 127.
    source.Add({.isValid = true, .point = {0, 12, -3}, .angle = noRotation, .color = {2, 0.5f, -1, 1}},
               false);
    RecordingCanvasStamper recorder(source);

    ASSERT_TRUE(recorder.MoveNext(NonCanvas()));
    EXPECT_TRUE(recorder.StampRecords()[0].startPoint);
    EXPECT_EQ(recorder.StampRecords()[0].point[0], 0);
    EXPECT_EQ(recorder.StampRecords()[0].point[1], 32767);
    EXPECT_NEAR(recorder.Current().point.z, -3.0f, 1e-3f);
    EXPECT_EQ(recorder.Current().color, (BlitColor{1, 127 / 255.0f, 0, 1}));
}

TEST_F(PaintingTools, APrecomputedPatternAnswersTheNearestAngle) {
    const std::vector<int> tip(12, 1);
    // Eight variants stand 45 degrees apart. Halves go to the even neighbour: 22.5 / 45 = 0.5
    // gives variant 0, and 67.5 / 45 = 1.5 gives variant 2, at 90 degrees.
    auto turned = std::make_unique<PrecomputedPattern<int>>(8, NativeArray2D<const int>{tip, 3, 4}, 0);
    const auto variantAt = [&](float angle) { return turned->Get(angle).array.data(); };

    EXPECT_EQ(variantAt(22.5f), variantAt(0.0f));
    EXPECT_EQ(variantAt(-10.0f), variantAt(0.0f));
    EXPECT_EQ(variantAt(67.5f), variantAt(90.0f));
    EXPECT_NE(variantAt(45.0f), variantAt(0.0f));

    std::vector<std::unique_ptr<IPattern<int>>> sources;
    // After this move the lambda above must not be called, as it refers to the emptied pointer.
    // The width of 5 is the diagonal of the 3 by 4 tip, the room it needs to turn.
    sources.push_back(std::move(turned));
    EXPECT_EQ(RandomizedPattern<int>(std::move(sources)).Get(0.0f).width, 5);
}

TEST_F(PaintingTools, TheLoadBalancerStaysWithinItsLimits) {
    // Starts at 100, stays within 50 and 200, and aims at 60 frames a second. A frame of 0.01 s is
    // faster than 1/60 s, so the load grows by half: 150, then 225 held at 200. A frame of 0.1 s
    // halves it: 100, 50, then 25 held at 50.
    SoftwareLoadBalancer balancer(100, 50, 200, 60, 0.5f);
    EXPECT_EQ(balancer.Calculate(0.01f), 150);
    EXPECT_EQ(balancer.Calculate(0.01f), 200);
    EXPECT_EQ(balancer.Calculate(0.1f), 100);
    balancer.Calculate(0.1f);
    EXPECT_EQ(balancer.Calculate(0.1f), 50);
}

TEST_F(PaintingTools, ASelfLoadingMaterialShowsItsThumbnailUntilItIsWhole) {
    DynamicallyLoadedPaintMaterial material(CanvasKind("Square").config);
    material.InitializeThumbnail();
    // The thumbnail is a stage for looking only: it can be shown at 256 pixels, but painting has
    // to wait for the full texture.
    material.SetLoadState(DynamicLoadState::ThumbnailLoaded);
    EXPECT_EQ(material.MaterialInstance()->GetTexture("_PaintRGBA")->Width(), 256);
    EXPECT_FALSE(material.IsPaintable());

    material.SetLoadState(DynamicLoadState::FullyLoaded);
    EXPECT_EQ(material.MaterialInstance()->GetTexture("_PaintRGBA")->Width(), 1024);
    EXPECT_EQ(material.GetThumbnailMaterial(), nullptr);
}

TEST_F(PaintingTools, TheShaderTrialScenePaintsAlongThePointersWay) {
    RegisterPhysicsTypes(Types());
    // Set up before the scene loads, so that the components in it find this viewport when they ask
    // for one.
    const FlatView view;
    Scenes::Load("PaintShaders");
    Step(2);

    GameObject& canvas = *Scenes::FindObject("Canvas");
    // Pixel 200 lies at 0.2 in the view. With the centre at texel 512, texel 612 is about 0.1 to
    // the right and so on the way there, while the second probe is as far off to the side.
    canvas.GetComponent<TestPaintShaders>()->PaintTowards({200, 0});

    const Bitmap painted =
        Graphics::ReadPixels(canvas.GetComponent<MeshRenderer>()->SharedMaterial()->GetTexture("_BaseMap"));
    EXPECT_TRUE(IsNear(painted.At(612, 512), {255, 0, 0, 255}));
    EXPECT_TRUE(IsNear(painted.At(612, 612), {255, 255, 255, 255}));
    EXPECT_EQ(MeshLink::CreateMultiple(canvas).at(1).SharedMesh(), MeshLink(canvas).SharedMesh());
}

} // namespace
} // namespace Marovane::Painting
