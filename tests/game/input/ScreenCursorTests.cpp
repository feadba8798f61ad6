/*
 * Checks which cursor is drawn and whether the system pointer is visible as cursors are pushed,
 * moved, popped and destroyed. Build() sets up the module from YAML, and Drawn() raises the render
 * event and reads the pass state it leaves behind. The stack is reached through static calls, so a
 * test pops what it pushed or leaves that to the cursor's destructor.
 */
#include "InputFixture.h"
#include "engine/graphics/Graphics.h"
#include "engine/os/Window.h"
#include "framework/services/ServiceMonitor.h"
#include "game/input/cursor/Cursor3D.h"
#include "game/input/cursor/ScreenCursor.h"
#include "game/input/cursor/ScreenCursorModule.h"
#include "game/input/cursor/SystemCursors.h"

namespace Marovane::InputManagement {
namespace {

class ScreenCursors : public InputFixture {
protected:
    void Build(const std::string& fields) {
        Types().Add<ScreenCursorModule>();
        IServiceBuilder builder;
        LoadYaml<ScreenCursorModule>("!ScreenCursorModule " + fields)->BuildServices(builder, monitor);
    }

    static Mat4 At(float x) { return glm::translate(Mat4(1.0f), Axis::right * x); }

    /// Where the render pass would draw its quad, or "hidden".
    static std::string Drawn() {
        Graphics::OnBeginRendering().Raise();
        const CursorPassState& pass = CursorPassState::Get();
        // Column 3 of a glm matrix holds the translation.
        return pass.shouldRender ? Text(Vec3(pass.meshTransform[3])) : "hidden";
    }

    ServiceMonitor& monitor = host.AddComponent<ServiceMonitor>();
};

TEST_F(ScreenCursors, OnlyTheTopOneShowsWhateverTheOrderOfPops) {
    Build("{}");
    Cursor3D lower(CursorRenderMode::ColorInvert), upper(CursorRenderMode::Transparent);
    upper.Move(At(2));

    ScreenCursor::Push(lower);
    // Pushes are counted: with lower on the stack twice, the first Pop(lower) leaves one entry for
    // upper to uncover. The second Pop(upper) finds nothing and changes nothing.
    ScreenCursor::Push(lower);
    ScreenCursor::Push(upper);
    lower.Move(At(1));
    ScreenCursor::Pop(lower);
    EXPECT_EQ(Drawn(), "2,0,0");

    ScreenCursor::Pop(upper);
    ScreenCursor::Pop(upper);
    EXPECT_EQ(Drawn(), "1,0,0") << "it was moved while covered";
    EXPECT_EQ(CursorPassState::Get().mode, CursorRenderMode::ColorInvert);
    EXPECT_FALSE(Window::IsPointerShown());

    ScreenCursor::Pop(lower);
    EXPECT_EQ(Drawn(), "hidden");
    EXPECT_TRUE(Window::IsPointerShown());
}

TEST_F(ScreenCursors, ACursorThatDiesOnTheStackGivesThePointerBack) {
    Build("{}");
    {
        // Neither cursor is popped. Leaving the scope destroys brush, then hidden, and each has to
        // take itself off the stack.
        HiddenCursor hidden;
        Cursor3D brush(CursorRenderMode::ColorInvert);
        ScreenCursor::Push(hidden);
        ScreenCursor::Push(brush);
    }
    EXPECT_TRUE(Window::IsPointerShown());
    EXPECT_EQ(Drawn(), "hidden");
}

TEST_F(ScreenCursors, TheDrawnPointerShowsOnlyWhilePointingAndUncovered) {
    Build("{useBuiltInCursor: false, useCustomCursor: true, customCursorSize: [0.1, 0.1]}");
    Mouse& mouse = devices.GetMouse();
    EXPECT_FALSE(Window::IsPointerShown());
    EXPECT_EQ(Drawn(), "hidden");

    mouse.Queue(mouse.position, Vec2(100, 200));
    Hear();
    EXPECT_EQ(Drawn(), "10,19,20");

    Fake::FingerDown(1, {50, 50});
    Fake::FingerUp(1, {50, 50});
    Hear(3);
    EXPECT_EQ(Drawn(), "hidden");

    HiddenCursor cover;
    ScreenCursor::Push(cover);
    // The pointer is followed even while covered, so the pop shows it at the new place with no
    // further frame: x goes from 10 to 30 as the mouse goes from 100 to 300.
    mouse.Queue(mouse.position, Vec2(300, 200));
    Hear();
    EXPECT_EQ(Drawn(), "hidden");
    ScreenCursor::Pop(cover);
    EXPECT_EQ(Drawn(), "30,19,20");
}

} // namespace
} // namespace Marovane::InputManagement
