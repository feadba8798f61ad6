#pragma once

#include "framework/services/IServiceMonitor.h"
#include "framework/services/results/AsyncRequest.h"
#include "game/painting/cache/PaintConversion.h"

#include <map>

namespace Marovane::Painting {

/// Reads and writes cache files on workers, a few at a time, so that no frame waits for a disk or a PNG.
///
/// The writes of one file happen in the order in which they were asked for, and each replaces the file whole.
class PaintCacheFiles {
public:
    /// A task waits while more than this many are in flight.
    static constexpr int MaxIOOps = 8;

    /// Gives the bytes of a file, or none. Runs on a worker.
    using Source = std::function<Bytes()>;

    explicit PaintCacheFiles(IServiceMonitor& monitor) : monitor(monitor) {}

    /// Fails for whatever is not the expected file, sound throughout.
    AsyncRequestPtr<CachedPainting> Read(Source source, const ExpectedCacheFile& expected);

    /// Takes the material's picture as it is now. A failure leaves any earlier file as it was.
    AsyncRequestPtr<> Write(const Path& path, const Checksum& checksum, const IPaintMaterial& material,
                            Bytes stampSection);

    /// Fails every read that has been asked for. Writes go on.
    void CancelReads() { ++readGeneration; }

private:
    struct PendingWrite {
        Path path;
        Checksum checksum;
        RequestResultPtr<DiskCacheTexData> rgba;
        RequestResultPtr<DiskCacheTexData> fw;
        Bytes stampSection;
        RequestResultPtr<> earlierWrite;
        RequestResultPtr<> result;
    };

    Routine RunRead(Source source, ExpectedCacheFile expected, RequestResultPtr<CachedPainting> result);
    Routine RunWrite(std::shared_ptr<const PendingWrite> write);
    Routine RunOnWorker(std::function<void()> work);

    IServiceMonitor& monitor;
    std::map<Path, RequestResultPtr<>> latestWrites;
    int activeIOOps = 0;
    int readGeneration = 0;
};

} // namespace Marovane::Painting
