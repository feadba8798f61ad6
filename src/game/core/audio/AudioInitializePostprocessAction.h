#pragma once

#include "framework/services/startup/ServiceModule.h"

namespace Marovane {

/// The step of start-up that opens the sound device and loads the banks.
class AudioInitializePostprocessAction final : public ServiceBuilderPostprocessActions {
public:
    void Postprocess(IServiceMonitor& monitor) const override;
};

} // namespace Marovane
