/*
 * Writes the chosen model into the global save and then has the avatar selection load it,
 * reporting through the handlers. The work runs in a coroutine that polls the load once per frame.
 * A failed read of the save ends it with an error, while a failed store is merely logged and the
 * load goes on with the data in memory.
 */
#include "game/actors/avatars/StoredUseCharacterCallback.h"

#include "engine/base/EnumNames.h"
#include "game/saving/SaveFile.h"

namespace Marovane::Actors {

using Saving::SaveFile;
using Saving::SaveFileGlobalData;

void StoredUseCharacterCallback::Describe(TypeBuilder<StoredUseCharacterCallback>& type) {
    type.Field("vroidAvatarSelection", &StoredUseCharacterCallback::vroidAvatarSelection).Required();
}

void StoredUseCharacterCallback::OnCreate() {
    playerAvatarSelection = Inject::Get<IPlayerAvatarSelection>();
}

void StoredUseCharacterCallback::UseCharacterModel(std::string modelId, Progress progress, Done done,
                                                   Error error) {
    // The routine outlives this call, so the id and handlers are moved into its own parameters.
    StartCoroutine(Load(std::move(modelId), std::move(progress), std::move(done), std::move(error)));
}

Routine StoredUseCharacterCallback::Load(std::string modelId, Progress progress, Done done, Error error) {
    OperationResult<SaveFileGlobalData> global = SaveFile::GetGlobalData();
    if (!global.IsValid()) {
        // The caller would otherwise wait for ever.
        if (error)
            error(EnumName(global.ResultCode()));
        co_return;
    }

    // The id also serves as the metadata key: a choice with id 3 keeps its model id under key 3.
    const AvatarSelectionId selection = vroidAvatarSelection->Id();
    Log::Info("UseCharacter Avatar Load[{}] {}", selection.id, modelId);
    SaveFileGlobalData data = std::move(global).Data();
    // The metadata is one shared object: the choice and its model id are stored together.
    data.avatarSelectionMetadata->SetString(static_cast<int>(selection.id), modelId);
    data.avatarSelection = selection;
    // Stored before the load, so the choice stays in the save even if the load then fails.
    if (const OperationResult<> stored = SaveFile::StoreGlobalData(data); !stored.IsValid())
        Log::Warning("The choice of avatar could not be stored: {}", EnumName(stored.ResultCode()));

    const auto load = playerAvatarSelection->LoadAvatar(selection, data.avatarSelectionMetadata);
    // Progress is not reported after the load ends, so a handler may not see the final value and
    // should rely on done or error.
    while (load->KeepWaiting()) {
        if (progress)
            progress(load->Progress());
        co_await NextFrame{};
    }
    if (load->IsError()) {
        if (error)
            error(load->ErrorMessage());
    } else if (done) {
        done();
    }
}

} // namespace Marovane::Actors
