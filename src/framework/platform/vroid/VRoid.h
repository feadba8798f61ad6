/*
 * Carries requests for avatar models from a static accessor, through a service that checks its
 * state, to a provider that does the work. The usual course is Initialize, Authenticate,
 * ListModels until hasMore is false, FetchModelPortrait for the listed models, and LoadModel with
 * a chosen id. Portraits are given back through ReleaseModelPortrait when a menu is done with
 * them. The service owns its provider and itself remembers only whether initialising succeeded;
 * whether the player is logged on is the provider's to know.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/core/text/Stringable.h"
#include "framework/services/IProvider.h"
#include "framework/services/ServiceBase.h"
#include "framework/services/StaticServiceAccessor.h"
#include "framework/services/results/AsyncRequest.h"

#include <functional>

namespace Engine {
class Texture;
class Template;
} // namespace Engine

namespace Tolvex::Platform {

// Travels as the data of a successful request, so a refused sign-in differs from a request that
// failed.
enum class AuthenticationResult : std::int32_t { AUTHORIZED, NOT_AUTHORIZED, AUTHORIZATION_CODE_REQUESTED };

/// One model of the player's own, as a listing names it.
struct VRoidModelInfo {
    // What LoadModel takes. Its form is the provider's choice: LocalVRoidProvider uses the file
    // name, such as "cat.vrm".
    std::string id;
    std::string thumbnail; ///< The key of its portrait.

    bool operator==(const VRoidModelInfo&) const = default;
};

/// One page of a listing.
struct VRoidModelInfoList {
    std::vector<VRoidModelInfo> modelInfo;
    // False on the last page. What a further call gives depends on the provider:
    // LocalVRoidProvider starts again from the first page.
    bool hasMore = false;
};

struct VRoidModelListingType {
    // Set by the provider and handed back to ListModels to choose the listing; the label plays no
    // part in the choice.
    std::uint32_t id = 0;
    std::shared_ptr<const IStringable> name; ///< The tab's label.
};

struct VRoidUserDetails {
    std::shared_ptr<const IStringable> name;
    // Null when the provider has no picture to give.
    std::shared_ptr<const Texture> profileImage;
};

/// A sign-in screen that the provider brings.
class IVRoidUIInstance {
public:
    virtual ~IVRoidUIInstance() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

// Holds its object by handle and has no destructor of its own to remove it, so whoever is done
// with the screen has to call Destroy.
class VRoidUIInstance final : public IVRoidUIInstance {
public:
    explicit VRoidUIInstance(GameObject& object) : gameObject(&object) {}
    void Show() override;
    void Hide() override;
    void Destroy() override;

private:
    Handle<GameObject> gameObject;
};

/// Where the player's own models come from, and where they are loaded.
class IVRoidProvider : public Services::IProvider {
public:
    using Progress = std::function<void(float)>;

    virtual bool IsLoggedOn() const = 0;
    // Answers within the call, unlike Authenticate and LoadModel, so an implementation that takes
    // long would hold up the caller.
    virtual Services::OperationResult<> Initialize() = 0;

    /// Ends with an object that holds the model, with an animator and its humanoid avatar at the top.
    virtual Services::AsyncRequestPtr<Handle<GameObject>> LoadModel(std::string modelId,
                                                                    Progress progress) = 0;
    virtual Services::AsyncRequestPtr<AuthenticationResult> Authenticate() = 0;
    virtual std::vector<VRoidModelListingType> GetAvailableListingTypes() = 0;
    virtual Services::DataFetchRequest<std::shared_ptr<const Texture>>
    FetchModelPortrait(VRoidModelInfo modelInfo) = 0;
    // Tells the provider that a listed model's portrait is no longer needed. LocalVRoidProvider
    // also counts these calls to know when its listing may start again, so a menu should release
    // every model it was shown, even one whose portrait failed.
    virtual Services::OperationResult<> ReleaseModelPortrait(VRoidModelInfo modelInfo) = 0;

    /// Each call answers the listing's next page.
    virtual Services::DataFetchRequest<VRoidModelInfoList> ListModels(VRoidModelListingType listingType) = 0;
    virtual Services::OperationResult<> SendAuthCode(std::string authCode) = 0;
    virtual Services::DataFetchRequest<VRoidUserDetails> FetchUserImage() = 0;
    virtual Services::OperationResult<> Disconnect() = 0;
};

/// The player's account of their own avatar models.
class VRoidService final : public Services::ServiceBase {
public:
    // The prefab is optional: without it only CreateUIInstance fails.
    VRoidService(Services::IServiceMonitor& monitor, std::unique_ptr<IVRoidProvider> sdk,
                 Ref<Template> uiPrefab = nullptr);

    bool IsInitialized() const { return isInitialized; }

    Services::AsyncOperationPtr<> Initialize();
    Services::OperationResult<bool> IsLoggedOn();
    Services::AsyncOperationPtr<AuthenticationResult> Authenticate();
    Services::ServiceResultCode SendAuthCode(std::string authCode);
    Services::AsyncOperationPtr<Handle<GameObject>> LoadModel(std::string modelId);
    Services::OperationResult<std::shared_ptr<IVRoidUIInstance>> CreateUIInstance();
    Services::OperationResult<std::vector<VRoidModelListingType>> GetAvailableListingTypes();
    Services::DataFetchRequest<VRoidModelInfoList> ListModels(VRoidModelListingType listingType);
    Services::DataFetchRequest<std::shared_ptr<const Texture>> FetchModelPortrait(VRoidModelInfo modelInfo);
    Services::ServiceResultCode ReleaseModelPortrait(VRoidModelInfo modelInfo);
    Services::DataFetchRequest<VRoidUserDetails> FetchUserProfileImage();
    Services::ServiceResultCode Disconnect();

private:
    // The full gate: a usable provider and a successful Initialize. The pipe is built anew for
    // each call, so it judges the state of that moment. Calls that must work before Initialize
    // build their own pipe without the last condition.
    Pipe Ready() { return StartConditional().RequireProviders(sdk).Require(isInitialized); }

    Routine RunInitialize(Services::ServiceOperationPtr<> operation);
    Routine RunAuthenticate(Services::ServiceOperationPtr<AuthenticationResult> operation);
    // The id is taken by value, since the coroutine still needs it after LoadModel has returned to
    // the caller.
    Routine RunLoadModel(Services::ServiceOperationPtr<Handle<GameObject>> operation, std::string modelId);

    // Service and provider live and end together; nothing else owns the provider.
    std::unique_ptr<IVRoidProvider> sdk;
    Ref<Template> uiPrefab;
    bool isInitialized = false;
};

/// The game's way to the player's own avatar models. Without the service every call answers Disabled.
struct VRoid : Services::StaticServiceAccessor<VRoidService> {
    // IsAvailable comes first, so Service() is not touched when there is none; the answer is then
    // plain false.
    static bool IsInitialized() { return IsAvailable() && Service()->IsInitialized(); }
    // Forward takes the service's method and its arguments, so each wrapper keeps the signature of
    // the method it names. A new service method needs its own wrapper here to be reachable this
    // way.
    static Services::AsyncOperationPtr<> Initialize() { return Forward(&VRoidService::Initialize); }
    static Services::OperationResult<bool> IsLoggedOn() { return Forward(&VRoidService::IsLoggedOn); }
    static Services::AsyncOperationPtr<AuthenticationResult> Authenticate() {
        return Forward(&VRoidService::Authenticate);
    }
    static Services::ServiceResultCode SendAuthCode(std::string authCode);
    static Services::AsyncOperationPtr<Handle<GameObject>> LoadModel(std::string modelId) {
        return Forward(&VRoidService::LoadModel, std::move(modelId));
    }
    static Services::OperationResult<std::shared_ptr<IVRoidUIInstance>> CreateUIInstance() {
        return Forward(&VRoidService::CreateUIInstance);
    }
    static Services::OperationResult<std::vector<VRoidModelListingType>> GetAvailableListingTypes() {
        return Forward(&VRoidService::GetAvailableListingTypes);
    }
    static Services::DataFetchRequest<VRoidModelInfoList> ListModels(VRoidModelListingType listingType) {
        return Forward(&VRoidService::ListModels, std::move(listingType));
    }
    static Services::DataFetchRequest<std::shared_ptr<const Texture>>
    FetchModelPortrait(VRoidModelInfo modelInfo) {
        return Forward(&VRoidService::FetchModelPortrait, std::move(modelInfo));
    }
    static Services::ServiceResultCode ReleaseModelPortrait(VRoidModelInfo modelInfo);
    static Services::DataFetchRequest<VRoidUserDetails> FetchUserProfileImage() {
        return Forward(&VRoidService::FetchUserProfileImage);
    }
    static Services::ServiceResultCode Disconnect();
};

} // namespace Tolvex::Platform
