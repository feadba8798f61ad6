/*
 * Checks that the gallery provider can be used, then passes the call to it. Permission is answered
 * at once, while saving runs as an operation around the provider's request.
 */
#include "framework/platform/gallery/ImageGallery.h"

namespace Tolvex::Platform {

using namespace Services;

OperationResult<bool> ImageGalleryService::HasPermissionToSave() {
    OperationResult<bool> refusal;
    // The provider may be used only past this check; otherwise the refusal it filled in is the
    // answer.
    if (StartConditional().RequireProviders(gallery).ReturnWithOperationResult(refusal))
        return refusal;

    return gallery->HasPermissionToSave();
}

AsyncOperationPtr<> ImageGalleryService::SaveToGallery(std::shared_ptr<const Texture> texture) {
    return StartConditional().RequireProviders(gallery).StartOperation(&ImageGalleryService::Save,
                                                                       std::move(texture));
}

Routine ImageGalleryService::Save(ServiceOperationPtr<> operation, std::shared_ptr<const Texture> texture) {
    const AsyncRequestPtr<> request = gallery->SaveImage(std::move(texture));
    co_await request;

    // Finish is reached only when the request's result passes the check.
    if (RequestResultCheck(*request, *operation))
        operation->Finish();
}

} // namespace Tolvex::Platform
