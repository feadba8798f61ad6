/*
 * Runs the reads and writes of cache files as routines over worker jobs. Read and Write start a
 * routine on the monitor and return a request at once; the routine waits frame by frame, passes
 * its heavy work to RunOnWorker, then finishes or fails the result. Reads are dropped by a
 * generation number, while writes to one path are chained through `latestWrites`, each waiting for
 * the one before it.
 */
#include "game/painting/cache/PaintCacheFiles.h"

#include "engine/base/Jobs.h"
#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"

namespace Marovane::Painting {
namespace {

// Both calls answer something that is true on an error, hence the negations. The write is not
// tried when the folders could not be made.
bool WriteFile(const Path& path, const Bytes& contents) {
    return !Files().CreateFolders(path.parent_path()) && !Files().WriteAtomically(path, contents);
}

} // namespace

AsyncRequestPtr<CachedPainting> PaintCacheFiles::Read(Source source, const ExpectedCacheFile& expected) {
    const auto result = RequestResult<CachedPainting>::Create();
    monitor.StartCoroutine(RunRead(std::move(source), expected, result));
    return AsyncRequest<CachedPainting>::Create(result);
}

AsyncRequestPtr<> PaintCacheFiles::Write(const Path& path, const Checksum& checksum,
                                         const IPaintMaterial& material, Bytes stampSection) {
    // Read back at once: a frame later the player may have painted on, and the checksum would be a lie.
    CommandBuffer commands("DiskCacheLayer_Readback");
    const auto result = RequestResult<>::Create();
    auto write = std::make_shared<PendingWrite>(PendingWrite{
        .path = path,
        .checksum = checksum,
        .rgba = PaintConversion::EncodeToBytesAsync(material, TextureIdConsts::TextureIdPaintOutputRGBA,
                                                    commands),
        .fw =
            PaintConversion::EncodeToBytesAsync(material, TextureIdConsts::TextureIdPaintOutputFW, commands),
        .stampSection = std::move(stampSection),
        .earlierWrite = std::exchange(latestWrites[path], result),
        .result = result,
    });
    // The encodes above only recorded their read-backs. Executing the commands sets them going,
    // and without it RunWrite would wait for ever.
    Graphics::Execute(commands);

    monitor.StartCoroutine(RunWrite(std::move(write)));
    return AsyncRequest<>::Create(result);
}

Routine PaintCacheFiles::RunRead(Source source, ExpectedCacheFile expected,
                                 RequestResultPtr<CachedPainting> result) {
    // Taken before the first wait. If CancelReads moves the generation from 3 to 4 while the job
    // runs, the read fails even though its file was decoded.
    const int generation = readGeneration;
    const auto painting = std::make_shared<std::optional<CachedPainting>>();
    co_await RunOnWorker([=] { *painting = PaintConversion::DecodeFile(source(), expected); });

    if (*painting && generation == readGeneration)
        result->Finish(std::move(**painting));
    else
        result->Fail("Miss", ServiceResultCode::Failure);
}

Routine PaintCacheFiles::RunWrite(std::shared_ptr<const PendingWrite> write) {
    while (!write->rgba->IsDone() || !write->fw->IsDone() ||
           (write->earlierWrite && !write->earlierWrite->IsDone()))
        co_await NextFrame{};

    const auto isWritten = std::make_shared<bool>(false);
    if (write->rgba->IsSuccess() && write->fw->IsSuccess()) {
        co_await RunOnWorker([write, isWritten] {
            const PaintIOData sections{write->rgba->Data(), write->fw->Data(), write->stampSection};
            *isWritten = WriteFile(write->path, PaintIO::Write(write->checksum, sections));
        });
    }

    // Take writes A and then B to one path: when A ends, the entry is already B's and stays; when
    // B ends, it goes. Erasing it regardless would let a third write start without waiting for B.
    if (latestWrites.at(write->path) == write->result)
        latestWrites.erase(write->path);
    if (*isWritten)
        write->result->Finish();
    else
        write->result->Fail("", ServiceResultCode::IOFailure);
}

/// The work may outlive the routine, so it must own all that it touches.
Routine PaintCacheFiles::RunOnWorker(std::function<void()> work) {
    while (activeIOOps > MaxIOOps)
        co_await NextFrame{};

    ++activeIOOps;
    // If the work throws, its holder keeps the false or empty value it began with, which RunWrite
    // and RunRead report as a failure.
    const JobHandle job = Jobs::Schedule([work = std::move(work)] { Log::Guard(work); });
    while (!job.IsDone())
        co_await NextFrame{};
    --activeIOOps;
}

} // namespace Marovane::Painting
