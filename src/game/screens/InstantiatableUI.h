#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"
#include "framework/flow/InstantiatableUIBase.h"
#include "framework/services/cache/AddressableCache.h"
#include "game/contracts/objects/IParentable.h"
#include "game/core/instantiation/CachableAssets.h"
#include "game/screens/DelayedShowHideController.h"

namespace Marovane::UI {

/// A delayed screen has a field `isShowing`, which Show sets and Hide clears at once. Its canvas stays active
/// for the delay, so its template must react to that field.
enum class Hiding {
    AtOnce,
    Delayed,        ///< IsShowing() stays true during the delay.
    DelayedQuietly, ///< IsShowing() is false as soon as Hide is called.
};

struct ScreenOptions {
    Hiding hiding = Hiding::AtOnce;
    std::optional<float> delay{}; ///< In seconds. The canvas's `disableDelay` unless given.
    bool isAnchored = false;      ///< Hangs in front of the UI camera.
};

/// What the game's screens do alike, whatever their data: hiding after a delay, and anchoring.
class ScreenController : public InstantiatableUIBase, public IParentable {
public:
    ~ScreenController() override { Detach(); }

    bool IsShowing() const override;
    void Show() override;
    void Hide() override;
    void Dispose() override;

    /// Disposes the screen once it is hidden. A Show during the delay saves it.
    void HideAndDispose();

    void SetParent(Transform* parent) override { InstantiatableUIBase::SetParent(parent); }

protected:
    ScreenController(InstantitatableCanvasBase& instance, const ScreenOptions& options);

    /// The last step of construction: switches the canvas off and anchors it.
    void Stow();

    // Without the delay, and without touching `isShowing`.
    void ShowAtOnce() { InstantiatableUIBase::Show(); }
    void CancelHide() { showHideController.CancelHide(); }
    void HideAtOnce() { InstantiatableUIBase::Hide(); }

    [[noreturn]] static void FailToInstantiate(const AddressableCacheKey& key, ServiceResultCode code);

private:
    void WriteIsShowing(bool isShowing);
    float HideDelay() const;
    void Detach();

    ScreenOptions options;
    DelayedShowHideController showHideController;
    bool isAttached = false;
};

/// The base of every screen's controller; docs/screens.md shows how to add one. It starts hidden. Each
/// constructor throws, naming the template, when there is none.
template<class CanvasType>
class InstantiatableUI : public ScreenController {
public:
    using DataType = typename CanvasType::DataType;
    using Configure = std::function<void(InstantiatableUI&)>;

    /// From the template "UI/Instantiatable/<name of the canvas class>".
    explicit InstantiatableUI(const Configure& configure = {})
        : InstantiatableUI(Adopted{InstantiateResource()}, {}, configure) {}

    /// From the asset cache.
    explicit InstantiatableUI(const AddressableCacheKey& key, const ScreenOptions& options = {},
                              const Configure& configure = {})
        : InstantiatableUI(Adopted{InstantiateCached(key)}, options, configure) {}

    /// From a copy of a template that the owner has.
    explicit InstantiatableUI(const CanvasType& original, const ScreenOptions& options = {},
                              const Configure& configure = {})
        : InstantiatableUI(Adopted{Instantiate(original)}, options, configure) {}

    DataType& Data() const { return static_cast<DataType&>(GetFlowObject()); }

    /// Throws once the canvas is gone.
    CanvasType& GetCanvas() const { return static_cast<CanvasType&>(BaseCanvas()); }

    static std::string CanvasName() { return TypeId::Of<CanvasType>().Name(); }

private:
    struct Adopted {
        CanvasType& instance;
    };

    InstantiatableUI(Adopted canvas, const ScreenOptions& options, const Configure& configure)
        : ScreenController(canvas.instance, options) {
        if (configure)
            configure(*this);
        Stow();
    }

    static CanvasType& InstantiateResource() {
        const Ref<Template> original = Assets::Load<Template>("UI/Instantiatable/" + CanvasName());
        return Instantiate(original->Root().RequireComponent<CanvasType>());
    }

    static CanvasType& InstantiateCached(const AddressableCacheKey& key) {
        const auto copy = AddressableCache::InstantiateGameObject<CanvasType>(key);
        if (!copy.IsValid())
            FailToInstantiate(key, copy.ResultCode());
        return *copy.Data();
    }
};

} // namespace Marovane::UI
