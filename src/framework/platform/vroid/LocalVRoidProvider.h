#pragma once

#include "engine/base/FileSystem.h"
#include "framework/platform/vroid/VRoid.h"
#include "framework/services/IServiceMonitor.h"

#include <map>
#include <set>

namespace Tolvex::Platform {

/// The player's own models are the VRM files in a folder of theirs. Signing in succeeds at once, there is one
/// listing, of those files by name, and nothing is fetched from elsewhere.
class LocalVRoidProvider final : public IVRoidProvider {
public:
    /// `listingName` labels the one listing; `modelsPerPoll` models make a page.
    LocalVRoidProvider(Services::IServiceMonitor& monitor, Path folder,
                       std::shared_ptr<const IStringable> listingName, int modelsPerPoll);

    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }

    bool IsLoggedOn() const override { return isLoggedOn; }
    Services::OperationResult<> Initialize() override { return {}; }
    Services::AsyncRequestPtr<Handle<GameObject>> LoadModel(std::string modelId, Progress progress) override;
    Services::AsyncRequestPtr<AuthenticationResult> Authenticate() override;
    std::vector<VRoidModelListingType> GetAvailableListingTypes() override;
    Services::DataFetchRequest<std::shared_ptr<const Texture>>
    FetchModelPortrait(VRoidModelInfo modelInfo) override;
    Services::OperationResult<> ReleaseModelPortrait(VRoidModelInfo modelInfo) override;
    Services::DataFetchRequest<VRoidModelInfoList> ListModels(VRoidModelListingType listingType) override;
    Services::OperationResult<> SendAuthCode(std::string) override { return {}; }
    Services::DataFetchRequest<VRoidUserDetails> FetchUserImage() override;
    Services::OperationResult<> Disconnect() override;

    /// The path of a model id, or nothing for one that is not the plain name of a VRM file in the folder.
    std::optional<Path> PathOf(const std::string& modelId) const;

private:
    static Routine Load(Services::RequestResultPtr<Handle<GameObject>> result, Path path, Progress progress);

    Services::IServiceMonitor& monitor;
    Path folder;
    std::shared_ptr<const IStringable> listingName;
    int modelsPerPoll;
    bool isLoggedOn = false;
    std::size_t listed = 0;      ///< How many models the listing has handed out so far.
    std::set<std::string> shown; ///< Listed, and not yet released: once none is, the listing starts again.
    std::map<std::string, std::shared_ptr<const Texture>> portraits;
};

} // namespace Tolvex::Platform
