#pragma once

#include "engine/base/Event.h"
#include "engine/graphics/CommandBuffer.h"

/// The graphics library's front door. It takes its turns in the frame loop by itself. Main thread only.
namespace Engine::Graphics {

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int shadowTriangles = 0;  ///< Those of the triangles that went into the sun's map.
    int stillShadowMaps = 0;  ///< Times that the kept map of still casters' shadows was drawn anew.
    long long passPixels = 0; ///< Covered by passes that draw no mesh: effects, copies and the window's.
};

/// True once the window is open. Until then nothing is drawn, and read-backs fail.
bool IsRunning();

/// Whether the CPU does the drawing, which makes every pixel dear.
bool IsSoftwareRasterizer();

/// Whether a pass can read what its targets hold under each fragment (`#pragma targets N read`), and draw
/// into some of four targets and not others (`#pragma writes`).
bool HasFramebufferFetch();

/// Raised once in every frame, after the updates and the finished read-backs, even when nothing is going to
/// be shown.
Event<>& OnBeginRendering();

/// Whether the frame now under way is drawn: not while the window is hidden or drawing is skipped.
bool DrawsThisFrame();

/// Raised after the last camera with an empty buffer, which then runs on the screen at full resolution
/// with a cleared depth buffer. The size is the screen's, in pixels.
Event<CommandBuffer&, Vec2i>& OnDrawOverlay();

/// Runs the commands at once. The buffer keeps them.
void Execute(const CommandBuffer& commands);

/// The commands of the same names, run at once.
void Blit(Ref<Texture> source, Ref<RenderTexture> destination);
void Blit(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material, int pass = 0);
void CopyTexture(Ref<Texture> source, Ref<Texture> destination);
void Clear(Ref<RenderTexture> target, const Color& color);

/// A blocking read-back; empty after an error.
Bitmap ReadPixels(Ref<Texture> source);

/// The last frame that was drawn, opaque and in sRGB.
Bitmap Screenshot();

/// Blocks until the GPU has done all that it was given. For measuring.
void Finish();

/// Values for every shader, where a material has none of that name.
PropertyBlock& Globals();

/// How often the shaders' `_Time` starts again from 0, in seconds of game time. Every motion that a shader drives
/// by it turns a whole number of times in this span (a rate in turns a second with three decimals at most), so
/// that nothing jumps when it starts again.
inline constexpr double shaderTimeWrap = 1000.0;

/// `_Time` at a game time: wrapped here in double, since a float of seconds since the start keeps too few of a
/// frame's fractions after some hours, and the swaying and the water then step.
float ShaderTime(double gameSeconds);

/// Counted since the last frame began.
FrameStatistics Statistics();

} // namespace Engine::Graphics
