/*
 * Runs loads, saves and previews of slots as coroutines, and leaves reading, copying and
 * committing the files to workers. Saves queue behind one another through `latestSave`, while
 * loads and previews wait until no save is under way before they start to read. A preview is
 * answered at once from `cachedSlotData` and then refreshed from the file. ForgetPreview ties the
 * two sides together: a save or a deletion drops the cached preview and raises `slotChanges`,
 * which keeps an overtaken refresh from caching what it read.
 */
#include "game/saving/files/SaveFileService.h"

#include "game/saving/Marshaller.h"
#include "game/saving/WorkerRequest.h"

#include <optional>
#include <system_error>

namespace Marovane::Saving {

using enum ServiceResultCode;

namespace {

/// The provider refuses every request while the folder of the slots is not there to be used, and answers
/// Blocked where something stands in its way.
bool IsFolderUnusable(ServiceResultCode code) {
    return code == AccessDenied || code == Blocked;
}

/// Runs a step of writing a slot on a worker. Where the file system refuses it, the refusal is the answer, for
/// the player to be told why; anything else that it throws fails the request.
template<typename Step>
AsyncRequestPtr<std::optional<std::system_error>> RunWritingStep(Step step) {
    // The outcome has two layers. The request fails for an exception of another kind, and
    // otherwise succeeds with either a refusal or none, so a caller must look at both before it
    // takes the step as done.
    return RunOnWorker([step = std::move(step)]() -> std::optional<std::system_error> {
        try {
            step();
            return std::nullopt;
        } catch (const std::system_error& refusal) {
            return refusal;
        }
    });
}

} // namespace

SaveFileService::SaveFileService(IServiceMonitor& monitor, std::shared_ptr<ISaveFileProvider> fileProvider,
                                 Ref<SlotParserConfig> slotDataParserRef)
    : ServiceBase(monitor, "SaveFileService"),
      fileProvider(std::move(fileProvider)),
      slotDataParserRef(std::move(slotDataParserRef)) {}

AsyncOperationPtr<> SaveFileService::Initialize() {
    return StartOperation(&SaveFileService::RunInitialize);
}

Routine SaveFileService::RunInitialize(ServiceOperationPtr<> operation) {
    // Only previews use the parser. Without it `slotDataParser` stays null, which LoadSlotData
    // checks before anything else.
    if (!slotDataParserRef) {
        LogError("There is no slot parser, so the slots will have no previews");
        operation->Fail(Failure);
        co_return;
    }

    slotDataParser = slotDataParserRef->Create();
    operation->Finish();
}

AsyncOperationPtr<SaveBytesPtr> SaveFileService::Load(SaveFileHandle file) {
    LogInfo("Load");
    return StartConditional().RequireProviders(fileProvider).StartOperation(&SaveFileService::RunLoad, file);
}

Routine SaveFileService::RunLoad(ServiceOperationPtr<SaveBytesPtr> operation, SaveFileHandle file) {
    LogInfo(fmt::format("Load '{}'", file.path));
    // Looks again in each frame, so a save that starts during the wait is waited for as well.
    while (IsSaving())
        co_await NextFrame{};

    const auto reading = StartReading(file);
    co_await reading;

    // This is only for a worker that threw. A refusal by the provider arrives as a successful
    // request whose SlotRead is not valid.
    if (!reading->IsSuccess()) {
        LogError(fmt::format("Task to load save file '{}' faulted: {}", file.path, reading->ResultMessage()));
        operation->Fail(Failure);
        co_return;
    }

    const SlotRead& read = reading->Result()->Data();
    if (read.IsValid()) {
        operation->Finish(read.Data());
        co_return;
    }

    // The provider refuses a handle out of its range with a plain failure, so HasSlot is asked as
    // well: such a slot counts as having no file, while a file that is there but cannot be read
    // ends as IOFailure.
    const bool hasNoFile = read.ResultCode() == FileNotFound || !fileProvider->HasSlot(file);
    const std::string message = fmt::format("Failed to open save file '{}'", file.path);

    // Every player's first Continue finds no file.
    if (hasNoFile)
        LogInfo(message);
    else
        LogError(message);
    operation->Fail(hasNoFile ? FileNotFound : IOFailure);
}

AsyncRequestPtr<SaveFileService::SlotRead> SaveFileService::StartReading(SaveFileHandle file) const {
    // The worker gets its own share of the provider and nothing of this service, so the reading
    // does not depend on the service staying alive.
    return RunOnWorker([provider = fileProvider, file] { return provider->Read(file); });
}

AsyncOperationPtr<> SaveFileService::Save(SaveFileHandle file, SaveBytesPtr save) {
    LogInfo("Save");
    // A null `save` has to be refused here, since RunSave dereferences it. An empty one is allowed
    // and is written as it is.
    const AsyncOperationPtr<> operation = StartConditional()
                                              .RequireProviders(fileProvider)
                                              .Require(save != nullptr)
                                              .StartOperation(&SaveFileService::RunSave, file, save);

    // One that was refused must not let the next overtake those still under way.
    if (operation->KeepWaiting())
        latestSave = operation;
    return operation;
}

// Saves form a chain in the order of the calls: while A runs, B waits for A, and C waits for B.
// The predecessor is copied at the start, because `latestSave` soon names this very operation, and
// waiting for that would never end.
Routine SaveFileService::RunSave(ServiceOperationPtr<> operation, SaveFileHandle file, SaveBytesPtr save) {
    // This first step runs before Save makes the operation the latest.
    if (const AsyncOperationPtr<> earlier = latestSave; IsSaving())
        co_await earlier;

    // A checksum would turn the empty slot of a new game into a corrupt one.
    if (!save->empty()) {
        const auto checksum = Marshaller::WriteChecksum(save);
        co_await checksum;

        // A save whose checksum failed ends here, before its slot or its preview has been touched.
        if (!RequestResultCheck(checksum->Result(), *operation)) {
            LogError("Error writing checksum");
            co_return;
        }
    }

    // Comes before the first write, so a refresh that read the old bytes finds `slotChanges`
    // raised and does not cache them.
    ForgetPreview(file);
    co_await WriteSlot(operation, file, save);
}

// Opens the stream, then copies and commits in two worker steps, each awaited before the next. By
// the time a step ends its worker has released the stream, so on an early return `opened` is the
// last to hold it, and letting go of it abandons the attempt with the old slot still in place.
Routine SaveFileService::WriteSlot(ServiceOperationPtr<> operation, SaveFileHandle file, SaveBytesPtr save) {
    const auto opened = OpenSlot(file);
    if (!RequestResultCheck(opened, *operation)) {
        LogError(fmt::format("Error writing, {}", opened.ResultCode()));
        co_return;
    }

    LogInfo("Copy Data");
    const auto copy = RunWritingStep([stream = opened.Data(), save] { stream->Write(*save); });
    co_await copy;

    LogInfo("Copy Data Complete");
    if (!copy->IsSuccess()) {
        LogError(fmt::format("Task to load save file '{}' faulted: {}", file.path, copy->ResultMessage()));
        operation->Fail(Failure);
        co_return;
    }
    // The copy ran but the file system refused it, as on a full disk, so the operation fails with
    // a code made from that error and not with the plain Failure above.
    if (const auto& refusal = copy->Result()->Data()) {
        LogError(fmt::format("Task to load save file '{}' faulted: {}", file.path, refusal->what()));
        operation->Fail(WhyNotWritten(refusal->code()));
        co_return;
    }

    const auto commit = RunWritingStep([stream = opened.Data()] { stream->Commit(); });
    co_await commit;

    // The answer is read only if the request succeeded. The conditional makes a new optional,
    // which the reference keeps alive to the end of the routine. A commit that failed without a
    // refusal counts as IOFailure.
    const auto& refusal = commit->IsSuccess() ? commit->Result()->Data() : std::nullopt;
    if (!commit->IsSuccess() || refusal) {
        const ServiceResultCode why = refusal ? WhyNotWritten(refusal->code()) : IOFailure;
        LogError(refusal ? refusal->what() : commit->ResultMessage(), why);
        operation->Fail(why);
        co_return;
    }

    LogInfo(fmt::format("Saved {} bytes", save->size()));
    operation->Finish();
}

OperationResult<std::shared_ptr<IAtomicStream>> SaveFileService::OpenSlot(SaveFileHandle file) {
    auto stream = fileProvider->BeginWrite(file);
    // The code of the stream's own BeginWrite replaces that of the provider, so the caller has a
    // single result to check for both steps.
    if (stream.IsValid())
        stream.SetResultCode(stream.Data()->BeginWrite().ResultCode());
    return stream;
}

OperationResult<> SaveFileService::DeleteSave(SaveFileHandle file) {
    LogInfo("DeleteSave");
    if (OperationResult<> refusal; !DoBasicChecks(fileProvider.get(), refusal))
        return refusal;

    // Dropped before the deletion, and even if that then fails: the cost is one more reading,
    // whereas a preview kept too long would show a career that is gone.
    ForgetPreview(file);
    return fileProvider->Delete(file);
}

OperationResult<std::vector<SaveFileHandle>> SaveFileService::ListSlots() {
    LogInfo("ListSlots");
    if (OperationResult<std::vector<SaveFileHandle>> refusal; !DoBasicChecks(fileProvider.get(), refusal))
        return refusal;

    return fileProvider->ListSlots();
}

OperationResult<SaveFileMetaData> SaveFileService::GetFileMetaData(SaveFileHandle file) {
    LogInfo("GetFileMetaData");
    if (OperationResult<SaveFileMetaData> refusal; !DoBasicChecks(fileProvider.get(), refusal))
        return refusal;

    return fileProvider->GetFileMetaData(file);
}

DataFetchRequest<SlotData> SaveFileService::LoadSlotData(SaveFileHandle slot) {
    LogInfo("LoadSlotData");
    DataFetchRequest<SlotData> refusal;
    if (!DoBasicChecks(slotDataParser.get(), refusal))
        return refusal;

    // An unusable folder gives a finished answer with the state Unreachable, the same that
    // RefreshSlotData gives when the folder fails later. Any other refusal goes back as it is.
    if (!DoBasicChecks(fileProvider.get(), refusal)) {
        if (!IsFolderUnusable(refusal.RelevantCode()))
            return refusal;
        return DataFetchRequest<SlotData>(SlotData{.slotState = SlotState::Unreachable});
    }

    SlotData preview;
    if (const auto cached = cachedSlotData.find(slot); cached != cachedSlotData.end()) {
        LogInfo("Has Cache");
        preview = cached->second;
    }

    // The caller gets both what is known now, which is a default SlotData when nothing is cached,
    // and a request that RefreshSlotData finishes later. The routine takes its own copy of the
    // preview, because it goes on after this call has returned.
    const auto result = RequestResult<SlotData>::Create();
    StartCoroutine(RefreshSlotData(result, slot, preview));
    return {preview, AsyncRequest<SlotData>::Create(result)};
}

Routine SaveFileService::RefreshSlotData(RequestResultPtr<SlotData> result, SaveFileHandle slot,
                                         SlotData preview) {
    LogInfo("Load Slot Data");
    while (IsSaving())
        co_await NextFrame{};

    // Taken after the wait and before the slot is looked at. If it is 4 here and a save or
    // deletion makes it 5 during the reading, the caller still gets the finished preview, but the
    // cache does not.
    const int changesAtStart = slotChanges;
    const OperationResult<SaveFileMetaData> metaData = GetFileMetaData(slot);
    // GetFileMetaData makes the basic checks again, so a folder that has become unusable since
    // LoadSlotData is noticed here, whether the checks or the provider refuse.
    if (IsFolderUnusable(metaData.ResultCode())) {
        FinishUnread(*result, slot, SlotState::Unreachable);
        co_return;
    }
    if (metaData.ResultCode() == IOFailure) {
        FinishUnread(*result, slot, SlotState::Unreadable);
        co_return;
    }
    // What remains are plain failures, such as a handle out of range. These fail the request,
    // unlike the states above, which finish it.
    if (!metaData.IsValid()) {
        FailPreview(*result, "No metadata for slot. Slot likely doesn't exist", Failure);
        co_return;
    }

    const auto reading = StartReading(slot);
    co_await reading;

    if (!reading->IsSuccess())
        LogError(fmt::format("Task to read save file '{}' faulted: {}", slot.path, reading->ResultMessage()));

    // The slot is there, so whatever kept its file from being read, at its opening or part way, the file may
    // still hold a career. The provider has said why.
    const SlotRead read = reading->IsSuccess() ? reading->Result()->Data() : SlotRead::Fail(IOFailure);
    if (!read.IsValid() && read.ResultCode() != FileNotFound) {
        FinishUnread(*result, slot, SlotState::Unreadable);
        co_return;
    }

    // The file may have gone between the look and the reading, or may hold no bytes: both make an
    // empty slot. The whole preview is replaced, so no title, money or picture from the cache
    // stays in it.
    if (!metaData.Data().hasContents || !read.IsValid() || read.Data()->empty()) {
        preview = {.slotState = SlotState::Empty};
        LogInfo("Finished Read No Contents");
    } else {
        LogInfo(fmt::format("SaveFile[{}] Meta read complete!", slot.path));
        const auto integrity = Marshaller::VerifyIntegrity(read.Data());
        co_await integrity;

        FillPreview(preview, slot, *read.Data(), integrity->Result().ValueOrDefault());
    }

    if (slotChanges == changesAtStart)
        cachedSlotData[slot] = preview;
    result->Finish(preview);
}

void SaveFileService::FinishUnread(RequestResult<SlotData>& result, SaveFileHandle slot, SlotState state) {
    // Final for this reading, which says nothing of the career in the slot, so nothing remembers it, nor what
    // an earlier reading found.
    cachedSlotData.erase(slot);
    result.Finish({.slotState = state});
}

void SaveFileService::FailPreview(IFailable& result, std::string message, ServiceResultCode code) const {
    LogError(message, code);
    result.Fail(std::move(message), code);
}

void SaveFileService::FillPreview(SlotData& preview, SaveFileHandle slot, const SaveBytes& save,
                                  bool isIntact) const {
    // Set first, so that both early returns below leave the slot marked as corrupt. They change
    // nothing else, so the details of a cached preview can remain beside that state.
    preview.slotState = SlotState::Corrupt;
    if (!isIntact) {
        LogError("Slot corrupt");
        return;
    }

    LogInfo("Slot is OK!");
    const OperationResult<SlotData> parsed = slotDataParser->Parse(save);
    if (!parsed.IsValid()) {
        LogError("Unable to parse file");
        return;
    }

    preview.slotState = SlotState::Valid;
    preview.milestone = parsed.Data().milestone;
    preview.money = parsed.Data().money;
    // A save without a picture keeps the one that the preview came with, if it had any.
    if (parsed.Data().snapshot)
        preview.snapshot = parsed.Data().snapshot;
    LogInfo(fmt::format("Finished Read SlotData {}", slot.path));
}

// Erasing alone would not be enough: a refresh already under way would put its older reading back,
// and the raised count is what stops it.
void SaveFileService::ForgetPreview(SaveFileHandle slot) {
    cachedSlotData.erase(slot);
    ++slotChanges;
}

OperationResult<> SaveFileService::ClearLoadedSlotCache() {
    LogInfo("ClearLoadedSlotCache");
    // `slotChanges` stays as it is, because the slots themselves have not changed: a refresh under
    // way may still cache its reading.
    cachedSlotData.clear();
    return {};
}

OperationResult<SaveFileGlobalData> SaveFileService::GetGlobalData(bool forceReload) {
    if (OperationResult<SaveFileGlobalData> refusal; !DoBasicChecks(fileProvider.get(), refusal))
        return refusal;

    // This service keeps no copy of the record, so `forceReload` goes on to the provider, which
    // decides what to read again.
    return fileProvider->GetGlobalData(forceReload);
}

// Runs at once on the caller's thread and does not wait for saves under way. It leaves the cached
// previews alone, since the record belongs to no slot.
OperationResult<> SaveFileService::StoreGlobalData(const SaveFileGlobalData& globalData) {
    if (OperationResult<> refusal; !DoBasicChecks(fileProvider.get(), refusal))
        return refusal;

    return fileProvider->StoreGlobalData(globalData);
}

} // namespace Marovane::Saving
