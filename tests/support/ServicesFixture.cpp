#include "support/ServicesFixture.h"

#include "framework/core/RegisterTypes.h"
#include "framework/services/RegisterTypes.h"
#include "framework/services/settings/SettingsUtilities.h"

namespace Tolvex::Services {

ServicesFixture::ServicesFixture() {
    StartFramework();
}

void ServicesFixture::Restart() {
    EngineTest::Restart();
    StartFramework();
}

void ServicesFixture::StartFramework() {
    Tolvex::RegisterTypes(Types());
    Services::RegisterTypes(Types());

    // So that a setting which the test assigns does not leak into the next test.
    SettingsUtilities::StartSetup();
    monitor = &ServiceMonitor::CreatePersistent();
}

} // namespace Tolvex::Services
