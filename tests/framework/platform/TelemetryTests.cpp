/*
 * Checks that telemetry events reach a file as lines of JSON while consent is stored, and that a
 * write that fails shows in both the result and the log. The tests build the service from its
 * module first, then set the consent preference and raise events; the first reads the file back as
 * text and compares it whole.
 */
#include "engine/os/Preferences.h"
#include "framework/core/io/PathUtil.h"
#include "framework/platform/telemetry/Telemetry.h"
#include "framework/platform/telemetry/TelemetryProviders.h"
#include "support/FaultyFileSystem.h"
#include "support/ServicesFixture.h"

namespace Tolvex::Platform {

namespace {

class Telemetries : public Marovane::ServicesFixture {
protected:
    static Path File() { return PathUtil::GetAbsolutePath("%persistentData%/telemetry.jsonl"); }
    static std::string Recorded() {
        const auto text = Files().ReadText(File());
        return text ? *text : std::string();
    }
};

TEST_F(Telemetries, AreRecordedOnlyWithConsentAsALineEach) {
    Build(TavrinTelemetryServiceModule());
    const TelemetryEvent sold{"Sold", {{"price", 12}, {"buyer", std::string("Pia")}}};
    EXPECT_TRUE(Telemetry::RaiseEvent(sold).IsValid());
    EXPECT_FALSE(Files().Exists(File())) << "nobody has consented";

    Preferences::SetInt("TELEMETRY_CONSENT", 1);
    EXPECT_TRUE(Telemetry::RaiseEvent(sold).IsValid());
    EXPECT_TRUE(Telemetry::RaiseEvent({"Bought"}).IsValid());
    // The keys come out sorted, buyer ahead of price and data ahead of event, though the event was
    // built with price first.
    EXPECT_EQ(Recorded(), "{\"data\":{\"buyer\":\"Pia\",\"price\":12},\"event\":\"Sold\"}\n"
                          "{\"data\":{},\"event\":\"Bought\"}\n");

    EXPECT_TRUE(Telemetry::RevokeConsent().IsValid());
    EXPECT_TRUE(Telemetry::RaiseEvent(sold).IsValid());
    EXPECT_EQ(std::ranges::count(Recorded(), '\n'), 2) << "after an opt-out";
}

TEST_F(Telemetries, AFailedRecordIsAFailure) {
    Build(TavrinTelemetryServiceModule());
    Preferences::SetInt("TELEMETRY_CONSENT", 1);

    // The module is built before the faulty file system goes in, so the fault meets the recording
    // and not the set-up.
    Marovane::FaultyFileSystem files;
    const ScopedFileSystem scope(files);
    files.FailOperation(1, Marovane::Fault::FromThenOn);
    EXPECT_EQ(Telemetry::RaiseEvent({"Sold"}).ResultCode(), Services::ServiceResultCode::Failure);
    EXPECT_EQ(log.Take(LogLevel::Error, "Could not record the event Sold"), 1);
}

} // namespace

} // namespace Tolvex::Platform
