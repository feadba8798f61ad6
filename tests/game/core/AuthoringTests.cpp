/*
 * Runs the authoring attributes over loose values, then through the YAML loader, where the
 * Describe of a type ties validators to its fields and a failed one either stops the load or logs
 * a warning. The option attribute is compared across its constructors, and the sub-asset filter is
 * called with null, with a foreign asset and with matching settings. The last test pushes and pops
 * drawing state on a stack object and reads Gizmos::Current(), which is shared, after each change.
 */
#include "game/core/authoring/FieldAttributes.h"
#include "game/core/authoring/MemorySettings.h"
#include "game/core/authoring/SubAssetAttribute.h"
#include "game/core/util/GizmosStack.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane {
namespace {

TEST(RequireNotNullOrEmpty, RefusesWhatIsMissingOrEmpty) {
    const RequireNotNullOrEmptyAttribute required;
    EXPECT_EQ(required.Validate(std::vector<int>()).type, WarnType::Error);
    EXPECT_EQ(required.Validate(Ref<Asset>()).type, WarnType::Error);
    EXPECT_EQ(required.Validate(std::optional<std::string>("")).type, WarnType::Error);
    // The vector holds one element, a zero, so it is not empty. A bare 0 passes as well, because
    // zero does not count as missing.
    EXPECT_EQ(required.Validate(std::vector{0}).type, WarnType::None);
    EXPECT_EQ(required.Validate(0).type, WarnType::None);

    // The true lowers a failure from Error to Warn. Called through the base class, this validator
    // is handed the address of the value instead of the value itself.
    const auto forText = RequireNotNullOrEmptyAttribute::For<std::string>(true);
    const std::string empty;
    const ValidatorAttribute& validator = forText;
    EXPECT_EQ(validator.Validate(&empty).type, WarnType::Warn);
    EXPECT_EQ(validator.Validate(&empty).errorMessage, "Unit required field is empty");
}

struct Quest : Asset {};

struct Lesson : Asset {
    std::vector<int> steps;
    Ref<Quest> quest;
    std::string title;

    // The true on title makes its rule a mere warning, which is why a lesson with an empty title
    // still loads while empty steps or a null quest throw.
    static void Describe(TypeBuilder<Lesson>& type) {
        Authoring::RequireNotNullOrEmpty(type.Field("steps", &Lesson::steps));
        Authoring::RequireNotNullOrEmpty(type.Field("quest", &Lesson::quest));
        Authoring::RequireNotNullOrEmpty(type.Field("title", &Lesson::title), true);
    }
};

class RequiredFields : public EngineTest {
protected:
    // The types are added before the YAML is read because its tag !Quest has to name a known type.
    // The asset called "quest" is what lessons refer to by that name.
    RequiredFields() {
        Types().Add<Quest>();
        Types().Add<Lesson>();
        Assets::AddYaml("quest", "!Quest {}");
    }
};

TEST_F(RequiredFields, DataThatLeavesOneEmptyIsRefusedWithItsLine) {
    EXPECT_NO_THROW(LoadYaml<Lesson>("!Lesson {steps: [1], quest: quest, title: Colours}"));

    // A key left out and a key given an empty value fail with different messages, so the rows
    // cover both, and a null reference too.
    const std::pair<const char*, const char*> refused[] = {
        {"!Lesson {quest: quest, title: Colours}", "needs 'steps'"},
        {"!Lesson {steps: [], quest: quest, title: Colours}", "'steps' Unit required field is empty"},
        {"!Lesson {steps: [1], quest: null, title: Colours}", "'quest' Unit required field is empty"},
    };
    for (const auto& [yaml, complaint] : refused) {
        SCOPED_TRACE(yaml);
        EXPECT_THAT([yaml] { LoadYaml<Lesson>(yaml); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));
    }

    LoadYaml<Lesson>("!Lesson {steps: [1], quest: quest, title: ''}");
    EXPECT_EQ(log.Take(LogLevel::Warning, "Unit required field is empty"), 1) << "only warned of";

    // The pointer form of any_cast gives null instead of throwing when another type is stored, so
    // the check names the exact attribute. The size is asserted first because front() on an empty
    // vector is undefined.
    const auto& annotations = TypeOf<Lesson>().FindField("steps")->annotations;
    ASSERT_EQ(annotations.size(), 1u);
    EXPECT_NE(std::any_cast<RequireNotNullOrEmptyAttribute>(&annotations.front()), nullptr);
}

TEST(LocalizedStringOptions, EachFormStartsFromTheSameDefaults) {
    const LocalizedStringOptionsAttribute plain(false);
    EXPECT_FALSE(plain.descriptionOptions.useDescription);
    EXPECT_FALSE(plain.idOptions.hasReplacement);
    EXPECT_EQ(plain.valueOptions.maxLineCount, 0);

    const LocalizedStringOptionsAttribute lines(true, 2, 5);
    EXPECT_TRUE(lines.valueOptions.multiLine);
    EXPECT_EQ(lines.valueOptions.minLineCount, 2);
    EXPECT_EQ(lines.valueOptions.maxLineCount, 5);
    EXPECT_FALSE(lines.idOptions.hasReplacement);

    const LocalizedStringOptionsAttribute both(true, 1, 3, "^menu-", "title-");
    EXPECT_TRUE(both.idOptions.hasReplacement);
    EXPECT_EQ(both.idOptions.replacement, "title-");
    EXPECT_EQ(LocalizedStringOptionsAttribute(true, "a", "b").valueOptions.maxLineCount, 0);
}

TEST(SubAssetAttribute, AFilterSeesOnlyAssetsOfTheTypeItAsksFor) {
    struct NearOnly : SubAssetAttribute {
        bool FilterAsset(Requirements<Asset> asset) const override {
            // This takes a reference to the settings, so it can run only once As has found the
            // asset to be of that type. A plain Asset is turned down before its distance is read.
            const auto isNear = [](const DynaMatSettings& settings) { return settings.swapDistance < 10.0f; };
            return asset.As<DynaMatSettings>().Require(isNear).Finish();
        }
    };
    const NearOnly attribute;
    const Asset other;
    DynaMatSettings settings;

    EXPECT_FALSE(attribute.Filter(nullptr));
    EXPECT_FALSE(attribute.Filter(&other));
    // Fresh settings have a swap distance that is not below 10, so they are refused; 5 passes.
    EXPECT_FALSE(attribute.Filter(&settings));
    settings.swapDistance = 5.0f;
    EXPECT_TRUE(attribute.Filter(&settings));
}

TEST(GizmosStack, PopsAndItsEndRestoreWhatCameBefore) {
    {
        // The inner block ends the life of the stack before the last check. Pop removes green and
        // the scale of 2, leaving red with the identity matrix; red is never popped by hand, so
        // the destructor has to bring back white.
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
