#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/scene/Layers.h"

#include <span>
#include <vector>

namespace Engine {

class GameObject;
class Renderer;

/// The first draw with a shader, or with a state that a shader has not met, has a software driver compile
/// for a while: 30 to 400 ms each. A warm-up has the next frame meet them all at once, behind whatever hides it,
/// so that none falls in a frame that the player watches.
///
/// In a warm frame every camera draws each enabled renderer on its layers, in view or not, and each switched-off
/// renderer of the request drawn into a point, with the states that its materials are drawn with: opaque,
/// fading and in shadow, and with the values that it may be given later (ExpectValues). It costs about one frame
/// with nothing culled; the request ends with that frame.
namespace WarmUp {

/// Everything in the loaded scenes.
void RequestScenes();

/// The objects and all below them, such as a set that has just been loaded and is not yet shown.
void RequestObjects(std::span<GameObject* const> roots);

/// Whether a warm-up has been asked for and not yet drawn. The next frame is drawn for it even where frames are
/// being skipped, so that it falls where it was meant to, behind whatever hides it, and not in a later frame
/// that is seen.
bool IsWanted();

/// Whether the frame being drawn is a warm one.
bool IsWarming();

/// The renderers that a warm frame draws besides the enabled ones: those of the request that are switched
/// off, or whose objects are. Gathered once at the start of the frame.
std::span<Renderer* const> SwitchedOffRenderers();

/// Values that something may give the renderers of some layers later, as the share of a renderer's pixels that a
/// camera sees through. A value that switches on a keyword of its shader (ShaderSource) has the renderer drawn
/// with a variant of its own, so a warm frame draws each renderer of those layers once more with the values,
/// opaque and fading, or with its own blend where its material is transparent, and the driver meets that variant
/// too. One entry for each giver, which it replaces.
void ExpectValues(const void* giver, LayerMask layers, PropertyBlock values);
void ForgetValues(const void* giver);

/// The values that the renderer may be given later, or none. Where several givers name its layer, the first.
const PropertyBlock* ExpectedValuesOf(const Renderer& renderer);

/// Draws a switched-off renderer into a point, so that nothing of it shows while the driver still meets its
/// shader and states.
inline Mat4 Collapsed(const Mat4& model) {
    return model * glm::scale(Mat4(1.0f), Vec3(0.0f));
}

/// For the graphics system, around each drawn frame.
void BeginFrame();
void EndFrame();

} // namespace WarmUp
} // namespace Engine
