/*
 * Builds the image gallery service on a file provider whose store is a LocalFileProvider for one
 * folder under the user's pictures.
 */
#pragma once

#include "engine/base/Folders.h"
#include "framework/platform/gallery/FileGalleryProvider.h"
#include "framework/platform/io/LocalFileProvider.h"
#include "framework/services/startup/ServiceModule.h"

namespace Tolvex::Platform {

/// The gallery is a folder within the user's pictures.
class DiskGalleryServiceModule final : public Services::ServiceModule {
public:
    std::string folder; ///< Within the pictures folder.

    void BuildServices(Services::IServiceBuilder& builder,
                       Services::IServiceMonitor& monitor) const override {
        // The store is opened later, from the provider, so the lambda copies the folder name
        // instead of holding this module. LocalFileProvider creates its root when constructed,
        // which is why it is not made here.
        auto provider = std::make_unique<FileGalleryProvider>(monitor, [folder = folder] {
            return std::make_unique<LocalFileProvider>(Folders::Pictures() / folder);
        });
        builder.Build<ImageGalleryService>(
            std::make_unique<ImageGalleryService>(monitor, std::move(provider)));
    }

    static void Describe(TypeBuilder<DiskGalleryServiceModule>& type) {
        type.Field("folder", &DiskGalleryServiceModule::folder).Required();
    }
};

} // namespace Tolvex::Platform
