/*
 * Builds the pen input of a painter sample by sample and encodes it as a paint stream. All strokes
 * pass through DragTo and Lift, which append copies of one running pen state, so brush, size and
 * view hold until changed.
 */
#include "support/Sketch.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Marovane::Painting {

Sketch::Sketch() {
    pen.elapsed = FrameTime;
    pen.projectionMatrix = glm::perspectiveRH_NO(40.0f * degreesToRadians, 16.0f / 9.0f, 0.3f, 400.0f);
    ViewFrom(1.6f);
}

Sketch& Sketch::Use(BrushId brush, Color color, float radius) {
    const Color linear = color.Linear();
    pen.brushId = brush;
    pen.color = {linear.r, linear.g, linear.b, linear.a, 1.0f, 1.0f};
    return Resize(radius);
}

Sketch& Sketch::Resize(float radius) {
    pen.size = radius;
    return *this;
}

Sketch& Sketch::ViewFrom(float distance) {
    pen.localViewMatrix = Mat4(1.0f);
    pen.localViewMatrix[2][2] = -1.0f;
    // Puts the canvas plane at this depth before the eye; DragTo reads the distance back from
    // here.
    pen.localViewMatrix[3][2] = -distance;
    return *this;
}

Sketch& Sketch::DragTo(Vec2 point) {
    // Steps only at the first sample of a stroke, so all its samples share one seed.
    if (!pen.isPressed)
        pen.seed = pen.seed * 1664525u + 1013904223u;

    const float distance = -pen.localViewMatrix[3][2];
    // Both axes use the vertical scale, about 2.747 here. From a distance of 1.6, a coordinate of
    // 0.5 becomes 0.5 + 0.25 * 2.747 / 1.6, about 0.93.
    pen.point = 0.5f + 0.5f * point * pen.projectionMatrix[1][1] / distance;
    pen.isPressed = true;
    inputs.push_back(pen);
    return *this;
}

Sketch& Sketch::Lift() {
    pen.isPressed = false;
    inputs.push_back(pen);
    return *this;
}

Sketch& Sketch::Curve(int frames, const std::function<Vec2(float)>& path) {
    // Makes frames + 1 samples, both ends included; frames must be at least 1, or the share would
    // be 0 / 0.
    for (int frame = 0; frame <= frames; ++frame)
        DragTo(path(static_cast<float>(frame) / static_cast<float>(frames)));
    return Lift();
}

Sketch& Sketch::Line(Vec2 from, Vec2 to, int frames) {
    return Curve(frames, [&](float share) { return Lerp(from, to, share); });
}

PaintStreamBytes Sketch::Stream() const {
    InputQueue sampled;
    MemoryStreamInputStreamWriter output;
    RecordingPaintInputQueue recorder(sampled, output);
    EmptyPaintInput blank;
    recorder.ResumeFrom(blank);

    for (const PaintInput& input : inputs)
        sampled.AddNext(input);
    // One poll records everything, so the whole queue must be filled first.
    recorder.Poll();
    return output.ToArray();
}

} // namespace Marovane::Painting
