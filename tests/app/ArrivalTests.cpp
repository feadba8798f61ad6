#include "engine/camera/SeeThroughOccluders.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "engine/os/Window.h"
#include "engine/scene/Scenes.h"
#include "game/easel/CareerStage.h"

#include <gmock/gmock.h>

#include <set>

namespace Marovane {
namespace {

using testing::IsEmpty;

class Arrival : public Easel::CareerStage {
protected:
    /// Steps until the curtains begin to open on the town, after its warm frame.
    void StepUntilTheCurtainsOpen() {
        for (int frame = 0; frame < 3000 && log.Take(LogLevel::Info, "Load SceneIntro") == 0; ++frame)
            Step();
    }

    /// The shaders compiled while the frames are drawn, as their log names them.
    std::vector<std::string> CompiledWhile(const std::function<void()>& draw) {
        std::ignore = log.Take(LogLevel::Info);
        Shader::SetLogsCompilation(true);
        draw();
        Shader::SetLogsCompilation(false);
        std::vector<std::string> compiled = log.Take(LogLevel::Info);
        std::erase_if(compiled, [](const std::string& line) { return !line.starts_with("Compiling"); });
        return compiled;
    }
};

// Whatever of the town the follow camera may see through, stone, water or spray, was drawn thinned in the warm frame
// behind the curtains, and whatever the lens may fade was drawn fading: the first time that the painter stands behind
// it, or a talk's camera comes to rest in it, costs the player no stall.
TEST_F(Arrival, EverythingThatTheCameraMaySeeThroughWasMetBehindTheCurtains) {
    StepUntilTheCurtainsOpen();
    Window::SkipDrawing(false);
    Step(2);

    std::vector<std::pair<Renderer*, const char*>> given;
    for (GameObject* root : Scenes::Roots()) {
        for (const auto* occluders : root->GetComponentsInChildren<SeeThroughOccluders>()) {
            for (Renderer* renderer : Renderer::All()) {
                if (occluders->layers.Contains(renderer->Owner().Layer()))
                    given.emplace_back(renderer, occluders->FadesWhole() ? "_Faded" : "_SeeThrough");
            }
        }
    }
    ASSERT_TRUE(
        std::ranges::any_of(given, [](const auto& each) { return each.second == std::string("_Faded"); }));
    ASSERT_TRUE(std::ranges::any_of(
        given, [](const auto& each) { return each.second == std::string("_SeeThrough"); }));

    const std::vector<std::string> compiled = CompiledWhile([&] {
        for (const auto& [renderer, value] : given)
            renderer->Properties().SetFloat(value, 0.6f);
        Step();
    });
    EXPECT_THAT(compiled, IsEmpty());
    Window::SkipDrawing(true);
}

// Whatever of the town the camera may see through is drawn with a shader that can thin it, a poster's photograph as
// well as its board, and whatever the lens may fade with one that fades by its opacity, a wall's painting as well as
// the wall: else it would stay where the rest has faded away, as a pale band by the lens. Only what is drawn over the
// scene, as a person's name, is read rather than seen through.
TEST_F(Arrival, WhateverTheCameraMayFadeCanBeThinned) {
    StepUntilTheCurtainsOpen();

    std::set<std::string> unthinned;
    int checked = 0;
    for (GameObject* root : Scenes::Roots()) {
        for (const auto* occluders : root->GetComponentsInChildren<SeeThroughOccluders>()) {
            for (Renderer* renderer : Renderer::All()) {
                if (!occluders->layers.Contains(renderer->Owner().Layer()))
                    continue;
                for (const auto& material : renderer->SharedMaterials()) {
                    if (!material)
                        continue;
                    const ShaderSource& source = material->GetShader()->Source();
                    if (source.queue >= RenderQueue::Overlay)
                        continue;
                    ++checked;
                    const bool fades =
                        occluders->FadesWhole()
                            ? source.defaults.HasProperty("_Opacity")
                            : std::ranges::any_of(source.switchingFloats, [](const auto& each) {
                                  return each.id == PropertyId("_SeeThrough");
                              });
                    if (!fades)
                        unthinned.insert(source.files.front() + " on " + renderer->Owner().FullPath());
                }
            }
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_THAT(unthinned, IsEmpty());
}

} // namespace
} // namespace Marovane
