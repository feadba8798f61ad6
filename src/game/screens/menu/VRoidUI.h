#pragma once

#include "game/screens/InstantiatableUI.h"
#include "game/screens/records/ControlData.h"

namespace Marovane::UI {

/// The avatar screen: signing in to the player's account of their own models, and choosing one to wear.
struct VRoidObjectData : FlowObject {
    bool FLOW_FIELD(showModelSelectPanel);
    int FLOW_FIELD(modeSelectPageIndex); ///< The listing shown; the tabs write it back.
    std::vector<Stringable> FLOW_FIELD(modelSelectPageOptions);
    std::vector<DataFetchRequest<Ref<Texture>>> FLOW_FIELD(modelOptions); ///< One portrait a listed model.
    EventQueue<int> FLOW_FIELD(onModelSelected); ///< Polled and cleared by the owner, which acts on the last.
    bool FLOW_FIELD(hasMoreModels);
    Event<> FLOW_FIELD(onShowMore);

    DataFetchRequest<Ref<Texture>> FLOW_FIELD(profileTexture);
    DataFetchRequest<Stringable> FLOW_FIELD(userName);
    Event<> FLOW_FIELD(onSignOut);
    Event<> FLOW_FIELD(onClearModel);

    bool FLOW_FIELD(isLoadingModel);
    float FLOW_FIELD(modelLoadProgress);
    Trigger<> FLOW_FIELD(modelLoadProgressSnap); ///< Puts the bar where the new load stands, without easing.

    bool FLOW_FIELD(showLoginOverlayPanel);
    bool FLOW_FIELD(showLoginCredentialsPanel); ///< Nothing writes it: the template's value stands.
    InputFieldData FLOW_FIELD(loginInputUsername);
    InputFieldData FLOW_FIELD(loginInputPassword);
    Event<> FLOW_FIELD(onLogin);
    bool FLOW_FIELD(showOAuthOverlay);
    Event<> FLOW_FIELD(onOauth);
    Event<> FLOW_FIELD(onClose);
};

class VRoidCanvas final : public InstantiatableCanvas<VRoidObjectData> {};

/// Shown and hidden at once, and left where the template puts it.
class VRoidUI final : public InstantiatableUI<VRoidCanvas> {
public:
    VRoidUI() : InstantiatableUI(CachableAssets::VRoidCanvas) {}
};

} // namespace Marovane::UI
