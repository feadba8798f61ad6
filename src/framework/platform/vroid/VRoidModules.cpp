/*
 * Builds a VRoidService over either the folder provider or the debug provider, and holds the
 * workings of the latter. DebugVRoidModule turns its pictures into name and texture pairs, and the
 * provider draws its listing, portraits and profile image from those pairs. Its sign-in is a timed
 * coroutine, the other answers are ready at once, and loading a model fails.
 */
#include "framework/platform/vroid/VRoidModules.h"

#include "engine/base/Folders.h"
#include "engine/graphics/Texture.h"
#include "framework/platform/vroid/LocalVRoidProvider.h"

namespace Tolvex::Platform {

using namespace Services;

void VRoidServiceModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    // The provider keeps a reference to the monitor, which therefore has to outlive the service
    // built here.
    auto provider =
        std::make_unique<LocalVRoidProvider>(monitor, Folders::PersistentData() / "Avatars",
                                             std::make_shared<LocalizedString>(tabYours), modelsPerPoll);
    builder.Build<VRoidService>(std::make_unique<VRoidService>(monitor, std::move(provider)));
}

void DebugVRoidModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    std::vector<std::pair<std::string, std::shared_ptr<const Texture>>> portraits;
    for (const Model& model : models) {
        // An entry left without a texture has no name to list and is passed over.
        if (!model.texture)
            continue;
        const std::string name = model.texture->Name();
        // Names act as ids, and FetchModelPortrait takes the first match: two pictures called
        // "cat" would both show the first. A repeated name therefore stops the build with an
        // exception.
        if (std::ranges::find(portraits, name, &decltype(portraits)::value_type::first) != portraits.end())
            throw std::invalid_argument("DebugVRoidModule names the picture " + name + " twice");
        portraits.emplace_back(name, model.texture);
    }
    builder.Build<VRoidService>(std::make_unique<VRoidService>(
        monitor, std::make_unique<DebugVRoidProvider>(monitor, std::move(portraits))));
}

AsyncRequestPtr<AuthenticationResult> DebugVRoidProvider::Authenticate() {
    auto result = RequestResult<AuthenticationResult>::Create();
    monitor.StartCoroutine(SignIn(result));
    return AsyncRequest<AuthenticationResult>::Create(result);
}

Routine DebugVRoidProvider::SignIn(RequestResultPtr<AuthenticationResult> result) {
    co_await WaitRealSeconds{2};
    // Set before Finish, so that code resumed by the result already finds IsLoggedOn true.
    isLoggedOn = true;
    result->Finish(AuthenticationResult::AUTHORIZED);
}

std::vector<VRoidModelListingType> DebugVRoidProvider::GetAvailableListingTypes() {
    return {{1, std::make_shared<ConstString>("Default")}};
}

// Every listing type gets all the pictures on one page, and hasMore keeps its default of false.
DataFetchRequest<VRoidModelInfoList> DebugVRoidProvider::ListModels(VRoidModelListingType) {
    VRoidModelInfoList list;
    for (const auto& [name, texture] : portraits)
        list.modelInfo.push_back({name, name});
    return DataFetchRequest<VRoidModelInfoList>(OperationResult<VRoidModelInfoList>(std::move(list)));
}

DataFetchRequest<std::shared_ptr<const Texture>>
DebugVRoidProvider::FetchModelPortrait(VRoidModelInfo modelInfo) {
    using Portrait = std::shared_ptr<const Texture>;
    const auto found =
        std::ranges::find(portraits, modelInfo.thumbnail, &decltype(portraits)::value_type::first);
    // An unknown name, or an empty list of pictures, ends here as InvalidID.
    if (found == portraits.end())
        return DataFetchRequest<Portrait>::CreateFail(ServiceResultCode::InvalidID);
    return DataFetchRequest<Portrait>(OperationResult<Portrait>(found->second));
}

DataFetchRequest<VRoidUserDetails> DebugVRoidProvider::FetchUserImage() {
    // The first authored picture stands in for the profile, or null when there are none.
    return DataFetchRequest<VRoidUserDetails>(OperationResult<VRoidUserDetails>(VRoidUserDetails{
        std::make_shared<ConstString>("User"), portraits.empty() ? nullptr : portraits[0].second}));
}

AsyncRequestPtr<Handle<GameObject>> DebugVRoidProvider::LoadModel(std::string, Progress) {
    return AsyncRequest<Handle<GameObject>>::CreateFailResult("not possible for debug",
                                                              ServiceResultCode::Failure);
}

} // namespace Tolvex::Platform
