#pragma once

#include "framework/services/ServiceMonitor.h"
#include "framework/services/startup/ServiceModule.h"
#include "support/EngineTest.h"

namespace Tolvex::Services {

/// A fresh engine with the framework's types, default settings and a service monitor, but no service.
/// A test builds the ones it needs, and the facades of the others answer Disabled.
class ServicesFixture : public EngineTest {
protected:
    ServicesFixture();

    ServiceMonitor& Monitor() const { return *monitor; }

    /// Constructs a service from the monitor and these arguments, and registers it.
    template<class TService, class... Arguments>
    TService& Add(Arguments&&... arguments) {
        return builder.Build<TService>(
            std::make_unique<TService>(Monitor(), std::forward<Arguments>(arguments)...));
    }

    void Build(const ServiceModule& module) { module.BuildServices(builder, Monitor()); }

    /// Runs a module of data/.
    void Build(std::string_view key) { Build(*Assets::Load<ServiceModule>(key)); }

    /// Makes the game's own English texts available.
    void BuildLocalization() { Build("languages/Localization/Default"); }

    /// Steps frames until the operation ends, and answers its result. The test fails if it never does.
    template<class Operation>
    static auto Await(const std::shared_ptr<Operation>& operation) {
        EXPECT_TRUE(StepUntil([&] { return !operation->KeepWaiting(); })) << "The operation never ended.";
        return operation->Result();
    }

    /// Ends the engine with its services, and starts over on the same user folders.
    void Restart();

    IServiceBuilder builder;

private:
    void StartFramework();

    Handle<ServiceMonitor> monitor;
};

} // namespace Tolvex::Services
