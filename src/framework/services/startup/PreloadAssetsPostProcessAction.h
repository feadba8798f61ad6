#pragma once

#include "framework/services/startup/ServiceModule.h"

namespace Tolvex::Services {

/// Starts loading every asset that has a label, so that none of them is read in the middle of play.
/// Only the first such action of a run whose label some asset carries does anything.
class PreloadAssetsPostProcessAction final : public ServiceBuilderPostprocessActions {
public:
    void Postprocess(IServiceMonitor& monitor) const override;

    static void Describe(TypeBuilder<PreloadAssetsPostProcessAction>& type);

private:
    bool enabled = true;
    std::string label;
};

} // namespace Tolvex::Services
