/*
 * Checks that the item catalog survives saving and loading, hands out unused ids, filters what
 * actors hold, and brings old paint streams up to date. Catalog tests change items through the
 * fixture and call Begin(Save()) to start over from what was saved; ids are carried across, and
 * the data behind them is looked up again. Items that the config no longer knows are skipped with
 * a warning, while impossible counts fail the load. The paint stream tests need no catalog and
 * compare encoded bytes.
 */
#include "game/contracts/saving/MarshalField.h"
#include "game/items/catalog/BetterItemDatabase.h"
#include "game/items/catalog/MonoUnviewedCanvasTracker.h"
#include "game/items/catalog/PaintStreamUpgrader.h"
#include "game/items/entries/ItemFilters.h"
#include "game/items/tools/Palettes.h"
#include "game/painting/stream/LegacyPaintInputRecords.h"
#include "game/saving/marshalling/DataObjectMarshaller.h"
#include "support/ItemsTest.h"

namespace Marovane::Items {
namespace {

using Stream = std::vector<std::uint8_t>;
using Catalog = ItemsTest;

TEST_F(Catalog, EachPaintingComesBackWithItsOwnPropertiesAndStream) {
    std::vector<ItemId> ids;
    // The index varies the properties and sets exactly one flag per painting, so mixed-up fields
    // or paintings would show. The streams are 0, 7 and 14 bytes long, which covers the empty one.
    for (std::uint8_t i = 0; i < 3; ++i) {
        PaintingData painting = items->GetPaintingData(items->GeneratePainting(IdOf("Canvases/Portrait")));
        painting.SetName(ConstString(fmt::format("Lake {}", i)));
        painting.OverwriteRotIndex(i);
        painting.SetIsAuthored(i == 0);
        painting.SetIsOutOfPlay(i == 1);
        painting.SetIsDiscarded(i == 2);
        painting.SetRevision(4 + i);
        painting.timeSpent = 12.5f * i;
        painting.inputStream = MakePaintStream(Stream(i * 7, i));
        painting.ApplyChanges();
        ids.push_back(painting.Reference());
    }
    Inject::Get<IUnviewedCanvasTracker>()->AddToViewed(ids[1]);
    ASSERT_TRUE(Begin(Save()));

    for (std::uint8_t i = 0; i < 3; ++i) {
        const PaintingData painting = items->GetPaintingData(ids[i]);
        EXPECT_EQ(painting.Name().Value(), fmt::format("Lake {}", i));
        EXPECT_EQ(painting.RotIndex(), i);
        EXPECT_EQ(std::tuple(painting.IsAuthored(), painting.IsOutOfPlay(), painting.IsDiscarded()),
                  std::tuple(i == 0, i == 1, i == 2));
        EXPECT_EQ(painting.Revision(), 4 + i);
        EXPECT_EQ(painting.timeSpent, 12.5f * i);
        EXPECT_EQ(*painting.inputStream, Stream(i * 7, i));
        // This compares pointers: two views of one painting must share the stream, not just hold
        // equal bytes.
        EXPECT_EQ(painting.inputStream, items->GetPaintingData(ids[i]).inputStream)
            << "a view copied the stream";
        EXPECT_FALSE(painting.IsTemplateOnly());
        Of(Player).Give(ItemStack(ids[i]));
    }
    // The saved paintings have ids 10001 to 10003, and numbering goes on from there after the
    // load. This fourth one is given to nobody, so the player holds three, of which one was
    // viewed: 2 remain.
    EXPECT_EQ(items->GeneratePainting(IdOf("Canvases/Round")), ItemId(10004));
    EXPECT_EQ(CalculateUnviewedCanvases(SpawnYaml("components: [!BareActor {}]").RequireComponent<IActor>()),
              2);
}

TEST_F(Catalog, ANewPaintingNeverTakesAnAuthoredId) {
    Assets::AddYaml("Crowded", "!StandardItemDatabaseConfig\ngeneratedItemStartIndex: 99\n"
                               "items: [items/Canvases/Landscape, items/Canvases/Square]");
    Begin({}, "Crowded");

    // Counting starts after 99. An authored item has 100, so the first painting gets 101; 102 is
    // taken as well, so the next gets 103.
    EXPECT_EQ(items->GeneratePainting(ItemId(100)), ItemId(101));
    EXPECT_EQ(items->GeneratePainting(ItemId(100)), ItemId(103));
    EXPECT_THROW(items->GeneratePainting(ItemId(7)), std::out_of_range);
    EXPECT_THROW(items->IsPainting(ItemId()), std::out_of_range);
}

TEST_F(Catalog, ASaveThatNamesLostItemsLoadsTheRest) {
    const ItemId lost = items->GeneratePainting(IdOf("Canvases/Round"));
    const ItemId kept = items->GeneratePainting(IdOf("Canvases/Square"));
    PaintingData painting = items->GetPaintingData(kept);
    painting.inputStream = MakePaintStream({1, 2, 3});
    painting.ApplyChanges();
    for (const ItemId item : {lost, IdOf("Tokens/Key"), kept})
        Of(Buyer).Give(ItemStack(item));

    // Round and Key are absent from this config. Painting 10001 goes with its template Round, Key
    // is dropped from the buyer's holdings, and kept retains both its id and its stream.
    Assets::AddYaml("Smaller", "!StandardItemDatabaseConfig\nitems: [items/Canvases/Square]");
    ASSERT_TRUE(Begin(Save(), "Smaller"));

    EXPECT_EQ(HeldBy(Buyer), Stacks{ItemStack(kept)});
    EXPECT_EQ(*items->GetPaintingData(kept).inputStream, (Stream{1, 2, 3}));
    EXPECT_EQ(log.Take(LogLevel::Warning, "Skipped item [10001]"), 1);
    EXPECT_EQ(log.Take(LogLevel::Warning, "Skipped 1 of item [4] held by actor [4]"), 1);
}

TEST_F(Catalog, CountsAndLengthsThatTheSaveCannotBackFailTheLoad) {
    BetterItemDatabase database({}, 10000);

    // No entries follow the count, so 1 is already one too many. The largest int has to be refused
    // as malformed too, not fail later as an attempt to reserve that much memory.
    for (std::int32_t count : {-1, 1, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(count);
        Saving::DataObject tree;
        Saving::DataObjectWriter blocks(tree);
        blocks.EnterBlock("item-database");
        MarshalField(blocks, "catalog", count);
        Saving::DataObjectReader blockReader(tree, 3);
        EXPECT_THROW(database.Marshal(blockReader), MalformedData);

        Stream raw;
        for (const std::int32_t number : {1, 4, 100, count})
            ByteWriter(raw).Write<std::int32_t>(number);
        ByteReader rawReader(raw);
        EXPECT_THROW(database.MarshalRaw(rawReader), MalformedData);
    }
}

TEST_F(Catalog, FiltersTellBlankCanvasesFromPaintings) {
    const ItemStack coin(IdOf("Tokens/Money"));
    const ItemStack blank(IdOf("Canvases/Square"));
    const ItemStack square(items->GeneratePainting(blank.reference));
    const ItemStack round(items->GeneratePainting(IdOf("Canvases/Round")));
    for (const ItemStack stack : {coin, blank, square, round})
        Of(Buyer).Give(stack);

    // The filter is left open so that each case can add options before closing it.
    const std::string squares =
        "filters: [!LimitToPaintingSubsetItemFilter {whitelist: [items/Canvases/Square]";
    // A limit of 1 drops the blank but not the coin. The whitelist alone passes just the painting
    // made from Square; allowTemplates adds the blank, and allowDerived: false leaves the blank
    // without the painting.
    const std::pair<std::string, Stacks> cases[] = {
        {"paintingsLimit: 2", {coin, blank, square, round}},
        {"paintingsLimit: 1", {coin, square, round}},
        {squares + "}]", {square}},
        {squares + ", invert: true}]", {coin, blank, round}},
        {squares + ", allowTemplates: true}]", {blank, square}},
        {squares + ", allowDerived: false}]", {blank}},
        {"filters: [!LimitToSubsetItemFilter {whitelist: [items/Tokens/Money]}]", {coin}},
        {"filters: [!LimitTypeItemFilter {allowedTypes: [Painting]}, !TemplatesOnlyFilter {invert: true}]",
         {square, round}},
    };
    for (const auto& [yaml, passing] : cases)
        EXPECT_EQ(LoadYaml<ItemFilterer>("!ItemFilterer\n" + yaml)->Filter(Of(Buyer).GetIterator()), passing)
            << yaml;
}

TEST_F(Catalog, TheFallbackPaletteIsOnlyForThoseWhoHoldNone) {
    const IActor& player = SpawnYaml("components: [!BareActor {}]").RequireComponent<IActor>();
    // The names are joined, so a second valid palette would show up in the result.
    const auto choices = [&] {
        std::string names;
        for (const Ref<IPalette>& palette :
             Assets::Load<PaletteCollection>("items/PaletteColors/All")->Palettes()) {
            EXPECT_EQ(palette->Colors().size(), UsualPaletteSize);
            if (palette->IsValidChoiceForAuthor(player))
                names += palette->DisplayName().Value();
        }
        return names;
    };

    EXPECT_EQ(choices(), "First box");
    Of(Player).Clear();
    EXPECT_EQ(choices(), "Fallback");
}

using namespace Painting;
using PaintStreamUpgrade = EngineTest;

template<class Record>
Stream Encode(std::initializer_list<Record> records) {
    Stream stream;
    ByteWriter writer(stream);
    for (const Record& record : records)
        record.Serialize(writer);
    return stream;
}

TEST_F(PaintStreamUpgrade, BringsEachOldVersionToTheCurrentOne) {
    using Now = PaintInputRecord;
    using V1 = PaintInputRecord_V1;
    using V2 = PaintInputRecord_V2;
    using V3 = PaintInputRecord_V3;
    const Vec2 at(0.0f);
    const Now rate = Now::TickRateChange(210);
    const Now seed = Now::NewSeed(9);
    const auto ticks = [&](std::uint32_t count, bool isPressed = true) {
        return Now::Stroke(at, count, isPressed);
    };
    const auto after = [&](float seconds) { return V2::Stroke(at, seconds, true); };
    const auto old = [&](std::uint32_t count) { return V3::Stroke(at, count, true); };

    Now gamma = Now::ChangeColor({});
    gamma.floats = {0.5f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f};
    Now linear = gamma;
    // Of the 0.5 values, the one at index 0 is converted and those at 3 to 5 stay as they are.
    linear.floats[0] = SrgbToLinear(0.5f);

    // At 210 ticks a second, 1/420 s is half a tick, and the remainder carries over: 0.5 gives 0,
    // 1.0 gives 1, 0.5 gives 0. A stroke is capped at 6 ticks, so one second (210 ticks) and an
    // old count of 7 both become 6, while NaN, -1 and 1e30 count as 0.
    const struct {
        const char* name;
        std::uint32_t version;
        Stream stored;
        // A stroke right before a seed is released if another stroke precedes it: in 7, 6, seed
        // the 6 is let go, but the lone 1 between two seeds and the closing pair stay pressed.
        // Version 3 already counts in ticks, so its result gets no rate record in front.
        Stream upgraded;
    } cases[] = {
        {"colours become linear", 0, Encode({V1{gamma}, V1::Stroke(at, true)}),
         Encode({rate, linear, ticks(0)})},
        {"half ticks carry", 2, Encode({after(1 / 420.f), after(1 / 420.f), after(1 / 420.f)}),
         Encode({rate, ticks(0), ticks(1), ticks(0)})},
        {"damaged and long times", 2, Encode({after(NAN), after(-1), after(1e30f), after(1)}),
         Encode({rate, ticks(0), ticks(0), ticks(0), ticks(6)})},
        {"only a run before a seed is released", 3,
         Encode({old(7), old(6), V3{seed}, old(1), V3{seed}, old(1), old(1)}),
         Encode({ticks(6), ticks(6, false), seed, ticks(1), seed, ticks(1), ticks(1)})},
        {"a newer stream is left alone", 5, {0xF4, 1}, {0xF4, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaintStreamUpgrader::Upgrade(c.version, c.stored), c.upgraded) << c.name;

    // Unlike a damaged time, which is evened out, a record that cannot be read stops the upgrade.
    EXPECT_THROW(PaintStreamUpgrader::Upgrade(1, {PaintRecordBody::Type_NewSeed, 0}), MalformedData);
}

} // namespace
} // namespace Marovane::Items
