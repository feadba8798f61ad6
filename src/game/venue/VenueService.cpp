#include "game/venue/VenueService.h"

#include "engine/graphics/pipeline/WarmUp.h"
#include "engine/os/Application.h"
#include "engine/os/Memory.h"
#include "engine/os/Window.h"
#include "engine/scene/Scenes.h"
#include "framework/platform/telemetry/Telemetry.h"
#include "framework/platform/vroid/VRoid.h"
#include "framework/services/cache/AddressableCache.h"
#include "framework/services/settings/Settings.h"
#include "game/activation/Activator.h"
#include "game/activation/SceneReadiness.h"
#include "game/contracts/gallery/UnsettledSale.h"
#include "game/core/application/StartupSequencer.h"
#include "game/painting/PaintMaterialCache.h"
#include "game/saving/Marshaller.h"
#include "game/saving/SaveFile.h"

namespace Marovane::VenueFlow {

using Activation::Activator;
using Painting::PaintMaterialCache;
using namespace Saving;

namespace {

// In seconds. The first three count from the closing of the curtains.
constexpr float closedAtStartUp = 3.0f;
constexpr float closedBeforeLeaving = 4.0f;
constexpr float closedForCareer = 8.0f;
constexpr float settling = 0.5f;
constexpr float telemetryPatience = 5.0f;

/// While paintings are waited for behind the curtains. Only the cloth and the loading sign move there, and
/// slowly, while a repaint draws one batch of stamps a frame: drawing the picture took more than half of a first
/// continue without a paint cache, and at 20 a second, on a busy machine whose drawn frames took 50 ms, still
/// nearly every frame was drawn.
constexpr int loadingFramesPerSecond = 12;

/// Draws the window at that rate for as long as it lives, which a routine's stop ends too.
struct ThinnedDrawing {
    ThinnedDrawing() { Window::DrawAtMost(loadingFramesPerSecond); }
    ~ThinnedDrawing() { Window::DrawAtMost(0); }
    ThinnedDrawing(const ThinnedDrawing&) = delete;
    ThinnedDrawing& operator=(const ThinnedDrawing&) = delete;
};

/// Ends a change of scene for a reason that is no fault of the program's.
struct ChangeFailure : std::runtime_error {
    ChangeFailure(const char* message, ServiceResultCode code) : runtime_error(message), code(code) {}

    ServiceResultCode code;
};

Routine WaitFor(Stopwatch stopwatch, float seconds) {
    while (stopwatch.Elapsed() <= seconds)
        co_await NextFrame{};
}

/// False while it is worth asking again.
bool BeginTelemetrySession() {
    const auto consent = Telemetry::HasConsent();
    return consent.IsValid() && (!consent.Data().hasExplicitConsent || Telemetry::BeginSession().IsValid());
}

} // namespace

VenueService::VenueService(IServiceMonitor& monitor, VenueConfig config)
    : ServiceBase(monitor, "VenueService"), config(std::move(config)) {}

AsyncOperationPtr<> VenueService::LoadInitial() {
    // Not before: a scene that is opened without the venue has nothing to wait for.
    Activation::SceneReadiness::SetSource({this, [this] { return isReady; }});
    Application::OnQuitting().Add(this, &VenueService::SaveOnQuit);
    return StartChange(StartUp(), Setback::ChangeFailed);
}

AsyncOperationPtr<> VenueService::NewGame(SaveFileHandle slot, NewGameParameters parameters) {
    return StartChange(BeginCareer(slot, std::move(parameters)), Setback::CareerNotEntered);
}

AsyncOperationPtr<> VenueService::LoadGame(SaveFileHandle slot) {
    return StartChange(ResumeCareer(slot), Setback::CareerNotEntered);
}

AsyncOperationPtr<> VenueService::Save() {
    return StartConditional().Require(file.has_value()).StartOperation(&VenueService::RunSave);
}

AsyncOperationPtr<> VenueService::QuitToMenu() {
    return StartOperation(&VenueService::RunQuitToMenu);
}

AsyncOperationPtr<> VenueService::QuitToDesktop() {
    const auto operation = StartOperation();
    Application::Quit();
    operation->Finish();
    return operation;
}

AsyncOperationPtr<> VenueService::StartChange(Routine steps, Setback onFailure) {
    return StartConditional()
        .Require(!isChanging)
        .StartOperation(&VenueService::RunChange, std::move(steps), onFailure);
}

Routine VenueService::RunChange(ServiceOperationPtr<> operation, Routine steps, Setback onFailure) {
    isChanging = true;
    setback = Setback::None;

    bool succeeded = false;
    co_await Attempt(std::move(steps), &succeeded);

    if (std::exchange(isHoldingPreloads, false))
        Log::Guard([this] { preloadLoader->Release(); });

    // Behind closed curtains the player could only close the window.
    if (!succeeded) {
        setback = onFailure;

        bool isBack = false;
        co_await Attempt(EnterMenu(), &isBack);
        if (!isBack && isTitleLoaded)
            Log::Guard([this] { Uncover(); });
        else if (!isBack)
            Log::Guard([this] { ShowUnrecoverableError(); });
    }

    if (std::exchange(isBlockingAutosave, false))
        autoSaver->PopBlocker();
    isChanging = false;

    if (succeeded)
        operation->Finish();
    else
        operation->Fail(ServiceResultCode::Failure);
}

Routine VenueService::RunQuitToMenu(ServiceOperationPtr<> operation) {
    // The player can pause and leave while the intro is still running.
    while (isChanging && isHoldingPreloads)
        co_await NextFrame{};

    const auto leaving = StartChange(LeaveCareer(), Setback::ChangeFailed);
    co_await leaving;

    if (RequestResultCheck(leaving->Result(), *operation))
        operation->Finish();
}

Routine VenueService::Attempt(Routine steps, bool* succeeded) {
    try {
        co_await std::move(steps);
        *succeeded = true;
    } catch (const ChangeFailure& failure) {
        LogError(failure.what(), failure.code);
    } catch (...) {
        Log::Exception();
    }
}

Routine VenueService::RunSave(ServiceOperationPtr<> operation) {
    const OperationResult<SaveBytesPtr> saved = Marshaller::Save();
    if (!RequestResultCheck(saved, *operation))
        co_return;

    const auto writing = SaveFile::Save(*file, saved.Data());
    co_await writing;

    if (RequestResultCheck(writing->Result(), *operation))
        operation->Finish();
}

void VenueService::SaveOnQuit() {
    if (!file || isChanging)
        return;

    const auto saving = StartConditional().StartOperation(&VenueService::RunLastSave);
    Application::DelayQuitWhile({this, [saving] { return saving->KeepWaiting(); }});
}

Routine VenueService::RunLastSave(ServiceOperationPtr<> operation) {
    constexpr float patienceSeconds = 10.0f;

    // Whatever else hears of the quit, such as a sitting at the easel, ends first.
    co_await NextFrame{};

    // A save in the middle of a sale would hold both the money and the painting.
    const UnscaledStopwatch stopwatch = UnscaledStopwatch::Create();
    while (UnsettledSale::IsAny() && stopwatch.Elapsed() < patienceSeconds)
        co_await NextFrame{};

    const auto saving = UnsettledSale::IsAny() ? nullptr : Save();
    while (saving && saving->KeepWaiting() && stopwatch.Elapsed() < 2.0f * patienceSeconds)
        co_await NextFrame{};

    if (!saving || saving->KeepWaiting() || !saving->Result().IsValid())
        Log::Error("The career could not be saved before quitting. Its last save stays as it was.");
    operation->Finish();
}

Routine VenueService::StartUp() {
    const Stopwatch closedFor = Stopwatch::Create();
    co_await MakeCurtains();

    if (config.preloadSettingsRef.HasKey()) {
        const auto settings = config.preloadSettingsRef.LoadAsync();
        co_await settings;
        if (settings->Result())
            preloadLoader = settings->Result()->Create();
    }

    // The boot scene hands over to the scene that it names, however long that takes to read: it is that scene
    // which decides below what there is still to load.
    while (const StartupSequencer* sequencer = Scenes::FindComponent<StartupSequencer>()) {
        if (sequencer->HasFailed())
            break;
        co_await NextFrame{};
    }

    const std::string scene = Scenes::Active().Name();
    const bool isInGame = scene.starts_with("Game") || scene.starts_with("Environment_");

    BlockAutosave();
    LogInfo("Load Initial");
    Curtains().SetShowing(true);
    WarpCurtains();
    Marshaller::ClearLoadedState();

    co_await SaveFile::Initialize();
    co_await AddressableCache::Initialize();
    // A failure only leaves the player's own models unoffered.
    if (Tolvex::Platform::VRoid::IsAvailable())
        co_await Tolvex::Platform::VRoid::Initialize();
    co_await Preload(isInGame ? config.gameScene : config.menuScene);
    isTitleLoaded = scene == "MainMenu";
    if (!isInGame && !isTitleLoaded)
        co_await LoadScene();
    co_await NextFrame{};

    Marshaller::Load({});
    WarpCurtains();
    isHoldingPreloads = true;
    preloadLoader->Preload();

    co_await WaitForPaintings(true);
    co_await BringSceneToLife({});
    if (isInGame)
        co_await WarmUpTown();
    Memory::HandBackFreePages();
    co_await WaitFor(closedFor, closedAtStartUp);
    co_await Reveal();
}

Routine VenueService::BeginCareer(SaveFileHandle slot, NewGameParameters parameters) {
    isReady = false;
    CloseCurtains();

    PaintMaterialCache::ClearCacheForContext(slot);
    PaintMaterialCache::SwitchContext(slot);
    Marshaller::ClearLoadedState();

    // Saving nothing empties the slot, and keeps what it held as a backup.
    const auto nothing = std::make_shared<SaveBytes>();
    if (SaveFile::GetFileMetaData(slot).ValueOrDefault().hasContents)
        co_await SaveFile::Save(slot, nothing);

    co_await EnterGame(slot, nothing, std::move(parameters), Stopwatch::Create());
}

Routine VenueService::ResumeCareer(SaveFileHandle slot) {
    isReady = false;
    CloseCurtains();

    PaintMaterialCache::SwitchContext(slot);
    Marshaller::ClearLoadedState();

    const Stopwatch closedFor = Stopwatch::Create();
    const auto reading = SaveFile::Load(slot);
    co_await reading;

    // Only a slot without a file may start afresh: after any other failure a save would overwrite a career.
    ServiceResultCode code = reading->Result().ResultCode();
    const SaveBytesPtr save =
        reading->Result().IsValid() ? reading->Result().Data() : std::make_shared<SaveBytes>();
    if (!save->empty()) {
        const auto check = Marshaller::VerifyIntegrity(save);
        co_await check;

        if (!check->Result().ValueOrDefault())
            code = ServiceResultCode::Failure;
    }

    if (code != ServiceResultCode::Success && code != ServiceResultCode::FileNotFound) {
        co_await WaitFor(closedFor, closedBeforeLeaving);
        throw ChangeFailure("Failed to load", code);
    }
    co_await EnterGame(slot, save, {}, closedFor);
}

Routine VenueService::LeaveCareer() {
    BlockAutosave();
    LogInfo("Load Initial");
    CloseCurtains();
    WarpCurtains();

    co_await sceneIntro->RunOutro(Curtains());
    co_await EnterMenu();

    // The menu is open by now, and a career that is chosen there must not be refused.
    StartCoroutine(BeginTelemetry());
}

Routine VenueService::MakeCurtains() {
    if (!config.curtainsRef.HasKey()) {
        LogWarning("No prefab for curtains");
        co_return;
    }

    const auto load = config.curtainsRef.LoadAsync();
    co_await load;
    if (!load->Result())
        co_return;

    GameObject& instance = load->Result()->Instantiate();
    instance.MakePersistent();
    curtains = instance.GetComponent<IVenueCurtains>();
}

Routine VenueService::EnterGame(SaveFileHandle slot, SaveBytesPtr save, NewGameParameters parameters,
                                Stopwatch closedFor) {
    // From here on the scene no longer holds the career that was being played, if any.
    file.reset();

    co_await WaitFor(closedFor, closedBeforeLeaving);
    co_await Preload(config.gameScene);
    co_await LoadScene();

    BlockAutosave();
    WarpCurtains();
    co_await NextFrame{};

    if (const OperationResult<> result = Marshaller::Load(*save); !result.IsValid())
        throw ChangeFailure("Failed to marshal", result.ResultCode());

    isHoldingPreloads = true;
    preloadLoader->Preload();
    file = slot;
    WarpCurtains();

    co_await WaitForPaintings(false);
    co_await BringSceneToLife(std::move(parameters));
    co_await WarmUpTown();
    // What the load needed only while it ran, behind the curtains, where the player waits anyway.
    Memory::HandBackFreePages();
    co_await WaitFor(closedFor, closedForCareer);
    co_await Reveal();
}

Routine VenueService::EnterMenu() {
    file.reset();
    Marshaller::ClearLoadedState();

    co_await Preload(config.menuScene);
    co_await LoadScene();
    WarpCurtains();
    co_await PaintMaterialCache::ReleaseContext();
    co_await NextFrame{};

    LogInfo("Load Marshal");
    Marshaller::Load({});

    co_await WaitForPaintings(true);
    co_await BringSceneToLife({});
    // The career, its scene and its paintings are let go by now, and the heap would otherwise keep their pages,
    // leaving the title, and whatever career comes next, at the size of the biggest career played.
    Memory::HandBackFreePages();
    co_await Reveal();
}

Routine VenueService::Preload(Ref<AssetsToPreloadForScene> target) {
    if (loaded)
        AddressableCache::Unload(loaded->toCache);

    loaded = target;
    co_await AddressableCache::PreloadAssets(target->toCache);
}

Routine VenueService::LoadScene() {
    isTitleLoaded = false;
    const auto change = Scenes::LoadAsync(loaded->scene_phone.Key());
    co_await change;

    if (change->HasFailed())
        throw ChangeFailure("Failed to load the scene", ServiceResultCode::Failure);
    isTitleLoaded = loaded == config.menuScene;
    LogInfo("Scene load done");
}

Routine VenueService::WaitForPaintings(bool maySkip) {
    // The pass wakes whatever asks for paintings.
    Activator::ManualUpdate();
    const auto paintings = PaintMaterialCache::AwaitRequests();

    if (maySkip && Settings::SkipWaitForPaintings) {
        LogInfo("Skip Wait for PaintMaterialCache");
        co_return;
    }

    LogInfo("Wait for PaintMaterialCache");
    {
        const ThinnedDrawing thinned;
        co_await paintings;
    }
    LogInfo("Done Waiting for PaintMaterialCache");
}

Routine VenueService::BringSceneToLife(NewGameParameters parameters) {
    isReady = true;
    Activator::ManualUpdate();

    LogInfo("Wait Environment");
    environmentStreamer->ForceUpdate();
    co_await WaitUntil{[this] { return environmentStreamer->IsReady(); }};
    LogInfo("Wait Environment Done");

    if (parameters.selectedAvatar.IsValid()) {
        co_await avatarSelection->LoadAvatar(parameters.selectedAvatar, parameters.avatarMetadata);
    } else {
        LogInfo("Load Default Avatar");
        co_await avatarSelection->LoadDefaultAvatar();
    }

    WarpCurtains();
    co_await WaitSeconds{settling};
}

Routine VenueService::WarmUpTown() {
    // What the town will show is drawn once while the curtains hide it, so that the driver's first sight of
    // each shader and state falls here rather than in play. The title is spared it: it shows at once what it
    // holds, and its music must not wait.
    WarmUp::RequestScenes();
    co_await NextFrame{};
    co_await NextFrame{};
    WarpCurtains();
}

Routine VenueService::Reveal() {
    Log::Info("Load SceneIntro");
    Curtains().Open(false);
    co_await sceneIntro->RunIntro(Curtains());
    Log::Info("Load Done");
}

Routine VenueService::BeginTelemetry() {
    Log::Info("Load Telemetry");

    const Stopwatch waited = Stopwatch::Create();
    while (!BeginTelemetrySession() && waited.Elapsed() < telemetryPatience)
        co_await NextFrame{};
}

void VenueService::CloseCurtains() {
    Curtains().SetShowing(true);
    Curtains().Close();
}

void VenueService::WarpCurtains() {
    if (const std::optional<Mat4> pose = sceneIntro->GetDesiredCameraMatrix())
        Curtains().Warp(*pose);
}

void VenueService::BlockAutosave() {
    if (!std::exchange(isBlockingAutosave, true))
        autoSaver->PushBlocker();
}

/// Opens the curtains on whatever scene stands, without its intro, when even the way to the title failed.
void VenueService::Uncover() {
    isReady = true;
    Curtains().Open(false);
    Activator::ManualUpdate();
}

void VenueService::ShowUnrecoverableError() {
    // Not even the title could be loaded: there is nothing left to play, and all that the player can do is leave.
    if (!errorScreen)
        errorScreen = std::make_unique<UI::UnrecoverableErrorUI>();
    errorScreen->Show();
}

} // namespace Marovane::VenueFlow
