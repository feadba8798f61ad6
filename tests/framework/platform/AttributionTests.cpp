/*
 * Checks the attribution side of the platform code: how the customer id is formed, when purchases
 * are accepted, what reaches the log, and when the desktop ping is sent. The settings are static
 * and shared by the tests, so the fixture clears them after each one.
 */
#include "framework/platform/attribution/PelloryModule.h"
#include "framework/platform/desktop/SteamDataSuite.h"
#include "framework/services/settings/Settings.h"
#include "framework/services/settings/SettingsUtilities.h"
#include "support/ServicesFixture.h"

namespace Tolvex::Platform {

namespace {

using namespace Services;

class Attribution : public ServicesFixture {
protected:
    ~Attribution() override {
        Settings::Attribution::DevKey.clear();
        Settings::Attribution::AppID.clear();
        Settings::Attribution::TrackingKey.clear();
    }
};

// Bytes are written in hex without padding, so the sixth, 01, adds just "1" and "8f01cf" becomes
// "8f1cf".
TEST_F(Attribution, TheCustomerIdDropsEachLeadingZero) {
    // The digest of "abc" begins ba 78 16 bf 8f 01 cf.
    EXPECT_TRUE(PelloryDataAttributionProvider::CustomerIdOf("abc").starts_with("ba7816bf8f1cf"));
}

TEST_F(Attribution, TakesPurchasesOnceStartedAndLogsNoKey) {
    const ProductInfo product{"studio", 4.99, "EUR"};
    Build(PelloryModule());
    // As on a start, the settings arrive after the modules.
    Settings::Attribution::DevKey = "hush";
    Settings::Attribution::AppID = "quiet";
    // The keys are set by now, but until Initialize has run a purchase is still refused and logs
    // an error.
    EXPECT_EQ(DataAttribution::SendPurchaseEvent(product).ResultCode(), ServiceResultCode::Failure);
    log.Take(LogLevel::Error, "Condition not met");

    EXPECT_TRUE(DataAttribution::Initialize().IsValid());
    EXPECT_EQ(log.Take(LogLevel::Info, "with keys"), 1);
    EXPECT_TRUE(DataAttribution::SendPurchaseEvent(product).IsValid());

    for (const char* key : {"hush", "quiet"}) {
        EXPECT_EQ(log.Take(LogLevel::Info, key), 0);
        EXPECT_EQ(SettingsUtilities::GetValues().find(key), std::string::npos);
    }
    EXPECT_EQ(log.Take(LogLevel::Info, "af_purchase af_currency=EUR af_revenue=4.99 af_content_id=studio"),
              1);
}

TEST_F(Attribution, TheDesktopPingRepeatsUntilItSucceedsForItsKey) {
    std::vector<std::string> posted;
    // Each ping passes a new config, so the memory of an earlier success cannot lie there. The
    // poster holds status by reference and is valid only while this call lasts.
    const auto ping = [&](const std::string& key, int status) {
        Settings::Attribution::TrackingKey = key;
        SteamDataSuite::Initialize(std::make_shared<SteamDataSuiteConfig>(), Monitor(),
                                   [&](const std::string& path) {
                                       posted.push_back(path);
                                       return SteamDataSuite::Response{status, "", ""};
                                   });
    };

    // The 500 does not count as success, so the second call posts again. The third is silent after
    // the 200, and the new key posts afresh: three posts from four calls.
    ping("old", 500);
    ping("old", 200);
    ping("old", 200);
    ping("new", 200);
    EXPECT_EQ(posted, (std::vector<std::string>{"/ca/old/", "/ca/old/", "/ca/new/"}));
}

} // namespace

} // namespace Tolvex::Platform
