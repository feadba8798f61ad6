/*
 * Holds the settings from which the saving services are built when BuildServices is called. The
 * marshaller's module stands alone, while the save-file modules share a base that fixes how the
 * service is built and leaves them only the choice of provider.
 */
#pragma once

#include "framework/services/startup/PathDefinition.h"
#include "framework/services/startup/ServiceModule.h"
#include "game/saving/files/ISaveFileProvider.h"
#include "game/saving/files/ISaveFileSlotDataParser.h"
#include "game/saving/forms/IDataSerializer.h"

namespace Marovane::Saving {

class MarshallerServiceModule final : public ServiceModule {
public:
    // Decides which serializer CreateSerializer makes for the service.
    SerializationMode mode = SerializationMode::Json;

    static void Describe(TypeBuilder<MarshallerServiceModule>& type);

    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const override;
};

/// Builds the save-file service. The three kinds differ in where the slots are kept.
class SaveFileModule : public ServiceModule {
public:
    Ref<SlotParserConfig> slotParserRef;

    static void Describe(TypeBuilder<SaveFileModule>& type);

    // Final, so that a new kind of storage overrides CreateProvider instead and cannot lose the
    // delayed quit that is set up here.
    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const final;

private:
    // Private because only BuildServices calls it, which does not keep derived classes from
    // overriding it. The provider it returns goes straight to the new SaveFileService.
    virtual std::shared_ptr<ISaveFileProvider> CreateProvider() const = 0;
};

class DiskSaveFileModule final : public SaveFileModule {
public:
    ResolvablePath path;
    int numSlots = 3;

    static void Describe(TypeBuilder<DiskSaveFileModule>& type);

private:
    std::shared_ptr<ISaveFileProvider> CreateProvider() const override;
};

/// The desktop target's saves, which lie in a folder named after the product.
class SteamDiskSavingModule final : public SaveFileModule {
public:
    // Kept as written; CreateProvider makes it an absolute path only when the services are built.
    std::string folder = "%documents%/%appId%/";
    int numSlots = 3;

    static void Describe(TypeBuilder<SteamDiskSavingModule>& type);

private:
    std::shared_ptr<ISaveFileProvider> CreateProvider() const override;
};

// Has a slot count like the disk modules but no path.
class InMemorySaveFileModule final : public SaveFileModule {
public:
    int numSlots = 3;

    static void Describe(TypeBuilder<InMemorySaveFileModule>& type);

private:
    std::shared_ptr<ISaveFileProvider> CreateProvider() const override;
};

// Adds no fields, so the Describe it inherits from SaveFileModule covers all its settings.
class FauxSaveFileModule final : public SaveFileModule {
private:
    std::shared_ptr<ISaveFileProvider> CreateProvider() const override;
};

} // namespace Marovane::Saving
