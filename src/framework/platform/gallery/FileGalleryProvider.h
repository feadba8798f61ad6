#pragma once

#include "framework/platform/gallery/ImageGallery.h"
#include "framework/platform/io/IFileProvider.h"

namespace Tolvex::Platform {

/// Saves pictures as PNG files. Each is named after the local time it was saved, and none replaces another.
class FileGalleryProvider final : public IGalleryProvider {
public:
    /// Called for each picture, so that a player who saves none gets no folder either.
    using OpenStore = std::function<std::unique_ptr<IFileProvider>()>;

    FileGalleryProvider(Services::IServiceMonitor& monitor, OpenStore openStore)
        : monitor(monitor), openStore(std::move(openStore)) {}

    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return openStore != nullptr; }

    Services::AsyncRequestPtr<> SaveImage(std::shared_ptr<const Texture> image) override;
    Services::OperationResult<bool> HasPermissionToSave() const override {
        return Services::OperationResult<bool>(true);
    }

private:
    Routine Save(Services::RequestResultPtr<> result, std::shared_ptr<const Texture> image);

    Services::IServiceMonitor& monitor;
    OpenStore openStore;
};

} // namespace Tolvex::Platform
