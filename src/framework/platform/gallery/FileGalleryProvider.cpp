/*
 * Turns a texture into a PNG file through a coroutine. SaveImage starts Save on the monitor and
 * returns a request that shares its result with it. Save waits frame by frame, first for the
 * pixels to be read back and then for a Task to encode them; after that it writes the file itself
 * and finishes or fails the result.
 */
#include "framework/platform/gallery/FileGalleryProvider.h"

#include "engine/base/Jobs.h"
#include "engine/base/Time.h"
#include "engine/graphics/Graphics.h"
#include "framework/platform/io/FileProviderExtensions.h"

#include <fmt/chrono.h>

#include <ctime>

namespace Tolvex::Platform {
namespace {

using namespace Services;

/// The local date and time as a person reads them, with the points that every file system takes: a second
/// picture within the same second is counted after it.
std::string FreeName(IFileProvider& store) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(Time::UtcNow());
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::string moment = fmt::format("{:%Y-%m-%d %H.%M.%S}", local);

    for (int count = 1;; ++count) {
        std::string name = count == 1 ? moment + ".png" : fmt::format("{} ({}).png", moment, count);
        // The first free name wins: the plain moment, then the same with " (2)", " (3)" and so on.
        // Should a file take the name after this check, CreateNew in WriteNew still refuses to
        // replace it.
        if (!store.FileExists(name).ValueOrDefault())
            return name;
    }
}

/// Leaves no half of a file behind. A failure says why, as the store tells it.
ServiceResultCode WriteNew(IFileProvider& store, std::span<const std::uint8_t> png) {
    const std::string name = FreeName(store);
    const FileStreamResult file = store.GetStream(name, FileMode::CreateNew);
    if (!file.IsValid())
        return file.ResultCode();

    const std::error_code error = FileProviderExtensions::WriteAndClose(*file.Data(), png);
    if (!error)
        return ServiceResultCode::Success;

    Log::Error("Cannot write {}: {}", name, error.message());
    // CreateNew made this file, so deleting it cannot remove an older picture.
    store.Delete(name);
    return WhyNotWritten(error);
}

} // namespace

AsyncRequestPtr<> FileGalleryProvider::SaveImage(std::shared_ptr<const Texture> image) {
    const RequestResultPtr<> result = RequestResult<>::Create();
    monitor.StartCoroutine(Save(result, std::move(image)));
    return AsyncRequest<>::Create(result);
}

Routine FileGalleryProvider::Save(RequestResultPtr<> result, std::shared_ptr<const Texture> image) {
    CommandBuffer commands("Gallery picture");
    const std::shared_ptr<Readback> readback = commands.RequestReadback(image);
    Graphics::Execute(commands);
    while (!readback->isDone)
        co_await NextFrame{};

    // The task holds its own reference to the readback, which keeps the pixels alive while they
    // are encoded. A readback error becomes empty bytes.
    Task<Bytes> encoding(
        [readback](const auto&) { return readback->hasError ? Bytes() : readback->pixels.EncodePng(); });
    while (!encoding.IsDone())
        co_await NextFrame{};

    // Stays Failure unless WriteNew answers, so empty bytes or a guarded step that stops early end
    // in Fail and the caller is not left waiting.
    ServiceResultCode written = ServiceResultCode::Failure;
    Log::Guard([&] {
        // The store is opened only once there is something to write, so a failed readback creates
        // no folder.
        if (!encoding.Result().empty())
            written = WriteNew(*openStore(), encoding.Result());
    });

    if (written == ServiceResultCode::Success)
        result->Finish();
    else
        result->Fail("Unable to write to disk", written);
}

} // namespace Tolvex::Platform
