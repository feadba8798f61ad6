#include "app/RegisterTypes.h"
#include "engine/os/Window.h"
#include "framework/services/startup/ServiceBuilder.h"
#include "support/EngineTest.h"

namespace Marovane {
namespace {

using Platforms = EngineTest;

// The other platforms' lists stand beside the phone's, for their own builds; this one must not take them.
TEST_F(Platforms, TheTouchBuildRunsThePhonesModules) {
    Window::Open(Window::Kind::Offscreen);
    RegisterAllTypes(Types());

    const auto builder = Assets::Load<Tolvex::Services::ServiceBuilder>("startup/ServiceBuilder");
    const auto phone = Assets::Load<Tolvex::Services::ServiceBuilderBuildTarget>("startup/Modules");
    EXPECT_EQ(builder->ChosenTarget(), phone.get());
}

} // namespace
} // namespace Marovane
