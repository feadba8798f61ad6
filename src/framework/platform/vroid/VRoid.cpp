/*
 * Passes the game's calls to a provider once a pipe of conditions has let them through. Quick
 * calls return the refusal in their own result type, while initialising, signing in and loading
 * run as coroutines that complete an operation. Initialize must have succeeded before the calls
 * that go through Ready; LoadModel, GetAvailableListingTypes and Disconnect ask only for the
 * provider. The accessor methods at the end answer Disabled when there is no service.
 */
#include "framework/platform/vroid/VRoid.h"

#include "engine/scene/Template.h"

namespace Tolvex::Platform {

using namespace Services;

// An empty handle makes this do nothing; Hide and Destroy keep the same rule.
void VRoidUIInstance::Show() {
    if (gameObject)
        gameObject->SetActive(true);
}

void VRoidUIInstance::Hide() {
    if (gameObject)
        gameObject->SetActive(false);
}

void VRoidUIInstance::Destroy() {
    if (gameObject)
        gameObject->Destroy();
}

VRoidService::VRoidService(IServiceMonitor& monitor, std::unique_ptr<IVRoidProvider> sdk,
                           Ref<Template> uiPrefab)
    : ServiceBase(monitor, "VRoidService"), sdk(std::move(sdk)), uiPrefab(std::move(uiPrefab)) {}

// Refused once it has succeeded. After a failure the flag is still false, so it can be tried
// again.
AsyncOperationPtr<> VRoidService::Initialize() {
    return StartConditional()
        .Require(!isInitialized)
        .RequireProviders(sdk)
        .StartOperation(&VRoidService::RunInitialize);
}

Routine VRoidService::RunInitialize(ServiceOperationPtr<> operation) {
    const OperationResult<> result = sdk->Initialize();
    if (!result.IsValid()) {
        operation->Fail(result.ResultCode());
        co_return;
    }
    // Set before Finish, so that whoever hears of the end already gets through Ready.
    isInitialized = true;
    operation->Finish();
}

OperationResult<bool> VRoidService::IsLoggedOn() {
    OperationResult<bool> refusal;
    // True means the pipe refused and has written its reason into `refusal`; the provider is then
    // not asked. The other quick calls follow this pattern.
    if (Ready().ReturnWithOperationResult(refusal))
        return refusal;
    return OperationResult<bool>(sdk->IsLoggedOn());
}

AsyncOperationPtr<AuthenticationResult> VRoidService::Authenticate() {
    return Ready().StartOperation(&VRoidService::RunAuthenticate);
}

Routine VRoidService::RunAuthenticate(ServiceOperationPtr<AuthenticationResult> operation) {
    const auto request = sdk->Authenticate();
    co_await request;
    // Data is read only after the check has passed. A request that succeeds can still carry
    // NOT_AUTHORIZED, so callers must look at the value as well.
    if (RequestResultCheck(*request, *operation))
        operation->Finish(request->Result()->Data());
}

ServiceResultCode VRoidService::SendAuthCode(std::string authCode) {
    if (const Pipe pipe = Ready(); pipe.Code() != ServiceResultCode::Success)
        return pipe.Code();
    return sdk->SendAuthCode(std::move(authCode)).ResultCode();
}

// Leaves out the isInitialized condition of Ready, so a known id can be loaded before Initialize.
AsyncOperationPtr<Handle<GameObject>> VRoidService::LoadModel(std::string modelId) {
    return StartConditional().RequireProviders(sdk).StartOperation(&VRoidService::RunLoadModel,
                                                                   std::move(modelId));
}

Routine VRoidService::RunLoadModel(ServiceOperationPtr<Handle<GameObject>> operation, std::string modelId) {
    LogInfo("VRoid LoadModel id: '" + modelId + "'");
    // The callback holds its own copy of the operation pointer, because the provider may call it
    // frames later.
    const auto request =
        sdk->LoadModel(modelId, [operation](float progress) { operation->UpdateProgress(progress); });
    co_await request;
    if (!RequestResultCheck(*request, *operation))
        co_return;
    // Nobody takes a model whose load was given up: it goes at once rather than standing in the scene.
    Handle<GameObject> model = request->Result()->Data();
    if (operation->IsAborted() && model)
        model->Destroy();
    // Reached after an abort as well, then with the handle of the model just destroyed.
    operation->Finish(std::move(model));
}

// Depends on the prefab alone: neither the provider nor Initialize is asked. Without a prefab the
// answer is FileNotFound.
OperationResult<std::shared_ptr<IVRoidUIInstance>> VRoidService::CreateUIInstance() {
    if (!uiPrefab)
        return OperationResult<std::shared_ptr<IVRoidUIInstance>>::Fail(ServiceResultCode::FileNotFound);
    auto instance = std::make_shared<VRoidUIInstance>(uiPrefab->Instantiate());
    // The screen starts hidden and appears only when the caller calls Show.
    instance->Hide();
    return OperationResult<std::shared_ptr<IVRoidUIInstance>>(std::move(instance));
}

OperationResult<std::vector<VRoidModelListingType>> VRoidService::GetAvailableListingTypes() {
    OperationResult<std::vector<VRoidModelListingType>> refusal;
    if (StartConditional().RequireProviders(sdk).ReturnWithOperationResult(refusal))
        return refusal;
    return OperationResult<std::vector<VRoidModelListingType>>(sdk->GetAvailableListingTypes());
}

DataFetchRequest<VRoidModelInfoList> VRoidService::ListModels(VRoidModelListingType listingType) {
    DataFetchRequest<VRoidModelInfoList> refusal;
    if (Ready().ReturnWithDataFetchResult(refusal))
        return refusal;
    // The provider's own request is returned, so its pages and failure codes reach the caller
    // unchanged.
    return sdk->ListModels(std::move(listingType));
}

DataFetchRequest<std::shared_ptr<const Texture>> VRoidService::FetchModelPortrait(VRoidModelInfo modelInfo) {
    DataFetchRequest<std::shared_ptr<const Texture>> refusal;
    if (Ready().ReturnWithDataFetchResult(refusal))
        return refusal;
    return sdk->FetchModelPortrait(std::move(modelInfo));
}

ServiceResultCode VRoidService::ReleaseModelPortrait(VRoidModelInfo modelInfo) {
    if (const Pipe pipe = Ready(); pipe.Code() != ServiceResultCode::Success)
        return pipe.Code();
    return sdk->ReleaseModelPortrait(std::move(modelInfo)).ResultCode();
}

DataFetchRequest<VRoidUserDetails> VRoidService::FetchUserProfileImage() {
    DataFetchRequest<VRoidUserDetails> refusal;
    if (Ready().ReturnWithDataFetchResult(refusal))
        return refusal;
    return sdk->FetchUserImage();
}

// Works before Initialize too, and leaves isInitialized set, so the service can sign in again
// without a new Initialize.
ServiceResultCode VRoidService::Disconnect() {
    if (const Pipe pipe = StartConditional().RequireProviders(sdk); pipe.Code() != ServiceResultCode::Success)
        return pipe.Code();
    return sdk->Disconnect().ResultCode();
}

// A bare code is returned here, so the missing service is turned into Disabled by hand.
ServiceResultCode VRoid::SendAuthCode(std::string authCode) {
    return IsAvailable() ? Service()->SendAuthCode(std::move(authCode)) : ServiceResultCode::Disabled;
}

ServiceResultCode VRoid::ReleaseModelPortrait(VRoidModelInfo modelInfo) {
    return IsAvailable() ? Service()->ReleaseModelPortrait(std::move(modelInfo))
                         : ServiceResultCode::Disabled;
}

ServiceResultCode VRoid::Disconnect() {
    return IsAvailable() ? Service()->Disconnect() : ServiceResultCode::Disabled;
}

} // namespace Tolvex::Platform
