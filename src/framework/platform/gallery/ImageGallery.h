/*
 * Lets game code save pictures without knowing where they go. The static ImageGallery forwards
 * each call to the ImageGalleryService, which owns an IGalleryProvider and asks it to do the work.
 * SaveToGallery passes the texture along as a shared pointer, so the coroutine shares ownership of
 * it while it runs.
 */
#pragma once

#include "framework/services/IProvider.h"
#include "framework/services/ServiceBase.h"
#include "framework/services/StaticServiceAccessor.h"

namespace Engine {
// The declaration is enough here, since the texture is only passed on by shared pointer.
class Texture;
}

namespace Tolvex::Platform {

class IGalleryProvider : public Services::IProvider {
public:
    // Returns before the picture is stored; the outcome arrives through the request.
    virtual Services::AsyncRequestPtr<> SaveImage(std::shared_ptr<const Texture> image) = 0;
    virtual Services::OperationResult<bool> HasPermissionToSave() const = 0;
};

class ImageGalleryService final : public Services::ServiceBase {
public:
    // In the initialiser, std::move(gallery) takes the parameter, which hides the member of the
    // same name.
    ImageGalleryService(Services::IServiceMonitor& serviceMonitor, std::unique_ptr<IGalleryProvider> gallery)
        : ServiceBase(serviceMonitor, "ImageGalleryService"), gallery(std::move(gallery)) {}

    Services::OperationResult<bool> HasPermissionToSave();
    Services::AsyncOperationPtr<> SaveToGallery(std::shared_ptr<const Texture> texture);

private:
    Routine Save(Services::ServiceOperationPtr<> operation, std::shared_ptr<const Texture> texture);

    std::unique_ptr<IGalleryProvider> gallery;
};

/// The player's own collection of pictures, outside the game.
struct ImageGallery : Services::StaticServiceAccessor<ImageGalleryService> {
    static Services::OperationResult<bool> HasPermissionToSave() {
        return Forward(&ImageGalleryService::HasPermissionToSave);
    }

    /// Saves the texture as it is now. The caller need neither keep it nor wait.
    static Services::AsyncOperationPtr<> SaveToGallery(std::shared_ptr<const Texture> texture) {
        return Forward(&ImageGalleryService::SaveToGallery, std::move(texture));
    }
};

} // namespace Tolvex::Platform
