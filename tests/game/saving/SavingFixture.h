#pragma once

#include "TestObjects.h"
#include "game/saving/Marshaller.h"
#include "game/saving/SaveFile.h"
#include "game/saving/SavingModules.h"
#include "game/saving/previews/MarovaneSlotParserConfig.h"
#include "support/FaultyFileSystem.h"
#include "support/ServicesFixture.h"

namespace Marovane::Saving {

/// The marshaller and the save-file service over a disk in memory, used as the game uses them.
class SavingFixture : public ServicesFixture {
protected:
    using enum ServiceResultCode;

    SavingFixture() {
        parserConfig->mode = SerializationMode::Binary;
        StartMarshaller(SerializationMode::Binary);
    }

    void StartMarshaller(SerializationMode mode) {
        MarshallerServiceModule module;
        module.mode = mode;
        Build(module);
    }

    /// What a start of the game does to the save folder: the sweep of the data folder that holds it, as the copy
    /// that takes that folder makes it, then the save files.
    void StartSaveFiles() {
        EXPECT_FALSE(Files().RemoveLeftoverTemporaries("/home", 2));
        DiskSaveFileModule module;
        module.path.subPath = "/home/Saves";
        module.slotParserRef = parserConfig;
        Build(module);
        Await(SaveFile::Initialize());
    }

    DataFetchRequest<SlotData> Preview(int slot = 0) {
        const DataFetchRequest<SlotData> request = SaveFile::LoadSlotData({slot});
        EXPECT_TRUE(StepUntil([&] { return request.IsFinished(); }));
        return request;
    }

    static SaveBytesPtr BytesOf(const Career& career) {
        const SavedCareer object(career);
        return Marshaller::Save().Data();
    }

    ServiceResultCode Save(const Career& career, int slot = 0) {
        return Await(SaveFile::Save({slot}, BytesOf(career))).ResultCode();
    }

    /// Nothing for bytes that are refused; an empty career for none.
    std::optional<Career> CareerIn(SaveBytes bytes) {
        const auto save = std::make_shared<SaveBytes>(std::move(bytes));
        if (!save->empty() && !Await(Marshaller::VerifyIntegrity(save)).ValueOrDefault())
            return std::nullopt;

        const SavedCareer object;
        return Marshaller::Load(*save).IsValid() ? std::optional(object.career) : std::nullopt;
    }

    std::optional<Career> Load(int slot = 0) {
        const OperationResult<SaveBytesPtr> save = Await(SaveFile::Load({slot}));
        return save.IsValid() ? CareerIn(*save.Data()) : std::nullopt;
    }

    FaultyFileSystem files;
    ScopedFileSystem filesScope{files};
    std::shared_ptr<MarovaneSlotParserConfig> parserConfig = std::make_shared<MarovaneSlotParserConfig>();
};

} // namespace Marovane::Saving
