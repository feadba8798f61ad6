#pragma once

#include "engine/base/Color.h"
#include "game/core/instantiation/CachableAssets.h"
#include "game/screens/InstantiatableUI.h"

namespace Marovane::UI {

/// A fade to a colour. One without a duration sets it at once.
struct SplashParameters {
    float duration = 0.0f;
    Color color{0.0f, 0.0f, 0.0f, 0.0f};
};

struct SplashScreenObjectData : FlowObject {
    Trigger<SplashParameters> FLOW_FIELD(triggerSplash);
    Trigger<SplashParameters> FLOW_FIELD(triggerLogoSplash);
};

class SplashScreenCanvas final : public InstantiatableCanvas<SplashScreenObjectData> {};

/// Hides a teleport behind a colour and the game's name. It begins clear.
class SplashScreenUI final : public InstantiatableUI<SplashScreenCanvas> {
public:
    SplashScreenUI() : InstantiatableUI(CachableAssets::SplashScreenCanvas) {}

    void Show() override {
        Data().triggerSplash.Set({});
        InstantiatableUI::Show();
    }
};

} // namespace Marovane::UI
