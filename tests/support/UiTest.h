#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "support/GraphicsTest.h"

namespace Engine {

/// A 1280 x 720 window with the game's event system, whose input is stepped in each frame. Act on it through
/// FakeDevices.h or the calls here. It draws only the frames that are photographed.
class UiTest : public GraphicsTest {
protected:
    UiTest();

    /// Shows a screen with these children, written as a YAML list, and lets it settle.
    static GameObject& ShowScreen(const std::string& children);

    /// The first object of that name, active or not. Throws when there is none.
    static GameObject& Find(std::string_view name);

    template<class T>
    static T& Get(std::string_view name) {
        return Find(name).RequireComponent<T>();
    }

    /// In pixels from the bottom left.
    static Rect ScreenArea(std::string_view name);
    static Vec2 CenterOf(std::string_view name) { return ScreenArea(name).Center(); }

    // Each takes one frame. A release takes one more, in which the pointer leaves.
    static void Press(Vec2 point);
    static void MoveTo(Vec2 point);
    static void Release(Vec2 point);

    static void Tap(Vec2 point);
    static void Tap(std::string_view name) { Tap(CenterOf(name)); }
    static void Drag(Vec2 from, Vec2 to, int frames = 8);

    static Bitmap Photograph();
};

} // namespace Engine
