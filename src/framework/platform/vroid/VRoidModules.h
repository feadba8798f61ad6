/*
 * Offers two start-up modules that supply the same service, one over model files and one over
 * pictures alone, for working on menus without any models. Their settings are plain fields named
 * in Describe, and BuildServices reads them when it makes the provider. The debug provider is
 * declared beside its module and keeps its pictures and logged-on flag in memory.
 */
#pragma once

#include "engine/graphics/Texture.h"
#include "framework/platform/vroid/VRoid.h"
#include "framework/services/localization/LocalizedString.h"
#include "framework/services/startup/ServiceModule.h"

namespace Tolvex::Platform {

/// The player's own models, from the folder "Avatars" of their data. The account service's application keys
/// are the settings of [vroid], which no file of the game holds.
class VRoidServiceModule final : public Services::ServiceModule {
public:
    void BuildServices(Services::IServiceBuilder& builder, Services::IServiceMonitor& monitor) const override;

    // Pairs each member with a quoted name. The strings, not the C++ names, are what the type
    // description carries, so renaming a member can leave them as they are.
    static void Describe(TypeBuilder<VRoidServiceModule>& type) {
        type.Field("tabYours", &VRoidServiceModule::tabYours);
        type.Field("tabLiked", &VRoidServiceModule::tabLiked);
        type.Field("tabStaffPicks", &VRoidServiceModule::tabStaffPicks);
        type.Field("modelsPerPoll", &VRoidServiceModule::modelsPerPoll);
    }

    Services::LocalizedString tabYours;
    Services::LocalizedString tabLiked;
    Services::LocalizedString tabStaffPicks;
    // Models per page of the listing. LocalVRoidProvider raises values below 1 to 1.
    int modelsPerPoll = 10;
};

/// Signs in after two seconds, lists authored pictures as models and loads none.
class DebugVRoidProvider final : public IVRoidProvider {
public:
    // Expects each name once and does not check it; DebugVRoidModule does so before it calls this.
    DebugVRoidProvider(Services::IServiceMonitor& monitor,
                       std::vector<std::pair<std::string, std::shared_ptr<const Texture>>> portraits)
        : monitor(monitor), portraits(std::move(portraits)) {}

    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }
    bool IsLoggedOn() const override { return isLoggedOn; }
    Services::OperationResult<> Initialize() override { return {}; }
    Services::AsyncRequestPtr<Handle<GameObject>> LoadModel(std::string, Progress) override;
    Services::AsyncRequestPtr<AuthenticationResult> Authenticate() override;
    std::vector<VRoidModelListingType> GetAvailableListingTypes() override;
    Services::DataFetchRequest<std::shared_ptr<const Texture>>
    FetchModelPortrait(VRoidModelInfo modelInfo) override;
    // Nothing to free: the provider keeps its pictures for as long as it lives.
    Services::OperationResult<> ReleaseModelPortrait(VRoidModelInfo) override { return {}; }
    Services::DataFetchRequest<VRoidModelInfoList> ListModels(VRoidModelListingType) override;
    Services::OperationResult<> SendAuthCode(std::string) override { return {}; }
    Services::DataFetchRequest<VRoidUserDetails> FetchUserImage() override;
    // Only the flag changes; the pictures can still be listed, and Authenticate takes its two
    // seconds again.
    Services::OperationResult<> Disconnect() override {
        isLoggedOn = false;
        return {};
    }

private:
    Routine SignIn(Services::RequestResultPtr<AuthenticationResult> result);

    Services::IServiceMonitor& monitor;
    std::vector<std::pair<std::string, std::shared_ptr<const Texture>>> portraits; ///< In the authored order.
    bool isLoggedOn = false;
};

// The order of `models` is the order of the listing, and the first entry with a texture also
// becomes the profile image.
class DebugVRoidModule final : public Services::ServiceModule {
public:
    struct Model {
        // May be empty; such an entry is skipped when the service is built.
        Ref<Texture> texture;
        static void Describe(TypeBuilder<Model>& type) { type.Field("texture", &Model::texture); }
    };

    void BuildServices(Services::IServiceBuilder& builder, Services::IServiceMonitor& monitor) const override;

    static void Describe(TypeBuilder<DebugVRoidModule>& type) {
        type.Field("models", &DebugVRoidModule::models);
    }

    std::vector<Model> models;
};

} // namespace Tolvex::Platform
