#include "game/core/authoring/FieldAttributes.h"
#include "game/core/authoring/MemorySettings.h"
#include "game/core/authoring/SubAssetAttribute.h"
#include "game/core/util/GizmosStack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane {
namespace {

TEST(RequireNotNullOrEmpty, RefusesWhatIsMissingOrEmpty) {
    const RequireNotNullOrEmptyAttribute required;
    EXPECT_EQ(required.Validate(std::vector<int>()).type, WarnType::Error);
    EXPECT_EQ(required.Validate(Ref<Asset>()).type, WarnType::Error);
    EXPECT_EQ(required.Validate(std::optional<std::string>("")).type, WarnType::Error);
    EXPECT_EQ(required.Validate(std::vector{0}).type, WarnType::None);
    EXPECT_EQ(required.Validate(0).type, WarnType::None);
    EXPECT_EQ(RequireNotNullOrEmptyAttribute{.onlyWarn = true}.Validate(std::string()).type, WarnType::Warn);
}

TEST(SubAssetAttribute, AFilterSeesOnlyAssetsOfTheTypeItAsksFor) {
    struct NearOnly : SubAssetAttribute {
        bool FilterAsset(Requirements<Asset> asset) const override {
            const auto isNear = [](const DynaMatSettings& settings) { return settings.swapDistance < 10.0f; };
            return asset.As<DynaMatSettings>().Require(isNear).Finish();
        }
    };
    const NearOnly attribute;
    const Asset other;
    DynaMatSettings settings;

    EXPECT_FALSE(attribute.Filter(nullptr));
    EXPECT_FALSE(attribute.Filter(&other));
    EXPECT_FALSE(attribute.Filter(&settings));
    settings.swapDistance = 5.0f;
    EXPECT_TRUE(attribute.Filter(&settings));
}

TEST(GizmosStack, PopsAndItsEndRestoreWhatCameBefore) {
    {
        GizmosStack stack;
        stack.Push(Color::red);
        stack.Push(Color::green, Mat4(2.0f));
        stack.Pop();
        EXPECT_EQ(Gizmos::Current().color, Color::red);
        EXPECT_EQ(Gizmos::Current().matrix, Mat4(1.0f));
    }
    EXPECT_EQ(Gizmos::Current().color, Color::white);
}

} // namespace
} // namespace Marovane
