/*
 * Drives the art book as a player would, by raising the events of its screen, stepping frames and
 * reading the state that the screen shows. The fixture makes a painting of two known strokes,
 * opens the book, replays the first entry and exports the picture; the tests build on those steps
 * in that order, since saving becomes available only when the replay has ended. They check which
 * paintings are listed, what is held in memory, which files are written and how a failed write is
 * reported. The last two work on the gallery provider and the playback queue without the screen.
 */
#include "MenusTest.h"
#include "engine/base/Jobs.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/platform/gallery/FileGalleryProvider.h"
#include "framework/platform/io/LocalFileProvider.h"
#include "framework/services/ServiceMonitor.h"
#include "game/menus/history/PlaybackInputQueue.h"
#include "game/menus/history/PreviewRenderer.h"
#include "game/widgets/items/ItemGridFlowComponent.h"
#include "game/widgets/items/ItemPicture.h"
#include "support/RefusingFileSystem.h"
#include "support/Repainting.h"
#include "support/Sketch.h"

namespace Marovane::Menus {
namespace {

class ArtBook : public MenusTest {
protected:
    /// Red along the top of a square canvas, and blue along the bottom.
    static PaintStreamBytes Flag() {
        Painting::Sketch sketch;
        sketch.Use(Painting::BrushNamed("Round"), {1.0f, 0.0f, 0.0f, 1.0f}, 0.1f)
            .Line({-0.4f, 0.3f}, {0.4f, 0.3f}, 60);
        sketch.Use(Painting::BrushNamed("Round"), {0.0f, 0.0f, 1.0f, 1.0f}, 0.1f)
            .Line({-0.4f, -0.3f}, {0.4f, -0.3f}, 60);
        return sketch.Stream();
    }

    // Makes a painting that the book will list. One that is merely generated, with none of what is
    // set here, stays out of the list, as the first test shows.
    PaintingData Paint(std::string name) const {
        PaintingData painting = items->GetPaintingData(items->GeneratePainting(Item("Canvases/Square")));
        painting.inputStream = Flag();
        painting.SetName(ConstString(std::move(name)));
        painting.SetIsAuthored(true);
        painting.ApplyChanges();
        return painting;
    }

    void Open() {
        menus->BeginHistory(Actor(player), ModeId<HistoryMenuMode>("ArtBook"));
        Step(3);
    }

    // Needs at least one listed painting. Saving must be refused while the strokes are still being
    // replayed; sixty further frames are enough for this short painting to finish, after which the
    // progress is back at zero.
    void ReplayFirst() {
        Open();
        book.onConfirmPreview.Raise();
        Step(2);
        EXPECT_FALSE(book.savingIsAvailable);

        Step(60);
        ASSERT_TRUE(book.savingIsAvailable);
        EXPECT_EQ(book.paintingLoadProgress, 0.0f);
    }

    void Save() {
        book.onExportImage.Raise();
        // Part of a save runs as jobs and part in frames. Finishing the jobs before each step
        // makes the outcome independent of thread timing, and the repeated rounds let work pass
        // between the two more than once.
        for (int frame = 0; frame < 10; ++frame) {
            Jobs::CompleteAll();
            Step();
        }
    }

    // The folder must exist, or the iterator throws. Entries come in no particular order, so
    // callers may not rely on which picture is first.
    static std::vector<Path> SavedPictures() {
        const std::filesystem::directory_iterator folder(Folders::Pictures() / "Marovane");
        return {begin(folder), end(folder)};
    }

    UI::ArtBookObjectData& book = Screen<UI::ArtBookCanvas>();
};

TEST_F(ArtBook, ListsOnlyThePlayersKeptPaintings) {
    Open();
    // With nothing listed, confirming must do nothing rather than open an empty viewer.
    book.onConfirmPreview.Raise();
    Step();
    EXPECT_FALSE(book.canvasViewerIsShowing);

    const ItemId kept = Paint("Kept").Reference();
    items->GeneratePainting(Item("Canvases/Square"));
    // Runs once for each way of hiding a painting, through a pointer to its setter. Together with
    // the unpainted canvas above, that makes three paintings that must be missing beside the one
    // kept.
    for (const auto hide : {&PaintingData::SetIsDiscarded, &PaintingData::SetHistoryHidden}) {
        PaintingData painting = Paint("Gone");
        (painting.*hide)(true);
        painting.ApplyChanges();
    }

    Open();
    ASSERT_EQ(book.newCanvasOptions.size(), 1u);
    EXPECT_EQ(book.newCanvasOptions[0].itemStack.reference, kept);
}

TEST_F(ArtBook, HoldsOnlyThePicturesInView) {
    ItemId last;
    for (int i = 0; i < 200; ++i)
        last = Paint("Study").Reference();

    const auto held = [] {
        std::vector<ItemId> paintings;
        for (const UI::ItemPicture* picture : FindAll<UI::ItemPicture>()) {
            if (picture->HoldsPainting())
                paintings.push_back(picture->Item());
        }
        return paintings;
    };

    Open();
    EXPECT_EQ(held().size(), 8u) << "two rows of four in view";

    auto& view = *FindAll<UI::ItemGridFlowComponent>().at(0)->Owner().GetComponentInParent<ScrollView>();
    // At the far end the newest painting must be held. Up to twelve are allowed there, a third row
    // of four, as rows may be partly in view.
    view.ScrollTo(view.MaxOffset());
    Step(3);
    EXPECT_THAT(held(), testing::AllOf(testing::Contains(last), testing::SizeIs(testing::Le(12u))));

    book.onClose.Raise();
    // Leaves time for the screen to close, after which no tile may keep a painting.
    Step(60);
    EXPECT_THAT(held(), testing::IsEmpty());
}

/// Sets the time zone for as long as it lives.
struct TimeZone {
    explicit TimeZone(const char* zone) {
        // The old value is copied first, because setenv may invalidate the text that getenv points
        // to.
        if (const char* current = std::getenv("TZ"))
            before = current;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        // An empty optional means that the variable was not set at all, so it is removed again
        // rather than set to an empty text. In both cases tzset makes the C library read the
        // change.
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> before;
};

// Each picture is named after the local time it was saved, as a person reads it; a second one within the
// same second is counted rather than written over the first.
TEST_F(ArtBook, SavesTheReplayTheRightWayUpAndNeverOverAnother) {
    using namespace std::chrono;
    // POSIX zones give what must be added to local time to reach UTC, so -1 lies east. The fixed
    // clock's 13:45:06 therefore becomes 14.45.06 in the file names.
    const TimeZone anHourEastOfGreenwich("CET-1");
    Time::SetUtcClock([] { return sys_days(2026y / May / 4) + 13h + 45min + 6s; });
    // Used as a file name, this title would lead out of the pictures folder; the names expected
    // below consist of the time alone.
    Paint("../../escape");
    ReplayFirst();
    Save();
    Save();
    EXPECT_TRUE(book.savingSucceeded);

    const std::vector<Path> saved = SavedPictures();
    ASSERT_EQ(saved.size(), 2u);
    std::vector<std::string> names;
    for (const Path& path : saved)
        names.push_back(path.filename().string());
    EXPECT_THAT(names,
                testing::UnorderedElementsAre("2026-05-04 14.45.06.png", "2026-05-04 14.45.06 (2).png"));

    const Bitmap picture = Bitmap::DecodePng(*Files().ReadAll(saved[0])).value();
    // Rows count from the bottom, so the red stroke along the top is looked for at 80% of the
    // height and the blue one at 31%. Either file will do, as both hold the same picture.
    const Color32 top = picture.At(picture.Width() / 2, picture.Height() * 80 / 100);
    const Color32 bottom = picture.At(picture.Width() / 2, picture.Height() * 31 / 100);
    EXPECT_TRUE(top.r > 200 && top.b < 100 && top.a == 255);
    EXPECT_TRUE(bottom.b > 200 && bottom.r < 100);

    book.onPreviewClose.Raise();
    Step(3);
    EXPECT_TRUE(book.artBookIsShowing);
}

TEST_F(ArtBook, ClosingAReplayLetsGoOfItsCopyAndItsPicture) {
    Paint("Lake");
    ReplayFirst();

    // Weak pointers watch the textures without keeping them alive, which would spoil the test.
    std::vector<std::weak_ptr<const Texture>> maps;
    for (const Renderer* renderer :
         FindAll<PreviewRenderer>().at(0)->Owner().GetComponentsInChildren<Renderer>(Inactive::Include)) {
        if (renderer->SharedMaterial() && renderer->SharedMaterial()->HasTexture("_PaintRGBA"))
            maps.push_back(renderer->SharedMaterial()->GetTexture("_PaintRGBA"));
    }
    // The check below would hold for an empty list too, so there must be something to watch.
    ASSERT_FALSE(maps.empty());
    const std::weak_ptr<const Texture> firstPicture = book.previewRender;

    // The screen may keep showing the last picture while it fades, but no longer than that.
    for (int opening = 0; opening < 2; ++opening) {
        book.onPreviewClose.Raise();
        Step(3);
        EXPECT_TRUE(std::ranges::all_of(maps, &std::weak_ptr<const Texture>::expired));

        book.onConfirmPreview.Raise();
        Step(3);
        EXPECT_TRUE(book.canvasViewerIsShowing);
    }
    EXPECT_TRUE(firstPicture.expired());
}

TEST_F(ArtBook, SaysSoWhenThePictureCannotBeWritten) {
    Paint("Lake");
    ReplayFirst();
    ASSERT_FALSE(Files().WriteAll(Folders::Pictures(), {})); // A file, where the folder should be.

    Save();
    EXPECT_TRUE(book.savingFailed);
    EXPECT_FALSE(book.savingSucceeded);
    EXPECT_EQ(book.savingFailure, static_cast<int>(UI::WriteFailure::Blocked));
    EXPECT_THAT(log.Take(LogLevel::Error), testing::Contains(testing::HasSubstr("Unable to write to disk")));
}

// The book says why the file system refused the picture, in the same words for the same refusal as a save.
TEST_F(ArtBook, SaysWhyThePictureCannotBeWritten) {
    using enum UI::WriteFailure;
    const struct {
        std::errc error;
        UI::WriteFailure failure;
    } cases[] = {
        {std::errc::no_space_on_device, DiskFull},
        {std::errc::read_only_file_system, FolderClosed},
        {std::errc::permission_denied, FolderClosed},
        {std::errc::io_error, NotSaved},
    };
    Paint("Lake");
    ReplayFirst();
    for (const auto& c : cases) {
        // The wording of an error depends on the platform, so the text to look for is taken from
        // the same error code.
        const std::string cause = std::make_error_code(c.error).message();
        SCOPED_TRACE(cause);
        {
            // The refusal lasts to the end of this block. The scope is declared last and so ends
            // first, putting the real file system back before the refusing one is destroyed.
            RefusingFileSystem refusing(Files(), RefusingFileSystem::Refusal::Making, c.error);
            ScopedFileSystem scope(refusing);
            Save();
        }
        EXPECT_TRUE(book.savingFailed);
        EXPECT_EQ(book.savingFailure, static_cast<int>(c.failure));
        EXPECT_THAT(log.Take(LogLevel::Error), testing::Contains(testing::HasSubstr(cause)));
    }

    Save();
    EXPECT_TRUE(book.savingSucceeded) << "a refusal stays only as long as the disk refuses";
}

TEST_F(ArtBook, APictureThatCannotBeReadOrStoredIsReportedAsUnsaved) {
    using Tolvex::Platform::FileGalleryProvider;
    const FileGalleryProvider::OpenStore intoPictures = [] {
        return std::make_unique<Tolvex::Platform::LocalFileProvider>(Folders::Pictures());
    };
    // The return type has to be given: a body that only throws would be deduced as returning void,
    // which does not fit OpenStore.
    const FileGalleryProvider::OpenStore throwing = []() -> std::unique_ptr<Tolvex::Platform::IFileProvider> {
        throw std::runtime_error("The disk has gone");
    };
    const auto picture = std::make_shared<RenderTexture>(TextureDescription{.width = 8, .height = 8});

    const struct {
        const char* name;
        FileGalleryProvider::OpenStore store;
        std::shared_ptr<const Texture> image;
    } cases[] = {
        {"its pixels cannot be read back", intoPictures, nullptr},
        {"writing it throws", throwing, picture},
    };
    auto& monitor = Tolvex::Services::ServiceMonitor::CreatePersistent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileGalleryProvider gallery(monitor, c.store);
        const auto request = gallery.SaveImage(c.image);
        // The limit of thirty frames turns a request that never completes into a failed assertion
        // instead of an endless loop.
        for (int frame = 0; frame < 30 && request->KeepWaiting(); ++frame) {
            Jobs::CompleteAll();
            Step();
        }

        ASSERT_FALSE(request->KeepWaiting());
        EXPECT_EQ(request->ResultCode(), ServiceResultCode::Failure);
        EXPECT_EQ(request->ResultMessage(), "Unable to write to disk");
    }

    EXPECT_FALSE(Files().Exists(Folders::Pictures()));
    // The cause goes to the log, while the request itself carries just the general message.
    EXPECT_THAT(log.Take(LogLevel::Error), testing::Contains(testing::HasSubstr("The disk has gone")));
}

TEST_F(ArtBook, ALongPaintingIsSpedUpToFit) {
    // Two strokes of a second each.
    EXPECT_NEAR(PlaybackInputQueue(Flag(), 0.1f, 10.0f).Speed(), 20.0f, 1.0f);
    EXPECT_EQ(PlaybackInputQueue(Flag(), 60.0f, 10.0f).Speed(), 10.0f);
    EXPECT_EQ(PlaybackInputQueue(nullptr, 60.0f, 10.0f).Progress(), 0.0f);
}

} // namespace
} // namespace Marovane::Menus
