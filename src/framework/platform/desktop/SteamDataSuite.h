#pragma once

#include "engine/scene/assets/Asset.h"
#include "framework/services/IServiceMonitor.h"

#include <functional>

namespace Tolvex::Platform {

/// The tracking key is not here, but in the settings.
struct SteamDataSuiteConfig final : Asset {
    bool enabled = true;
    bool debugMode = false;

    static void Describe(TypeBuilder<SteamDataSuiteConfig>& type);
};

/// The desktop target's attribution ping, which is repeated at each start until it succeeds for its key.
namespace SteamDataSuite {

struct Response {
    int status = 0;
    std::string text;
    std::string error;
};

/// Posts an empty form to a path. The path holds the key, so it must not be logged.
using Transport = std::function<Response(const std::string& path)>;

/// The game's own transport, which sends nothing.
Response PostNowhere(const std::string& path);

void Initialize(Ref<SteamDataSuiteConfig> config, Services::IServiceMonitor& host,
                Transport post = PostNowhere);

} // namespace SteamDataSuite

} // namespace Tolvex::Platform
