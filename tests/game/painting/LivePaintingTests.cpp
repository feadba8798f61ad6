/*
 * Moves a simulated finger over an easel and compares the paint it leaves with a replay of the
 * recording. A frame turns a canvas point into a screen position, polls it into the sampled queue,
 * lets the brush draw what the stamper reads through the recorder, and executes the commands
 * before a picture is taken. The replay is painted from the recorded bytes alone, so a difference
 * means that the recording and the live canvas disagree.
 */
#include "PaintingTest.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "game/contracts/input/IPaintingInput.h"
#include "game/painting/canvas/MeshCanvas.h"
#include "game/painting/input/PlayerInputQueuePoller.h"
#include "game/painting/input/PreviewInputQueues.h"
#include "support/AllocationCounter.h"

namespace Marovane::Painting {
namespace {

class Finger final : public DefaultPaintingInput {
public:
    Finger() { Inject::OverrideAlias<IPaintingInput>(this); }
    ~Finger() override { Inject::AbandonAlias<IPaintingInput>(this); }

    bool IsInteract() const override { return isDown; }
    // True just in the frame of the press, which works as long as wasDown holds the isDown of the
    // frame before; Frame() sees to that.
    bool IsInteractDown() const override { return isDown && !wasDown; }
    std::optional<Vec2> GetCursorPosition() const override { return position; }
    std::optional<float> GetPenPressure() const override { return pressure; }

    bool isDown = false;
    bool wasDown = false;
    std::optional<Vec2> position;
    std::optional<float> pressure;
};

class Tools final : public IDrawingPaintingStateContext {
public:
    BlitColor Color() const override { return {0.1f, 0.2f, 0.8f, 1.0f}; }
    float BrushSize() const override { return 0.04f; }
    const IBrush& Brush() const override { return *brush; }
    ICanvas* Canvas() const override { return canvas.get(); }
    ItemId CanvasItemId() const override { return {}; }
    bool IsBrushOnCanvas() const override { return false; }
    void SetIsBrushOnCanvas(bool) override {}
    std::optional<Mat4> GetBrushCursorTransform() const override { return std::nullopt; }
    void SetBrushTransform(const Mat4&) override {}
    void ClearBrushTransform() override {}

    std::unique_ptr<IBrush> brush;
    std::unique_ptr<ICanvas> canvas;
};

/// The whole live pipeline, on a canvas that is turned, shrunk and far from the origin.
class LivePainting : public PaintingTest {
protected:
    // The easel is placed before the camera because WorldPoint() reads its transform. With the
    // scale of 0.6, the camera's local offset of -2 puts it 1.2 from the canvas plane. Its angles
    // differ from the easel's by 2, 2 and 90, so the axes of screen and canvas do not line up.
    LivePainting() {
        easel.GetTransform().SetPosition({40, 3, -25});
        easel.GetTransform().SetRotation(FromEuler({10, 70, 90}));
        easel.GetTransform().SetLocalScale(Vec3(0.6f));
        auto& renderer = easel.AddComponent<MeshRenderer>();
        renderer.SetSharedMesh(kind.mesh);
        renderer.SetSharedMaterials({nullptr});
        auto& collider = easel.AddComponent<MeshCollider>();
        collider.SetSharedMesh(kind.mesh);
        tools.canvas = std::make_unique<MeshCanvas>(MeshId(), renderer, collider, material, 0);

        camera.Owner().SetTag("MainCamera");
        camera.SetTargetTexture(std::make_shared<RenderTexture>(TextureDescription{160, 90}));
        camera.GetTransform().SetPosition(WorldPoint({0.1f, 0.0f, -2.0f}));
        camera.GetTransform().SetRotation(FromEuler({12, 68, 0}));

        Pick(AllBrushes().front());
        BeginEdit(nullptr);
    }

    Vec3 WorldPoint(Vec3 onCanvas) const {
        return TransformPoint(easel.GetTransform().LocalToWorld(), onCanvas);
    }

    void Pick(Ref<BrushConfig> picked) {
        config = std::move(picked);
        tools.brush = config->CreateInstance();
    }

    // Starts a sitting from stored bytes, or from none for a new recording. Stamper and poller are
    // reset too, so that nothing of the sitting before runs into this one.
    void BeginEdit(PaintStreamBytes stored) {
        MemoryStreamInputStreamReader reader(std::move(stored));
        recorder.ResumeFrom(reader);
        stamper.Clear();
        poller.Reset();
        material->StartEdit();
    }

    void Frame(Vec2 onCanvas, bool isDown) {
        Time::BeginFrame(frameSeconds);
        finger.wasDown = std::exchange(finger.isDown, isDown);
        finger.position = Vec2(camera.WorldToScreenPoint(WorldPoint({onCanvas, 0.0f})));

        poller.PollNext(*config);
        CommandBuffer commands;
        brush.Draw(*tools.canvas, stamper, commands, 256);
        Graphics::Execute(commands);
    }

    // Runs eleven frames, both ends included: from x -0.5 to 0.3 the finger moves 0.08 a frame. It
    // ends still pressed, so a caller that wants the stroke finished sends a released frame
    // itself.
    void Drag(Vec2 from, Vec2 to) {
        for (int frame = 0; frame <= 10; ++frame)
            Frame(Lerp(from, to, frame / 10.0f), true);
    }

    int DifferenceFromReplay() const {
        return Picture(*material).DifferenceFrom(Picture(*Repaint(kind, output.ToArray())));
    }

    CanvasKind kind{"Portrait"};
    PaintMaterialPtr material = kind.config->CreatePaintMaterial();
    GameObject& easel = GameObject::Create("Canvas");
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    Finger finger;
    Tools tools;
    Ref<BrushConfig> config;

    // The order of these members matters, as they are built from one another: lastInput and the
    // recorder share the sampled queue, the stamper reads from the recorder, and output receives
    // the recorded bytes.
    InputQueue sampled;
    LastInput lastInput{sampled};
    PlayerInputQueuePoller poller{tools, lastInput, AllBrushes()};
    MemoryStreamInputStreamWriter output;
    RecordingPaintInputQueue recorder{sampled, output};
    BufferedCanvasStamper stamper{AllBrushes(), recorder};
    MultiBrush brush{AllBrushes()};
};

TEST_F(LivePainting, PaintAppearsUnderTheFingerInTheSameFrameAndStaysSoOnRelease) {
    Frame({0.2f, -0.3f}, false);
    EXPECT_EQ(Picture(*material).PaintedTexels(), 0);

    Frame({0.2f, -0.3f}, true);
    EXPECT_NEAR(glm::distance(stamper.Current().point, Vec3(0.2f, -0.3f, 0.0f)), 0.0f, 1.0f / 1024.0f);
    EXPECT_GT(Picture(*material).ColorAt({0.2f, -0.3f}).a, 100);

    // One frame carries the finger right across the canvas. The point checked is 0.005 short of
    // the end in x and y, so paint there shows that the stroke has caught up with the finger.
    Frame({-0.2f, 0.3f}, true);
    const Picture pressed(*material);
    EXPECT_GT(pressed.ColorAt({-0.195f, 0.295f}).a, 100);

    Frame({-0.2f, 0.3f}, false);
    EXPECT_LE(Picture(*material).DifferenceFrom(pressed), 1);
}

TEST_F(LivePainting, TheReplayIsWhatThePlayerSaw) {
    float height = -0.4f;
    for (const Ref<BrushConfig>& next : AllBrushes()) {
        Pick(next);
        Drag({-0.5f, height}, {0.3f, -height});
        Frame({0, 0}, false);
        height += 0.1f;
        camera.GetTransform().SetPosition(WorldPoint({height, 0.0f, -2.0f + height}));
    }

    // Two blank pictures would show no difference either, so enough paint is demanded first.
    ASSERT_GT(Picture(*material).PaintedTexels(), 100'000);
    EXPECT_EQ(DifferenceFromReplay(), 0);
}

TEST_F(LivePainting, AnEditThatEndsMidStrokeReplaysAsItWasSeen) {
    Pick(Assets::Load<BrushConfig>("painting/brushes/Wash"));
    Drag({-0.3f, -0.2f}, {0.3f, -0.2f});
    material->StopEdit();

    // The finger is still down from the first drag, so the second one begins without
    // IsInteractDown().
    BeginEdit(output.ToArray());
    Drag({-0.3f, 0.2f}, {0.3f, -0.2f});

    EXPECT_LE(DifferenceFromReplay(), 2);
}

TEST_F(LivePainting, ThePollerHeedsControlsPressureAndAMissingCursor) {
    BrushConfig pen = *config;
    pen.usePenPressure = true;
    pen.penPressureMinSize = 0.25f;
    finger.isDown = true;
    finger.pressure = 0.0f;

    poller.PollNext(pen);
    EXPECT_FALSE(lastInput.HasLatest());

    Time::BeginFrame(0.25);
    finger.position = Vec2(120, 45);
    poller.PollNextBlocked(pen);
    EXPECT_FALSE(lastInput.Latest().isPressed);
    // Pressure 0 gives the least size: 0.25 of the tool's 0.04 is 0.01.
    EXPECT_FLOAT_EQ(lastInput.Latest().size, 0.01f);
    EXPECT_NEAR(lastInput.Latest().elapsed, 0.25f, 1e-4f);
    // The target is 160 by 90, so 120 lies 40 pixels right of the middle, and that offset is
    // divided by the height.
    EXPECT_NEAR(lastInput.Latest().point.x, 0.5f + 40.0f / 90.0f, 1e-5f);
}

TEST_F(LivePainting, AnIdleFrameAllocatesNothing) {
    Drag({0, 0}, {0.1f, 0});
    Frame({0.1f, 0}, false);

    CommandBuffer commands;
    const AllocationCounter allocations;
    poller.PollNext(*config);
    EXPECT_EQ(brush.Draw(*tools.canvas, stamper, commands, 256), 0);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_TRUE(commands.IsEmpty());
}

TEST_F(LivePainting, APreviewRunsAtAMultipleOfTheRecordedPace) {
    InputQueue recorded;
    for (int i = 0; i < 3; ++i)
        recorded.AddNext({.isPressed = i < 2, .elapsed = 0.1f});
    TimeLimitedInputQueue paced(2.0f, recorded);
    FixedBrushIdInputQueue preview(paced, BrushId(5));

    const auto takeAfter = [&](double seconds) {
        Time::BeginFrame(seconds);
        int taken = 0;
        for (; preview.HasCurrent(); preview.ConsumeCurrent(), ++taken)
            EXPECT_EQ(preview.Current().brushId, BrushId(5));
        return taken;
    };
    EXPECT_EQ(takeAfter(0.3), 0) << "its clock starts only now";
    // At double pace 0.08 seconds are worth 0.16 of the recording: one input of 0.1 is taken and
    // 0.06 stays over. The next 0.03 adds 0.06, and the 0.12 pays for the second input, with the
    // release right behind it.
    EXPECT_EQ(takeAfter(0.08), 1);
    EXPECT_EQ(takeAfter(0.03), 2) << "the time left over counts, and a release does not wait";
}

} // namespace
} // namespace Marovane::Painting
