/*
 * Drives the painting cache through its static interface and compares what it gives back with a
 * fresh repaint of the same stream. A load puts a stream into the catalogue, registers a material,
 * requests a tier and steps frames until the cache has nothing left to wait for; a logged miss
 * tells a repaint from a disk read. Files lie in one folder per slot, chosen by SwitchContext().
 * After ReleaseContext() an item has to be registered again before it can be requested.
 */
#include "PaintingTest.h"
#include "engine/base/Jobs.h"
#include "engine/graphics/Graphics.h"
#include "engine/os/Application.h"
#include "engine/physics/Colliders.h"
#include "framework/services/ServiceMonitor.h"
#include "game/contracts/blackboard/HotInitializingBlackboard.h"
#include "game/contracts/gallery/IArtworkAnalyser.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/painting/PaintMaterialCache.h"
#include "game/painting/cache/PaintConversion.h"
#include "game/painting/cache/PaintMaterialCacheModule.h"
#include "game/painting/cache/RepaintCacheLayer.h"
#include "game/painting/canvas/CanvasMesh.h"
#include "game/painting/canvas/MeshCanvas.h"
#include "game/painting/canvas/MonoMiniMeshCanvas.h"
#include "game/painting/materials/IntermittentTextures.h"
#include "game/painting/materials/PaintMatUtil.h"
#include "game/painting/replay/AsyncLoadedCanvasPainter.h"
#include "game/saving/Marshaller.h"
#include "game/saving/forms/BinaryDataSerializer.h"
#include "support/FaultyFileSystem.h"

namespace Marovane::Painting {
namespace {

using enum CacheTier;
using Cache = PaintMaterialCache;

// The id is the first number in a file's name: the full tier of Lake lies in 1_2.dat, that of Hill
// in 2_2.dat.
constexpr ItemId Lake(1);
constexpr ItemId Hill(2);

class LandscapeCanvas final : public IPaintingPrefab {
    Ref<Mesh> CanvasMesh() const override { return CanvasKind("Landscape").mesh; }
    ISpawnedItem* SpawnItemInstance(ItemId, const PlainItemData&) const override { return nullptr; }
    ISpawnedPainting* SpawnPaintingInstance(ItemId, const PaintingData&) const override { return nullptr; }
};

/// The least of a catalogue, since the game's own lies in a library above this one.
class Catalogue final : public DefaultItemDatabase {
public:
    Catalogue() { Inject::OverrideAlias<IItemDatabase>(this); }
    ~Catalogue() override { Inject::AbandonAlias<IItemDatabase>(this); }

    // Gives the item a new stream. A known item keeps its record, since try_emplace changes
    // nothing then, and its painting data is edited in place. The old stamps are cleared, so
    // stamps found after a load were put there by that load.
    void SetStream(ItemId item, PaintStreamBytes stream) {
        records.try_emplace(item, item, item, ItemType::Painting(), &prefab,
                            std::make_shared<HotInitializingBlackboard>());
        PaintingData painting = GetPaintingData(item);
        painting.inputStream = std::move(stream);
        painting.stampData = nullptr;
        painting.ApplyChanges();
    }

    bool IsType(ItemId item, ItemType) override { return records.contains(item); }

private:
    ItemData GetRecord(ItemId item) override { return records.at(item); }

    // The records hold its address, so it is declared first and destroyed last.
    LandscapeCanvas prefab;
    std::map<ItemId, ItemData> records;
};

/// Counts what the cache asks to be measured; each measure gives a painting a new revision.
class CountingAnalyser final : public DefaultArtworkAnalyser {
public:
    CountingAnalyser() { Inject::OverrideAlias<IArtworkAnalyser>(this); }
    ~CountingAnalyser() override { Inject::AbandonAlias<IArtworkAnalyser>(this); }

    void GenerateAnalysis(ItemId item) override { ++measured[item]; }

    std::map<ItemId, int> measured;
};

class PaintCache : public PaintingTest {
protected:
    PaintCache() {
        Saving::Marshaller::SetService(std::make_unique<Saving::MarshallerService>(
            monitor, std::make_unique<Saving::BinaryDataSerializer>()));
        // Leaves a career loaded, empty as it is; tests about an unloaded one call
        // ClearLoadedState() themselves.
        Saving::Marshaller::Load({});
    }

    // Kept out of the constructor so that a test can first change the module, the file system or
    // the loaded state.
    void Start() {
        IServiceBuilder builder;
        module->BuildServices(builder, monitor);
        Cache::SwitchContext({0});
    }

    // Strokes start 0.05 apart and meet at the same end; more of them give a repaint more to do.
    // Equal arguments must give equal pictures, since some tests build a stream a second time to
    // compare with.
    static PaintStreamBytes Glaze(Color color, int strokes = 1) {
        Sketch sketch;
        sketch.Use(BrushNamed("Wash"), color, 0.04f);
        for (int i = 0; i < strokes; ++i)
            sketch.Line({-0.4f, 0.05f * i}, {0.4f, -0.2f});
        return sketch.Stream();
    }

    PaintMaterialPtr Add(ItemId item, PaintStreamBytes stream) {
        catalogue.SetStream(item, std::move(stream));
        return Cache::RegisterMaterial(item, kind.config).Data();
    }

    // The assertion ends just this function, so after a hang the test itself goes on and may
    // report more failures.
    static void Await(const AsyncOperationPtr<>& operation) {
        ASSERT_TRUE(StepUntil([&] { return !operation->KeepWaiting(); }, 500)) << "it hangs";
    }

    // Leaves one request on the tier, which a test drops with ReleaseMaterial() or
    // ReleaseContext(). The material comes back even when the load failed, so for the full tier
    // IsPaintable() tells the outcome.
    PaintMaterialPtr Load(ItemId item, PaintStreamBytes stream, CacheTier tier = Full) {
        const PaintMaterialPtr material = Add(item, std::move(stream));
        Cache::RequestMaterial(item, tier);
        Await(Cache::AwaitRequests());
        return material;
    }

    /// Gives reads and writes that nobody waits for the time to end.
    static void Settle() {
        int frames = 0;
        std::ignore = StepUntil([&] { return ++frames > 12; });
    }

    int DifferenceFromStream(const IPaintMaterial& material, PaintStreamBytes stream) const {
        return Picture(material).DifferenceFrom(Picture(*Repaint(kind, std::move(stream))));
    }

    // Take() also removes what it counts, so a call covers the time since the last one; a bare
    // call throws earlier misses away.
    int Misses() { return log.Take(LogLevel::Info, "Cache miss"); }

    CanvasKind kind{"Landscape"};
    Catalogue catalogue;
    ServiceMonitor& monitor = ServiceMonitor::CreatePersistent();
    // A copy, so that the delay, loader or precache a test sets stays off the shared asset.
    std::shared_ptr<PaintMaterialCacheModule> module =
        Assets::Copy(*Assets::Load<PaintMaterialCacheModule>("painting/PaintMaterialCacheModule"));
    const Path root = module->cachePath.Resolve();
    const Path lakeFile = root / "0" / "1_2.dat";
};

TEST_F(PaintCache, APaintingIsRepaintedOnceAndThenComesFromDiskTheSame) {
    Start();
    const auto stream = Tangle().Stream();
    const PaintMaterialPtr repainted = Load(Lake, stream);
    // Held past the release, to compare with what the file brings back: the second load clears the
    // catalogue's stamps before it asks the cache.
    const StampData stamps = catalogue.GetPaintingData(Lake).stampData;
    EXPECT_EQ(Misses(), 1);
    EXPECT_EQ(DifferenceFromStream(*repainted, stream), 0);
    ASSERT_GT(StampsOf(stamps).size(), 100u);

    Await(Cache::ReleaseContext());
    EXPECT_FALSE(repainted->IsPaintable());
    EXPECT_FALSE(Cache::RequestMaterial(Lake, Full).IsValid()) << "it must be registered anew";

    EXPECT_EQ(DifferenceFromStream(*Load(Lake, stream), stream), 0);
    EXPECT_EQ(*catalogue.GetPaintingData(Lake).stampData, *stamps);
    EXPECT_EQ(Misses(), 0);
}

TEST_F(PaintCache, WithItsPiecesACanvasIsPaintedLiveAndRepaintedTheSameAsWhole) {
    const auto stream = Tangle().Stream();
    GameObject& easel = GameObject::Create("Easel");
    auto& renderer = easel.AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(kind.mesh);
    renderer.SetSharedMaterials({nullptr});
    auto& collider = easel.AddComponent<MeshCollider>();
    collider.SetSharedMesh(kind.mesh);

    // As at the easel: the output is shown after every batch.
    const auto paintLive = [&] {
        const PaintMaterialPtr material = kind.config->CreatePaintMaterial();
        material->StartEdit();
        const MeshCanvas canvas(CanvasMesh::IdOf(kind.mesh.get()), renderer, collider, material, 0);
        PaintingReplay replay(AllBrushes(), stream, 0);
        MultiBrush brush(AllBrushes());
        // Starting drawn at 1 enters the loop. A batch may draw nothing while input is left, and
        // stamps may be left when the input is used up, so the loop ends when both have run out.
        for (int drawn = 1; drawn > 0 || replay.inputQueue.HasCurrent();) {
            CommandBuffer commands;
            drawn = brush.Draw(canvas, replay.stamper, commands, 128);
            Graphics::Execute(commands);
        }
        return Picture(*material);
    };
    const Picture whole = paintLive();

    // From here on the same lambda paints with the pieces present; nothing else differs between
    // the two pictures.
    GameObject::Create("Pieces").AddComponent<MonoMiniMeshCanvas>().database =
        Assets::Load<MiniMeshDatabase>("painting/MiniMeshes");
    const Picture live = paintLive();
    ASSERT_GT(whole.PaintedTexels(), 50'000);
    EXPECT_EQ(live.DifferenceFrom(whole), 0);

    // A restart whose cache was deleted repaints from the stream.
    Start();
    EXPECT_EQ(Picture(*Load(Lake, stream)).DifferenceFrom(live), 0);
    EXPECT_EQ(Misses(), 1);
    // Equal pictures alone could not tell whether pieces were found for this mesh.
    EXPECT_EQ(log.Take(LogLevel::Warning, "No MiniMesh for"), 0);
}

TEST_F(PaintCache, AStaleOrDamagedFileIsRepaintedAndReplaced) {
    Start();
    Load(Lake, Glaze(Color::red));
    Await(Cache::ReleaseContext());

    const auto stream = Glaze(Color::blue);
    EXPECT_EQ(DifferenceFromStream(*Load(Lake, stream), stream), 0);
    Await(Cache::ReleaseContext());

    const Bytes good = *Files().ReadAll(lakeFile);
    Bytes damaged = good;
    // The file's head is 64 bytes long, so byte 200 lies in the first picture. Checksum and sizes
    // still match, and the damage has to come out in decoding.
    damaged[200] ^= 1;
    ASSERT_FALSE(Files().WriteAll(lakeFile, damaged));
    EXPECT_EQ(DifferenceFromStream(*Load(Lake, stream), stream), 0);
    EXPECT_EQ(*Files().ReadAll(lakeFile), good);
    // One for red, one for blue over red's file, one for the damaged file.
    EXPECT_EQ(Misses(), 3);
}

TEST_F(PaintCache, AFailingDiskCostsTimeOnly) {
    const auto stream = Glaze(Color::red);
    const Picture expected(*Repaint(kind, stream));
    FaultyFileSystem files;
    const ScopedFileSystem replaced(files);
    Start();

    // Round n lets n - 1 file operations through and fails the rest, so round 1 fails them all.
    // The rounds end with the first that needs fewer than n operations and meets no fault. In
    // between, files and errors are cleared, so that the next round starts with an empty cache.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        files.FailOperation(n, Fault::FromThenOn);
        EXPECT_EQ(Picture(*Load(Lake, stream)).DifferenceFrom(expected), 0);
        const bool hasFaulted = files.HasFaulted();
        files.Restart();

        Await(Cache::ReleaseContext());
        Cache::ClearCacheForContext({0});
        log.Take(LogLevel::Error);
        if (!hasFaulted) {
            ASSERT_GT(n, 3) << "the cache bypassed the file interface";
            break;
        }
    }
}

TEST_F(PaintCache, OfManyStoresTheNewestStaysEvenThroughAChangeOfSlot) {
    Start();
    const PaintMaterialPtr material = Load(Lake, nullptr);
    EXPECT_FALSE(Files().Exists(lakeFile)) << "a blank canvas needs no file";

    // The busiest picture comes first, so its PNG is the last to be ready.
    const PaintStreamBytes versions[] = {Tangle().Stream(), Glaze(Color::red), Glaze(Color::green)};
    // The three stores are not awaited, so they may be under way together. The stream is set
    // before Store(), because the file has to carry the checksum of the picture it holds.
    for (const PaintStreamBytes& version : versions) {
        PaintMatUtil::Blit(*Repaint(kind, version), *material);
        catalogue.SetStream(Lake, version);
        EXPECT_TRUE(Cache::Store(Lake, Full).IsValid());
    }
    Await(Cache::ReleaseContext());
    // A store that ends late must still write to slot 0, the one it was made in; the last line
    // checks that slot 1 got no file.
    Cache::SwitchContext({1});
    Settle();

    Cache::SwitchContext({0});
    Misses();
    EXPECT_LE(DifferenceFromStream(*Load(Lake, versions[2]), versions[2]), 1);
    EXPECT_EQ(Misses(), 0);
    // One file, so none of the earlier versions left another beside it.
    EXPECT_EQ(Files().Entries(root / "0")->size(), 1u);
    EXPECT_EQ(Cache::ClearCacheForContext({1}).ResultCode(), ServiceResultCode::FileNotFound);
}

TEST_F(PaintCache, AFileReadBackIsWrittenAgainOnlyOnceItsPaintingHasChanged) {
    Start();
    const auto stream = Glaze(Color::red);
    Load(Lake, stream);
    Await(Cache::ReleaseContext());
    const PaintMaterialPtr material = Load(Lake, stream);
    ASSERT_EQ(Misses(), 1) << "the second load reads the file";

    // A sitting that ends with nothing painted, and the unload after it, leave the file alone.
    ASSERT_FALSE(Files().Remove(lakeFile));
    EXPECT_TRUE(Cache::Store(Lake, Full).IsValid());
    Cache::ReleaseMaterial(Lake, Full);
    Await(Cache::AwaitRequests());
    Settle();
    EXPECT_FALSE(Files().Exists(lakeFile)) << "the unchanged painting was written again";

    const auto changed = Glaze(Color::blue);
    // The tier was released but the item is still registered, so a request is enough; after
    // ReleaseContext() it would have to be registered first.
    Cache::RequestMaterial(Lake, Full);
    Await(Cache::AwaitRequests());
    PaintMatUtil::Blit(*Repaint(kind, changed), *material);
    catalogue.SetStream(Lake, changed);
    EXPECT_TRUE(Cache::Store(Lake, Full).IsValid());
    Await(Cache::ReleaseContext());
    Settle();
    Misses();
    EXPECT_LE(DifferenceFromStream(*Load(Lake, changed), changed), 1);
    EXPECT_EQ(Misses(), 0);

    // Once the slot's files are cleared, what was read from them is known no more.
    Cache::ClearCacheForContext({0});
    EXPECT_TRUE(Cache::Store(Lake, Full).IsValid());
    EXPECT_TRUE(StepUntil([&] { return Files().Exists(lakeFile); }, 60));
}

TEST_F(PaintCache, ADeletedCareerLeavesNoFolderAndANewOneOnItsSlotIsCachedAgain) {
    Start();
    const auto stream = Glaze(Color::red);
    Load(Lake, stream);
    Await(Cache::ReleaseContext());
    Cache::SwitchContext({1});
    Load(Hill, stream);
    Await(Cache::ReleaseContext());
    ASSERT_TRUE(Files().Exists(lakeFile));

    // The career in slot 0 is deleted: its folder goes with its files, and slot 1's stays whole.
    EXPECT_TRUE(Cache::ClearCacheForContext({0}).IsValid());
    EXPECT_FALSE(Files().Exists(root / "0"));
    EXPECT_EQ(Files().Entries(root / "1")->size(), 1u);

    // A new career begun on slot 0 clears it again, finding nothing, and is cached there afresh.
    EXPECT_EQ(Cache::ClearCacheForContext({0}).ResultCode(), ServiceResultCode::FileNotFound);
    Cache::SwitchContext({0});
    Misses();
    Load(Lake, stream);
    EXPECT_EQ(Misses(), 1);
    Await(Cache::ReleaseContext());
    EXPECT_TRUE(Files().Exists(lakeFile));
    // The folder went with the deletion, so the write has to make it again. A failed write would
    // show as a warning, hence the look at the log.
    EXPECT_EQ(log.Take(LogLevel::Warning, "writing to cache"), 0);
}

TEST_F(PaintCache, AThumbnailComesFromTheFullTierAndFollowsItsEdits) {
    Start();
    const PaintMaterialPtr material = Load(Lake, Glaze(Color::red));
    // The same instance is looked at throughout: it shows the full picture while that tier is held
    // and the thumbnail after.
    const Ref<Material> shown = material->MaterialInstance();
    Misses();
    Cache::RequestMaterial(Lake, Low);
    Await(Cache::AwaitRequests());
    EXPECT_EQ(Misses(), 0);
    EXPECT_EQ(shown->GetTexture("_PaintRGBA")->Width(), 1024);

    // Painted after the thumbnail was made and without a new stream. Blue at the end shows that
    // the thumbnail was taken anew from the full picture, neither left as it was nor repainted
    // from the red stream.
    Graphics::Clear(material->GetWrite(TextureIdConsts::TextureIdPaintOutputRGBA), Color::blue);
    Cache::ReleaseMaterial(Lake, Full);
    Await(Cache::AwaitRequests());
    EXPECT_EQ(shown->GetTexture("_PaintRGBA")->Size(), Vec2i(256, 192));
    EXPECT_EQ(Picture(*material).ColorAt({0, 0}), (Color32{0, 0, 255, 255}));
    EXPECT_FALSE(material->IsPaintable());
}

TEST_F(PaintCache, TexturesAreFreedSomeTimeAfterTheLastRelease) {
    module->unloadDelay = 1.0f;
    Start();
    const PaintMaterialPtr material = Load(Lake, Glaze(Color::red));
    // A weak pointer, so that the test itself does not keep the texture alive.
    const std::weak_ptr<const Texture> texture = material->GetRead(TextureIdConsts::TextureIdPaintOutputRGBA);

    Cache::RequestMaterial(Lake, Full);
    // Two requests and one release leave one, so waiting past the delay of 1 second frees nothing.
    Cache::ReleaseMaterial(Lake, Full);
    StepSeconds(1.5);
    Cache::ReleaseMaterial(Lake, Full);
    StepSeconds(0.8);
    // Comes 0.8 seconds after the last release, inside the delay, and calls the unload off.
    Cache::RequestMaterial(Lake, Full);
    StepSeconds(1.5);
    EXPECT_FALSE(texture.expired());

    Cache::ReleaseMaterial(Lake, Full);
    StepSeconds(1.5);
    EXPECT_TRUE(texture.expired());
}

TEST_F(PaintCache, AKeptPaintingsMapsLeaveTheDeviceWhileUnseenAndComeBackTheSameToTheByte) {
    module->unloadDelay = 1.0f;
    Start();
    const auto stream = Tangle().Stream();
    const auto hill = Glaze(Color::red);
    Load(Lake, stream);
    Load(Hill, hill);
    Misses();
    Await(Cache::ReleaseContext());

    // As after a restart, from their files: the lake into the bag, the hill onto a table.
    const PaintMaterialPtr material = Add(Lake, stream);
    // Set before the request. The hill is loaded without it, as the counterpart whose texture must
    // stay on the device.
    Cache::SetKeptOutOfSight(Lake, true);
    Cache::RequestMaterial(Lake, Full);
    const PaintMaterialPtr onTable = Load(Hill, hill);
    EXPECT_EQ(Misses(), 0);
    const Ref<Texture> rgba = material->GetRead(TextureIdConsts::TextureIdPaintOutputRGBA);
    const Ref<Texture> fw = material->GetRead(TextureIdConsts::TextureIdPaintOutputFW);
    const Picture first(*material);
    ASSERT_EQ(first.DifferenceFrom(Picture(*Repaint(kind, stream))), 0);

    // Shown in every frame, it stays.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        // Reading the pixels counts as showing the texture, which puts off its departure.
        std::ignore = Graphics::ReadPixels(rgba);
        std::ignore = Graphics::ReadPixels(fw);
    }
    EXPECT_TRUE(rgba->IsOnDevice());
    EXPECT_TRUE(fw->IsOnDevice());

    StepSeconds(2.5);
    EXPECT_FALSE(rgba->IsOnDevice());
    EXPECT_FALSE(fw->IsOnDevice());
    // The world may show the hill as the camera turns, with no request beforehand: it stays, with nothing more.
    EXPECT_TRUE(onTable->GetRead(TextureIdConsts::TextureIdPaintOutputRGBA)->IsOnDevice());
    EXPECT_FALSE(onTable->GetRead(TextureIdConsts::TextureIdPaintOutputRGBA)->HasSource());
    // Taking the picture reads both maps and so brings them back; once they are on the device, the
    // bytes kept in their place are given up.
    EXPECT_EQ(Picture(*material).DifferenceFrom(first), 0);
    EXPECT_EQ(rgba->KeptBytes() + fw->KeptBytes(), 0u);

    // Asked for again, as by a picture of it in the bag, it is made ready on workers first.
    StepSeconds(2.5);
    ASSERT_FALSE(rgba->IsOnDevice());
    Cache::RequestMaterial(Lake, Full);
    EXPECT_EQ(Picture(*material).DifferenceFrom(first), 0);
    Cache::ReleaseMaterial(Lake, Full);

    // Painted on, its maps hold what nothing else does, and stay.
    Graphics::Clear(material->GetWrite(TextureIdConsts::TextureIdPaintOutputRGBA), Color::blue);
    StepSeconds(2.5);
    EXPECT_TRUE(rgba->IsOnDevice());
    EXPECT_EQ(Picture(*material).ColorAt({0, 0}), (Color32{0, 0, 255, 255}));
}

TEST_F(PaintCache, ARequestDuringAnUnloadLoadsAgainAndADeletionWaitsForTheUnload) {
    module->unloadDelay = 0.0f;
    Start();
    const PaintMaterialPtr material = Load(Lake, Glaze(Color::red));
    Cache::ReleaseMaterial(Lake, Full);
    // With a delay of 0 the unload is due at once, so this request meets it and has to win.
    Cache::RequestMaterial(Lake, Full);
    Await(Cache::AwaitRequests());
    EXPECT_TRUE(material->IsPaintable());

    Add(Hill, Glaze(Color::blue));
    Cache::RequestMaterial(Hill, Full);
    // Called while the request still holds the tier: the file is written all the same, and goes
    // once the release has led to the unload.
    Cache::DestroyMaterial(Hill, Full);
    Await(Cache::AwaitRequests());
    EXPECT_TRUE(Files().Exists(root / "0" / "2_2.dat"));
    Cache::ReleaseMaterial(Hill, Full);
    Await(Cache::AwaitRequests());
    EXPECT_FALSE(Files().Exists(root / "0" / "2_2.dat"));
}

TEST_F(PaintCache, APaintingThatIsOvertakenIsNotPaintedTwice) {
    Start();
    const auto stream = Glaze(Color::red, 5);
    const PaintMaterialPtr lake = Add(Lake, stream);
    const PaintMaterialPtr hill = Add(Hill, Glaze(Color::blue));
    const PaintMaterialPtr last = Add(ItemId(3), Glaze(Color::green));
    for (const ItemId item : {Lake, Hill, ItemId(3)})
        Cache::RequestMaterial(item, Full);
    // Two frames let the lake be started before the third painting is moved ahead of it.
    Step(2);
    Cache::ReprioritizePendingMaterial(ItemId(3), Cache::PriorityCritical);

    ASSERT_TRUE(StepUntil([&] { return last->IsPaintable(); }));
    EXPECT_FALSE(hill->IsPaintable());
    Await(Cache::AwaitRequests());
    // Stamps laid down again after the interruption would show here.
    EXPECT_EQ(DifferenceFromStream(*lake, stream), 0);
}

TEST_F(PaintCache, PaintingsOfABatchEachAreRepaintedOneAFrame) {
    Start();
    const std::array colours{Color::red, Color::blue, Color::green, Color::white};
    std::vector<PaintMaterialPtr> materials;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const ItemId item(static_cast<std::uint32_t>(i + 1));
        materials.push_back(Add(item, Glaze(colours[i])));
        Cache::RequestMaterial(item, Full);
    }

    // The frame in which each is published: the one of its last stamp, with none spent on the driver in between.
    std::vector<int> publishedIn(materials.size(), -1);
    for (int frame = 0; frame < 300 && std::ranges::count(publishedIn, -1) > 0; ++frame) {
        // Finishes the background jobs first, so that no frame is lost to waiting for them and the
        // gap between two paintings can be exactly one.
        Jobs::CompleteAll();
        Step();
        for (std::size_t i = 0; i < materials.size(); ++i) {
            if (publishedIn[i] < 0 && materials[i]->IsPaintable())
                publishedIn[i] = frame;
        }
    }

    ASSERT_EQ(std::ranges::count(publishedIn, -1), 0) << "it hangs";
    for (std::size_t i = 1; i < materials.size(); ++i)
        EXPECT_EQ(publishedIn[i] - publishedIn[i - 1], 1) << "painting " << i;
    const StampData stamps = catalogue.GetPaintingData(Lake).stampData;
    // The gap of one frame is expected of paintings whose stamps fit into a single frame's share;
    // Lake is item 1, the first of them.
    ASSERT_LE(StampsOf(stamps).size(), static_cast<std::size_t>(RepaintCacheLayer::StampsPerFrame));
    for (std::size_t i = 0; i < materials.size(); ++i)
        EXPECT_EQ(DifferenceFromStream(*materials[i], Glaze(colours[i])), 0);
}

TEST_F(PaintCache, QuittingToTheMenuNeverHangsAndLeavesNothingHalfPainted) {
    Start();
    Add(Lake, Glaze(Color::red, 8));
    Cache::RequestMaterial(Lake, Full);
    Step(3);

    // The career goes while the lake is half painted. The hill is then requested with none loaded,
    // and ReleaseContext() must end without waiting for one.
    Saving::Marshaller::ClearLoadedState();
    Add(Hill, Glaze(Color::blue));
    Cache::RequestMaterial(Hill, Full);
    Await(Cache::ReleaseContext());
    EXPECT_FALSE(Files().Exists(lakeFile));

    Saving::Marshaller::Load({});
    EXPECT_EQ(DifferenceFromStream(*Load(Hill, Glaze(Color::blue)), Glaze(Color::blue)), 0);
}

TEST_F(PaintCache, ATierLetGoBeforeTheCareerHasLoadedIsNeitherPaintedNorMeasured) {
    Saving::Marshaller::ClearLoadedState();
    Start();
    CountingAnalyser analyser;
    const PaintMaterialPtr lake = Add(Lake, Glaze(Color::red));
    Cache::RequestMaterial(Lake, Full);
    Step(2);
    // Dropped while the request still waits for the career, so loading it afterwards finds nothing
    // wanted.
    Cache::ReleaseMaterial(Lake, Full);

    Saving::Marshaller::Load({});
    Await(Cache::AwaitRequests());
    Settle();
    EXPECT_EQ(Misses(), 0);
    EXPECT_FALSE(Files().Exists(lakeFile));
    EXPECT_EQ(analyser.measured[Lake], 0) << "a new revision for nothing";

    Cache::RequestMaterial(Lake, Full);
    Await(Cache::AwaitRequests());
    EXPECT_TRUE(lake->IsPaintable());
    EXPECT_EQ(Misses(), 1);
    EXPECT_EQ(analyser.measured[Lake], 1);
}

TEST_F(PaintCache, AQuitDuringAReleaseOfTheContextLoadsNothingAfterIt) {
    Start();
    Add(Lake, Glaze(Color::red, 8));
    Cache::RequestMaterial(Lake, Full);
    Step(3);

    const auto release = Cache::ReleaseContext();
    // Raised while the release is under way: that must still end, and so must the later wait,
    // though the hill's request is not served.
    Application::OnQuitting().Raise();
    Await(release);

    const PaintMaterialPtr hill = Add(Hill, Glaze(Color::blue));
    Cache::RequestMaterial(Hill, Full);
    Await(Cache::AwaitRequests());
    Settle();
    EXPECT_FALSE(hill->IsPaintable()) << "the game is shutting down";
}

TEST_F(PaintCache, AShippedFileServesItsOwnStreamOnly) {
    const auto stream = Glaze(Color::red);
    const PaintMaterialPtr painted = Repaint(kind, stream);
    const PaintIOData sections{
        *PaintConversion::EncodeToBytes(*painted, TextureIdConsts::TextureIdPaintOutputRGBA),
        *PaintConversion::EncodeToBytes(*painted, TextureIdConsts::TextureIdPaintOutputFW)};
    // The file is bound to the stream by its checksum, so red finds it and blue does not. Its name
    // below is that of Lake's full tier.
    const Bytes bytes = PaintIO::Write(PaintConversion::GenerateChecksum(stream), sections);
    // Built from a range because the bytes hold zeros, at which a C string would end.
    const auto file = std::make_shared<TextAsset>(std::string(bytes.begin(), bytes.end()));
    file->SetName("1_2.dat");
    const auto precache = std::make_shared<PaintingPrecache>();
    precache->cache = {file};
    precache->OnLoaded();
    module->precache = precache;
    Start();

    EXPECT_EQ(DifferenceFromStream(*Load(Lake, stream), stream), 0);
    EXPECT_EQ(Misses(), 0);
    Await(Cache::ReleaseContext());
    Load(Lake, Glaze(Color::blue));
    EXPECT_EQ(Misses(), 1);
}

TEST_F(PaintCache, WithoutBrushesLoadsEndAndNoBlankIsCached) {
    const auto loader = std::make_shared<StandardPaintingLoaderConfig>();
    // Names a collection that cannot be loaded. The load must still end, and it must leave neither
    // a file nor stamps, or a blank could later pass for the finished painting.
    loader->brushes = AssetReference<BrushConfigCollection>("painting/Lost");
    module->loader = loader;
    Start();

    EXPECT_FALSE(Load(Lake, Glaze(Color::red))->IsPaintable());
    EXPECT_FALSE(Files().Exists(lakeFile));
    EXPECT_EQ(catalogue.GetPaintingData(Lake).stampData, nullptr);
    EXPECT_FALSE(log.Take(LogLevel::Error).empty());
}

TEST_F(PaintCache, WorkingMapsLastFromTheFirstEditToTheLastAndMayBePooled) {
    const PaintMaterialPtr material = kind.config->CreatePaintMaterial();
    const auto strokeMap = [&] { return material->GetRead(TextureIdConsts::TextureIdPaintStrokeMapFW); };
    // A stop without a start must not count. If it did, the count would go -1, 0, 1, 0 over these
    // four calls, and the maps would be gone while one edit is still open.
    material->StopEdit();
    material->StartEdit();
    material->StartEdit();
    material->StopEdit();
    std::weak_ptr<const Texture> used = strokeMap();
    ASSERT_FALSE(used.expired());
    material->StopEdit();
    EXPECT_TRUE(used.expired());

    IntermittentTextures::SetMaxBuffer(4);
    material->StartEdit();
    used = strokeMap();
    // The pool of 4 keeps the map after the edit; cutting it to 3 frees it.
    material->StopEdit();
    EXPECT_FALSE(used.expired());
    IntermittentTextures::SetMaxBuffer(3);
    EXPECT_TRUE(used.expired());
}

} // namespace
} // namespace Marovane::Painting
