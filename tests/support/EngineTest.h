#pragma once

#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"
#include "engine/scene/data/TypeRegistry.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace Engine {

/// A fresh engine for each test: no window, empty user folders, data/ and tests/data/ mounted, the clocks one
/// frame in, and only the scene library's types. A test fails if it ends with an error that it did not Take
/// from the log. Fixtures that derive from it add their libraries' types to Types().
class EngineTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 60.0;

    EngineTest();
    ~EngineTest() override;

    static TypeRegistry& Types() { return Global<TypeRegistry>(); }

    static void Step(int frames = 1);
    static void StepSeconds(double seconds);

    /// Steps until the condition holds, letting the jobs finish between frames. False if it never did.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition, int maxFrames = 3000);

    /// Reads YAML as a file of data/ would be.
    template<class T>
    static Ref<T> LoadYaml(const std::string& yaml) {
        return Assets::Load<T>(AddYaml(yaml));
    }

    /// Puts one object, written as in a template, into the active scene.
    static GameObject& SpawnYaml(const std::string& yaml);

    /// Ends the engine and starts another on the same user folders. Types must be added again.
    void Restart();

    LogCapture log;
    TemporaryFolder userFolder;

private:
    static std::string AddYaml(const std::string& yaml);

    std::optional<Runtime> runtime;
};

} // namespace Engine
