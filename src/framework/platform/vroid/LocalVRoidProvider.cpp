/*
 * Serves avatar models from the files of one folder: names are listed page by page, portraits are
 * decoded on request, and a load ends in a game object. A file name is both model id and portrait
 * key, so PathOf checks what callers pass in before it becomes a path. ReadModel does the reading
 * for both FetchModelPortrait, within the call, and Load, within a task. The cursor `listed` and
 * the set `shown` tie ListModels to ReleaseModelPortrait, which rewinds the listing once the last
 * shown name is released.
 */
#include "framework/platform/vroid/LocalVRoidProvider.h"

#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidAvatar.h"
#include "engine/base/Jobs.h"
#include "engine/base/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/models/ImportedObjects.h"

#include <fmt/format.h>

namespace Tolvex::Platform {

using namespace Services;

namespace {

constexpr std::uint32_t yoursListing = 1;

/// Reads and imports a model, or as much as `depth` asks, refusing files too large to read.
ModelImport ReadModel(const Path& path, ServiceResultCode& code, ImportDepth depth = ImportDepth::Whole) {
    ModelImport refused;
    // Stays Failure for an oversized file and for a failed import; only a finished import turns it
    // to Success.
    code = ServiceResultCode::Failure;
    const FileResult<FileStatus> status = Files().Status(path);
    if (!status || status->isFolder) {
        code = ServiceResultCode::FileNotFound;
        refused.error = fmt::format("The model \"{}\" is not there.", path.filename().string());
        return refused;
    }
    // The size is tested before ReadAll, so an oversized file is never brought into memory.
    // Shifting by 20 gives whole MiB, rounded down: 5,767,168 bytes print as 5.
    if (status->size > maxModelFileSize) {
        refused.error = fmt::format("The model was refused: at {} MiB it is larger than the {} MiB allowed.",
                                    status->size >> 20, maxModelFileSize >> 20);
        return refused;
    }
    const FileResult<Bytes> bytes = Files().ReadAll(path);
    // The file can vanish between Status and ReadAll, so a missing file is told apart here once
    // more.
    if (!bytes) {
        code = bytes.IsNotFound() ? ServiceResultCode::FileNotFound : ServiceResultCode::Failure;
        refused.error = fmt::format("The model \"{}\" could not be read: {}.", path.filename().string(),
                                    bytes.Error().message());
        return refused;
    }
    ModelImport imported = ImportModel(*bytes, depth);
    if (imported)
        code = ServiceResultCode::Success;
    return imported;
}

} // namespace

// A page holds at least one model. With 0, ListModels would add nothing and still report hasMore,
// and a caller asking for pages until the end would never get there.
LocalVRoidProvider::LocalVRoidProvider(IServiceMonitor& monitor, Path folder,
                                       std::shared_ptr<const IStringable> listingName, int modelsPerPoll)
    : monitor(monitor),
      folder(std::move(folder)),
      listingName(std::move(listingName)),
      modelsPerPoll(std::max(modelsPerPoll, 1)) {}

// "cat.vrm" becomes a path in the folder, while "../cat.vrm", ".cat.vrm" and "cat.png" give
// nothing. Whether the file exists is left to ReadModel.
std::optional<Path> LocalVRoidProvider::PathOf(const std::string& modelId) const {
    const Path name = Path(modelId);
    // Separators and the colon are also searched for by hand, because a platform that takes them
    // for ordinary characters would leave them inside filename().
    if (modelId.empty() || name != name.filename() || modelId.starts_with('.') ||
        modelId.find_first_of("/\\:") != std::string::npos || name.extension() != ".vrm")
        return std::nullopt;
    return folder / name;
}

AsyncRequestPtr<AuthenticationResult> LocalVRoidProvider::Authenticate() {
    // The flag is only reported through IsLoggedOn; listing, portraits and loading do not depend
    // on it.
    isLoggedOn = true;
    return AsyncRequest<AuthenticationResult>::CreateFinished(AuthenticationResult::AUTHORIZED);
}

OperationResult<> LocalVRoidProvider::Disconnect() {
    isLoggedOn = false;
    return {};
}

std::vector<VRoidModelListingType> LocalVRoidProvider::GetAvailableListingTypes() {
    return {{yoursListing, listingName}};
}

// With 25 files and 10 per page, three calls give 10, 10 and 5 names; the third has hasMore false
// and sets the cursor back, so a fourth begins again. The folder is read anew each time and the
// cursor is an index into that list, so files added or removed in between shift the next page.
DataFetchRequest<VRoidModelInfoList> LocalVRoidProvider::ListModels(VRoidModelListingType listingType) {
    if (listingType.id != yoursListing)
        return DataFetchRequest<VRoidModelInfoList>(
            OperationResult<VRoidModelInfoList>(VRoidModelInfoList{}));
    std::vector<Path> files;
    // A missing folder is an ordinary empty listing; other errors are logged and give an empty
    // page too.
    if (auto found = Files().ListFiles(folder, "*.vrm"))
        files = std::move(*found);
    else if (!found.IsNotFound())
        Log::Warning("The avatars in {} could not be listed: {}", folder.string(), found.Error().message());

    VRoidModelInfoList page;
    // A page that began past the end, as after files were removed, starts the listing again.
    if (listed >= files.size())
        listed = 0;
    for (; listed < files.size() && std::ssize(page.modelInfo) < modelsPerPoll; ++listed) {
        const std::string name = files[listed].filename().string();
        page.modelInfo.push_back({name, name});
        shown.insert(name);
    }
    page.hasMore = listed < files.size();
    if (!page.hasMore)
        listed = 0;
    return DataFetchRequest<VRoidModelInfoList>(OperationResult<VRoidModelInfoList>(std::move(page)));
}

DataFetchRequest<std::shared_ptr<const Texture>>
LocalVRoidProvider::FetchModelPortrait(VRoidModelInfo modelInfo) {
    using Portrait = std::shared_ptr<const Texture>;
    // Keys enter the cache only after PathOf has accepted them, so a hit needs no second check. A
    // file changed on disk keeps its old portrait until ReleaseModelPortrait drops the entry.
    if (const auto known = portraits.find(modelInfo.thumbnail); known != portraits.end())
        return DataFetchRequest<Portrait>(OperationResult<Portrait>(known->second));
    const std::optional<Path> path = PathOf(modelInfo.thumbnail);
    if (!path)
        return DataFetchRequest<Portrait>::CreateFail(ServiceResultCode::InvalidID);
    ServiceResultCode code;
    // Only the portrait is decoded, so that a folder of large models lists quickly.
    const ModelImport imported = ReadModel(*path, code, ImportDepth::Card);
    if (!imported) {
        Log::Warning("{}", imported.error);
        return DataFetchRequest<Portrait>::CreateFail(code);
    }
    const ImportedModel& model = *imported.model;
    // The sign is tested first, so a negative index never reaches `images`. Failures are not
    // cached: the next request reads the file again.
    if (model.thumbnail < 0 || model.images[model.thumbnail].IsEmpty())
        return DataFetchRequest<Portrait>::CreateFail(ServiceResultCode::FileNotFound);
    Portrait portrait = std::make_shared<Texture>(model.images[model.thumbnail], TextureFormat::SrgbRgba8);
    portraits[modelInfo.thumbnail] = portrait;
    return DataFetchRequest<Portrait>(OperationResult<Portrait>(std::move(portrait)));
}

OperationResult<> LocalVRoidProvider::ReleaseModelPortrait(VRoidModelInfo modelInfo) {
    portraits.erase(modelInfo.thumbnail);

    // A menu releases what it listed when it is left; the next one to open asks for the first page.
    if (shown.erase(modelInfo.id) && shown.empty())
        listed = 0;
    return {};
}

DataFetchRequest<VRoidUserDetails> LocalVRoidProvider::FetchUserImage() {
    // The request succeeds without a picture, so callers have to check profileImage for null.
    return DataFetchRequest<VRoidUserDetails>(
        OperationResult<VRoidUserDetails>(VRoidUserDetails{std::make_shared<ConstString>(), nullptr}));
}

AsyncRequestPtr<Handle<GameObject>> LocalVRoidProvider::LoadModel(std::string modelId, Progress progress) {
    using Request = AsyncRequest<Handle<GameObject>>;
    const std::optional<Path> path = PathOf(modelId);
    if (!path)
        return Request::CreateFailResult(fmt::format("\"{}\" names no model of the avatars folder", modelId),
                                         ServiceResultCode::InvalidID);
    auto result = RequestResult<Handle<GameObject>>::Create();
    monitor.StartCoroutine(Load(result, *path, std::move(progress)));
    return Request::Create(std::move(result));
}

// Static and with its arguments by value, as the coroutine runs on after LoadModel has returned.
// Progress goes to 0.8 after the import and to 1 once the objects stand; a failed load reports
// none.
Routine LocalVRoidProvider::Load(RequestResultPtr<Handle<GameObject>> result, Path path, Progress progress) {
    struct Reading {
        ModelImport imported;
        ServiceResultCode code = ServiceResultCode::Failure;
    };
    // Reading and importing keep off the frame; only the objects are made on the main thread.
    Task<Reading> reading([path](const auto&) {
        Reading read;
        read.imported = ReadModel(path, read.code);
        return read;
    });
    while (!reading.IsDone())
        co_await NextFrame{};
    const Reading& read = reading.Result();
    if (!read.imported) {
        result->Fail(read.imported.error, read.code);
        co_return;
    }
    if (progress)
        progress(0.8f);

    const ImportedModel& model = *read.imported.model;
    for (const std::string& correction : model.corrections)
        Log::Warning("The model \"{}\" was mended: {}.", path.filename().string(), correction);
    // A model without a title is named after its file: "cat.vrm" gives "cat".
    GameObject& root = GameObject::Create(model.title.empty() ? path.stem().string() : model.title);
    const ImportedObjects objects = AddImportedModel(root, model, "Model");
    auto& animator = root.AddComponent<Animator>();
    // The avatar is made from the objects that AddImportedModel returns, so this cannot move above
    // it.
    animator.SetAvatar(MakeHumanoidAvatar(model, objects));
    if (progress)
        progress(1);
    result->Finish(Handle<GameObject>(&root));
}

} // namespace Tolvex::Platform
