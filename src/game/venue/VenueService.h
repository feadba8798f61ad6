#pragma once

#include "framework/services/ServiceBase.h"
#include "game/contracts/avatars/IPlayerAvatarSelection.h"
#include "game/contracts/saving/IAutoSaver.h"
#include "game/contracts/saving/SaveFileHandle.h"
#include "game/contracts/venue/ISceneIntro.h"
#include "game/contracts/venue/PreloadSettings.h"
#include "game/contracts/world/IEnvironmentStreamer.h"
#include "game/core/injection/Inject.h"
#include "game/core/timing/Stopwatch.h"
#include "game/saving/SaveBytes.h"
#include "game/screens/notices/FixedScreens.h"
#include "game/venue/AssetsToPreloadForScene.h"
#include "game/venue/curtains/NoCurtains.h"

namespace Marovane::VenueFlow {

struct NewGameParameters {
    AvatarSelectionId selectedAvatar{}; ///< The default avatar unless valid.
    std::shared_ptr<IBlackboard> avatarMetadata{};
};

/// What went wrong in the last change of scene, for the title to say.
enum class Setback {
    None,
    CareerNotEntered, ///< A new or saved career could not be entered.
    ChangeFailed,     ///< The start-up or a quit to the title met a fault.
};

struct VenueConfig {
    AssetReference<Template> curtainsRef;
    AssetReference<PreloadSettings> preloadSettingsRef;
    Ref<AssetsToPreloadForScene> menuScene;
    Ref<AssetsToPreloadForScene> gameScene;
};

/// Owns every change of scene, and knows which slot is being played.
///
/// One change runs at a time, and another that is asked for meanwhile fails. Any change that fails leads to the
/// title, which says so; a career that cannot be entered is never saved to.
class VenueService final : public ServiceBase, public Trackable {
public:
    VenueService(IServiceMonitor& monitor, VenueConfig config);

    OperationResult<bool> IsSceneReady() const { return isReady; }

    /// From a failed change of scene until the next change.
    Setback LastSetback() const { return setback; }

    AsyncOperationPtr<> LoadInitial();
    AsyncOperationPtr<> NewGame(SaveFileHandle slot, NewGameParameters parameters);
    AsyncOperationPtr<> LoadGame(SaveFileHandle slot);
    AsyncOperationPtr<> Save();
    AsyncOperationPtr<> QuitToMenu();
    AsyncOperationPtr<> QuitToDesktop();

private:
    AsyncOperationPtr<> StartChange(Routine steps, Setback onFailure);
    Routine RunChange(ServiceOperationPtr<> operation, Routine steps, Setback onFailure);
    Routine RunQuitToMenu(ServiceOperationPtr<> operation);
    Routine Attempt(Routine steps, bool* succeeded);
    Routine RunSave(ServiceOperationPtr<> operation);
    void SaveOnQuit();
    Routine RunLastSave(ServiceOperationPtr<> operation);

    // The changes of scene. Each throws when it cannot go on.
    Routine StartUp();
    Routine BeginCareer(SaveFileHandle slot, NewGameParameters parameters);
    Routine ResumeCareer(SaveFileHandle slot);
    Routine LeaveCareer();

    // Their steps.
    Routine MakeCurtains();
    Routine EnterGame(SaveFileHandle slot, Saving::SaveBytesPtr save, NewGameParameters parameters,
                      Stopwatch closedFor);
    Routine EnterMenu();
    Routine Preload(Ref<AssetsToPreloadForScene> target);
    Routine LoadScene();
    Routine WaitForPaintings(bool maySkip);
    Routine BringSceneToLife(NewGameParameters parameters);
    Routine Reveal();
    Routine BeginTelemetry();
    Routine WarmUpTown();
    void CloseCurtains();
    void WarpCurtains();
    void BlockAutosave();
    void Uncover();
    void ShowUnrecoverableError();

    IVenueCurtains& Curtains() { return curtains ? *curtains : noCurtains; }

    VenueConfig config;
    Handle<IVenueCurtains> curtains;
    NoCurtains noCurtains;
    std::unique_ptr<IPreloadLoader> preloadLoader = std::make_unique<EmptyPreloadLoader>();

    InjectReference<ISceneIntro> sceneIntro;
    InjectReference<IEnvironmentStreamer> environmentStreamer;
    InjectReference<IPlayerAvatarSelection> avatarSelection;
    InjectReference<IAutoSaver> autoSaver;

    Ref<AssetsToPreloadForScene> loaded;
    std::optional<SaveFileHandle> file;
    bool isReady = false;
    bool isChanging = false;
    Setback setback = Setback::None;
    bool isBlockingAutosave = false;
    bool isHoldingPreloads = false; ///< From the loading of a career to the end of its intro.
    bool isTitleLoaded = false;     ///< The title's scene is the one that stands, whatever else failed.
    std::unique_ptr<UI::UnrecoverableErrorUI> errorScreen;
};

} // namespace Marovane::VenueFlow
