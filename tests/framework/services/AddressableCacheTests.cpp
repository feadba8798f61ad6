/*
 * Tests a cache that loads assets by key and hands out copies of them. The fixture adds one asset
 * under the address CardCanvas and leaves the address Missing unknown. Start picks whether a key
 * that was not preloaded may be loaded on demand, and the tests then compare result codes, log
 * lines and the objects in the scene.
 */
#include "engine/scene/assets/TextAsset.h"
#include "framework/services/cache/AddressableCache.h"
#include "support/ServicesFixture.h"

namespace Tolvex::Services {
namespace {

using enum ServiceResultCode;

struct Dial : Component {};

class AddressableCacheTest : public ServicesFixture {
protected:
    AddressableCacheTest() { Assets::AddYaml("screens/Card", "!Template {assetAddress: CardCanvas}"); }

    void Start(bool syncLoadAsFallback) {
        // The keys hold a duplicate and an address that does not exist, yet initialising is
        // expected to succeed with them.
        Add<AddressableCacheService>(syncLoadAsFallback, AddressableCache::Keys{card, card, missing});
    }

    const AddressableCacheKey card{"CardCanvas"};
    const AddressableCacheKey missing{"Missing"};
};

} // namespace

TEST_F(AddressableCacheTest, InitializesOnceWhateverItsKeys) {
    EXPECT_EQ(AddressableCache::Initialize()->Result().ResultCode(), Disabled);
    Start(false);
    EXPECT_FALSE(AddressableCache::IsInitialized());

    EXPECT_TRUE(Await(AddressableCache::Initialize()).IsValid());
    EXPECT_TRUE(AddressableCache::IsInitialized());
    // A repeated call gives an operation that is finished from the outset, so a caller may wait on
    // it without losing a frame.
    EXPECT_FALSE(AddressableCache::Initialize()->KeepWaiting());
}

TEST_F(AddressableCacheTest, WithoutTheFallbackOnlyPreloadedKeysCanBeCopied) {
    Start(false);
    EXPECT_FALSE(AddressableCache::InstantiateGameObject(card).IsValid());

    // The preload as a whole succeeds although its list holds an unknown key, an empty one and a
    // duplicate; the log tells what became of the first and the last.
    const auto preload = AddressableCache::PreloadAssets({missing, {""}, card, card});
    EXPECT_TRUE(Await(preload).IsValid());
    EXPECT_EQ(log.Take(LogLevel::Error, "Missing failed to load"), 1);
    EXPECT_EQ(log.Take(LogLevel::Error, "unknown asset 'Missing'"), 1);
    EXPECT_EQ(log.Take(LogLevel::Warning, "CardCanvas already loaded, skipping"), 1);

    const Transform* first = AddressableCache::InstantiateGameObject<Transform>(card).Data();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, AddressableCache::InstantiateGameObject<Transform>(card).Data());

    AddressableCache::Unload({card, missing});
    EXPECT_FALSE(AddressableCache::InstantiateGameObject(card).IsValid());
}

TEST_F(AddressableCacheTest, AFailedLoadOnDemandDoesNotSpoilItsKey) {
    Start(true);
    EXPECT_EQ(AddressableCache::InstantiateAsset<TextAsset>(missing).ResultCode(), InvalidState);
    EXPECT_EQ(log.Take(LogLevel::Error, "Type mismatch for 'Missing'"), 1);

    // The same key goes from unknown to malformed to good, with a different result at each stage.
    // Were a failed load remembered, the last call could not find the text.
    Assets::AddYaml("Missing", "!TextAsset {colour: red}");
    EXPECT_EQ(AddressableCache::InstantiateAsset<TextAsset>(missing).ResultCode(), IOFailure);
    EXPECT_EQ(log.Take(LogLevel::Error, "colour"), 1);

    Assets::AddYaml("Missing", "!TextAsset found");
    const auto copy = AddressableCache::InstantiateAsset<TextAsset>(missing).Data();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Text(), "found");
}

TEST_F(AddressableCacheTest, ACopyWithoutTheWantedComponentIsNotLeftBehind) {
    Start(true);
    // The card has no Dial, which shows only once a copy exists, so the count of root objects
    // tells whether that copy was removed again.
    const std::size_t objectsBefore = Scenes::Roots().size();

    EXPECT_EQ(AddressableCache::InstantiateGameObject<Dial>(card).ResultCode(), InvalidState);
    EXPECT_EQ(log.Take(LogLevel::Error, "Type mismatch for 'CardCanvas'"), 1);
    EXPECT_EQ(Scenes::Roots().size(), objectsBefore);
}

} // namespace Tolvex::Services
