/*
 * Sends an attribution ping and remembers its success in the preferences, beside a checksum of the
 * tracking key. Initialize checks the config and passes it to SendForm, which starts the
 * HandleFormPost coroutine on the host unless a success is stored for the present key. A failed
 * post stores nothing, so the next start tries again; with PostNowhere as transport each attempt
 * ends that way.
 */
#include "framework/platform/desktop/SteamDataSuite.h"

#include "engine/base/Crypto.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/os/Preferences.h"
#include "engine/scene/data/TypeBuilder.h"
#include "framework/services/settings/Settings.h"

namespace Tolvex::Platform {

void SteamDataSuiteConfig::Describe(TypeBuilder<SteamDataSuiteConfig>& type) {
    type.Field("enabled", &SteamDataSuiteConfig::enabled);
    type.Field("debugMode", &SteamDataSuiteConfig::debugMode);
}

namespace SteamDataSuite {
namespace {

constexpr std::string_view successPreference = "steamDataSuiteSuccess";
constexpr std::string_view keyHashPreference = "steamDataSuiteKeyHash";
constexpr int statusOk = 200;

// Preferences keep the checksum as an int, so a CRC above 0x7FFFFFFF turns negative: 0xFFFFFFFF
// becomes -1. The comparison still holds, since both sides go through this cast.
int KeyHash() {
    return static_cast<int>(Crc32(AsBytes(Services::Settings::Attribution::TrackingKey)));
}

Routine HandleFormPost(bool debugMode, Transport post) {
    const Response response = post(fmt::format("/ca/{}/", Services::Settings::Attribution::TrackingKey));
    if (!response.error.empty() && debugMode)
        Log::Info("SteamDataSuite Error: {}", response.error);
    // Only an empty error together with status 200 counts. A 204, or the 0 from PostNowhere,
    // leaves the preferences untouched.
    if (!response.error.empty() || response.status != statusOk)
        co_return;

    Preferences::SetInt(successPreference, 1);
    Preferences::SetInt(keyHashPreference, KeyHash());
    Preferences::Save();

    if (debugMode)
        Log::Info("SteamDataSuite Successful call {}", response.text);
}

void SendForm(const SteamDataSuiteConfig& config, Services::IServiceMonitor& host, Transport post) {
    // The success entry counts by its presence, not its value. A changed key gives another
    // checksum and so a new ping.
    const bool isRegistered =
        Preferences::Has(successPreference) && Preferences::GetInt(keyHashPreference) == KeyHash();
    if (!isRegistered)
        host.StartCoroutine(HandleFormPost(config.debugMode, std::move(post)));
    else if (config.debugMode)
        Log::Info("SteamDataSuite: Event already registered on server!");
}

} // namespace

Response PostNowhere(const std::string&) {
    return {0, "", "The game makes no network connections"};
}

void Initialize(Ref<SteamDataSuiteConfig> config, Services::IServiceMonitor& host, Transport post) {
    if (!config)
        Log::Error("SteamDataSuite Error: Unable to find any Config-files. Please create a new file in your "
                   "Resources-folder");
    else if (!config->enabled)
        Log::Warning("SteamDataSuite Disabled!");
    else
        SendForm(*config, host, std::move(post));
}

} // namespace SteamDataSuite

} // namespace Tolvex::Platform
