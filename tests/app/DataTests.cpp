#include "app/RegisterTypes.h"
#include "engine/os/Window.h"
#include "support/EngineTest.h"

namespace Marovane {
namespace {

using Data = EngineTest;

TEST_F(Data, EveryAssetLoads) {
    Window::Open(Window::Kind::Offscreen);
    RegisterAllTypes(Types());

    const std::vector<std::string> keys = Assets::AllKeys();
    EXPECT_THAT(keys, testing::Contains("_Initializables"));
    for (const std::string& key : keys)
        Log::Guard([&] { Assets::Load<Asset>(key); });
}

} // namespace
} // namespace Marovane
