/*
 * Drives the screen on which players sign in to VRoid and choose a model. The display state runs
 * an inner machine that goes from signing in to the models and, after a sign-out, to a second
 * sign-in. The model panel runs a further machine with one page for each listing type, and a page
 * fetches listings, shows portraits and loads the model that is clicked. They all share the screen
 * data in the context, so the states that add handlers on entry take them off on exit.
 */
#include "game/menus/vroid/VRoidMenuStates.h"

#include "engine/base/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "game/actors/avatars/StoredUseCharacterCallback.h"
#include "game/contracts/blackboard/HotInitializingBlackboard.h"
#include "game/core/fsm/StockStates.h"
#include "game/core/injection/Inject.h"
#include "game/saving/SaveFile.h"

namespace Marovane::Menus {

using Saving::SaveFile;
using Saving::SaveFileGlobalData;
using Tolvex::Platform::VRoid;
using Tolvex::Platform::VRoidModelInfo;
using Tolvex::Platform::VRoidModelListingType;

namespace {

bool IsLoggedOn() {
    // If there is no answer, the default value false stands, and the player counts as signed out.
    return VRoid::IsLoggedOn().ValueOrDefault();
}

/// Keeps the new choice in "meta.json" for new careers. Answers the metadata to load it with.
std::shared_ptr<IBlackboard> StoreChoice(const Actors::AvatarSelection& selection, int metadataKey,
                                         std::string modelId) {
    OperationResult<SaveFileGlobalData> global = SaveFile::GetGlobalData();
    if (!global.IsValid()) {
        Log::Warning("Missing Global data, can't select and save model");
        // A fresh blackboard that carries only the model id still lets the avatar be loaded,
        // though the choice is not kept.
        auto metadata = std::make_shared<HotInitializingBlackboard>();
        metadata->SetString(metadataKey, std::move(modelId));
        return metadata;
    }

    // The metadata is one shared object, so the choice is stored together with its model id.
    SaveFileGlobalData data = std::move(global).Data();
    data.avatarSelectionMetadata->SetString(metadataKey, std::move(modelId));
    data.avatarSelection = selection.Id();
    // A failure is only logged. The metadata already holds the new id, so the caller can load the
    // model all the same.
    if (const OperationResult<> stored = SaveFile::StoreGlobalData(data); !stored.IsValid())
        Log::Warning("The choice of avatar could not be stored: {}", EnumName(stored.ResultCode()));
    return data.avatarSelectionMetadata;
}

// The selection's own id serves as the key, so storing a choice and clearing it reach the same
// entry.
int MetadataKey(const Actors::AvatarSelection& selection) {
    return static_cast<int>(selection.Id().id);
}

} // namespace

void VRoidHiddenState::Enter() {
    Log::Info("VRoid Hide");
    settingsUI.Data().showVRoidButton = true;
    context->ui.Hide();
}

VRoidDisplayState::VRoidDisplayState(VRoidMenuContextPtr context,
                                     Ref<Actors::AvatarSelection> vroidAvatarSelection,
                                     Ref<Actors::AvatarSelection> resetAvatarSelection)
    : context(std::move(context)) {
    auto builder = FSMMachine::Build();
    // The flag is autoAuth: this state starts authentication by itself, while the one after a
    // sign-out waits for the button. Otherwise signing out would lead straight into a new sign-in.
    const auto signIn = builder.AddState<VRoidAuthenticateState>(this->context, true);
    const auto select = builder.AddState<VRoidModelSelectState>(
        this->context, std::move(vroidAvatarSelection), std::move(resetAvatarSelection));
    // After a sign-out there is no way back to the models until the screen is opened again.
    const auto signInAgain = builder.AddState<VRoidAuthenticateState>(this->context, false);
    builder.AddTransition(IsLoggedOn, signIn, select);
    // Polls the login itself, so a session that ends in some other way leaves the models too.
    builder.AddTransition([] { return !IsLoggedOn(); }, select, signInAgain);
    menuStates = builder.Finish(true, true);
}

void VRoidDisplayState::Enter() {
    context->settingsUI.Data().vroidMenuShowing = true;
    context->ui.Show();
    // The inner machine runs only while the screen is up, so its states neither poll the login nor
    // hold handlers when it is closed.
    menuStates->Enable();
}

void VRoidDisplayState::Exit() {
    context->settingsUI.Data().vroidMenuShowing = false;
    context->ui.Hide();
    menuStates->Disable();
}

void VRoidAuthenticateState::Enter() {
    UI::VRoidObjectData& screen = context->ui.Data();
    screen.onOauth.Add(this, &VRoidAuthenticateState::OpenOAuth);
    screen.showLoginOverlayPanel = true;
    screen.showOAuthOverlay = true;
    // A player who is logged on already needs no request, as the transition to the models is about
    // to fire.
    if (autoAuth && !IsLoggedOn())
        VRoid::Authenticate();
}

void VRoidAuthenticateState::Exit() {
    UI::VRoidObjectData& screen = context->ui.Data();
    screen.onOauth.RemoveAllOf(*this);
    screen.showLoginOverlayPanel = false;
    screen.showOAuthOverlay = false;
}

void VRoidAuthenticateState::OpenOAuth() {
    VRoid::Authenticate();
}

VRoidModelSelectState::VRoidModelSelectState(VRoidMenuContextPtr context,
                                             Ref<Actors::AvatarSelection> vroidAvatarSelection,
                                             Ref<Actors::AvatarSelection> resetAvatarSelection)
    : context(std::move(context)),
      vroidAvatarSelection(std::move(vroidAvatarSelection)),
      resetAvatarSelection(std::move(resetAvatarSelection)) {
    // Read once, in the constructor, because the pages are built from it. If the answer is not
    // valid the list stays empty and the machine gets just an empty state.
    if (auto available = VRoid::GetAvailableListingTypes(); available.IsValid())
        listingTypes = std::move(available).Data();

    auto builder = FSMMachine::Build();
    UI::VRoidObjectData& screen = this->context->ui.Data();
    for (int index = 0; index < std::ssize(listingTypes); ++index) {
        const auto page = builder.AddState<VRoidModelSelectPageState>(this->context, listingTypes[index],
                                                                      this->vroidAvatarSelection);
        // The index is the position in listingTypes. Enter fills the tab names from the same list
        // in the same order, so tab 1 leads to the page of listingTypes[1].
        builder.AddTransition([&screen, index] { return screen.modeSelectPageIndex == index; }, page);
    }
    if (listingTypes.empty())
        builder.AddState<EmptyFSMState>();
    // The tab last shown stays chosen when the panel comes back.
    pagesFSM = builder.Finish();
}

void VRoidModelSelectState::Enter() {
    UI::VRoidObjectData& screen = context->ui.Data();
    screen.showModelSelectPanel = true;
    // The panel can be entered many times, and without this its tabs would pile up.
    screen.modelSelectPageOptions.clear();
    for (const VRoidModelListingType& listing : listingTypes)
        screen.modelSelectPageOptions.emplace_back(listing.name);

    screen.onClearModel.Add(this, &VRoidModelSelectState::OnClearModel);
    screen.onSignOut.Add(this, &VRoidModelSelectState::OnSignOut);

    // Name and picture are both derived from this one request, so they belong to the same answer.
    const auto details = VRoid::FetchUserProfileImage();
    screen.profileTexture = details.Convert([](const auto& user) { return user.profileImage; });
    screen.userName = details.Convert([](const auto& user) { return Stringable(user.name); });

    pagesFSM->Enable();
}

void VRoidModelSelectState::Exit() {
    UI::VRoidObjectData& screen = context->ui.Data();
    screen.onClearModel.RemoveAllOf(*this);
    screen.onSignOut.RemoveAllOf(*this);
    screen.showModelSelectPanel = false;
    // Disabling the machine leaves the current page, which then releases its portraits and drops
    // its requests.
    pagesFSM->Disable();
}

void VRoidModelSelectState::OnSignOut() {
    // No state is changed here. The transition that polls the login notices the sign-out and
    // leaves this panel.
    VRoid::Disconnect();
}

void VRoidModelSelectState::OnClearModel() {
    const auto avatarSelection = Inject::Get<IPlayerAvatarSelection>();
    OperationResult<SaveFileGlobalData> global = SaveFile::GetGlobalData();
    if (!global.IsValid()) {
        // Without global data there is nothing to store in, so the avatar is only changed for now,
        // with empty metadata.
        avatarSelection->LoadAvatar(resetAvatarSelection->Id(),
                                    std::make_shared<HotInitializingBlackboard>());
        return;
    }

    SaveFileGlobalData data = std::move(global).Data();
    // The key is that of the player's own model, not of the reset avatar, because the model id was
    // stored under it.
    data.avatarSelectionMetadata->SetString(MetadataKey(*vroidAvatarSelection), std::string());
    data.avatarSelection = resetAvatarSelection->Id();
    if (const OperationResult<> stored = SaveFile::StoreGlobalData(data); !stored.IsValid())
        Log::Warning("The choice of avatar could not be stored: {}", EnumName(stored.ResultCode()));
    // Runs whether or not the choice could be stored.
    avatarSelection->LoadAvatar(resetAvatarSelection->Id(), data.avatarSelectionMetadata);
}

VRoidModelSelectPageState::VRoidModelSelectPageState(VRoidMenuContextPtr context,
                                                     VRoidModelListingType listingType,
                                                     Ref<Actors::AvatarSelection> vroidAvatarSelection)
    : context(std::move(context)),
      listingType(std::move(listingType)),
      vroidAvatarSelection(std::move(vroidAvatarSelection)) {}

void VRoidModelSelectPageState::Enter() {
    UI::VRoidObjectData& screen = context->ui.Data();
    // The options are shared by all pages, so those of the tab before must go.
    screen.modelOptions.clear();
    screen.onShowMore.Add(this, &VRoidModelSelectPageState::ShowMore);
    // The first listing is requested without a click, and the button asks for the ones after it.
    ShowMore();
}

void VRoidModelSelectPageState::ShowMore() {
    // Requests queue up, so a second click does not replace a listing still on its way.
    pendingModelListings.push_back(VRoid::ListModels(listingType));
}

void VRoidModelSelectPageState::Exit() {
    context->ui.Data().onShowMore.RemoveAllOf(*this);
    // Each listed model had its portrait fetched once, in TakeListing, and is released once here.
    // The lists are then emptied so that the next Enter starts from nothing.
    for (const auto& [model, portrait] : listedModels)
        VRoid::ReleaseModelPortrait(model);
    listedModels.clear();
    pendingModelListings.clear();
}

void VRoidModelSelectPageState::Update(float) {
    UI::VRoidObjectData& screen = context->ui.Data();

    if (screen.onModelSelected.IsTriggered()) {
        // Of several clicks since the last update only the latest counts.
        const int index = screen.onModelSelected.Last();
        screen.onModelSelected.Clear();
        Log::Info("Selected Model: {}", index);
        ChooseModel(index);
    }

    TakeListing();

    // Once a model has been handed to the callback, its ModelUse alone feeds the progress display,
    // and loadInstruction is not looked at. The progress is written only during loading, so the
    // last value stands afterwards.
    if (modelUse) {
        screen.isLoadingModel = modelUse->isLoading;
        if (screen.isLoadingModel)
            screen.modelLoadProgress = modelUse->progress;
        return;
    }
    // No instruction counts as not loading.
    screen.isLoadingModel = loadInstruction && loadInstruction->KeepWaiting();
    if (screen.isLoadingModel)
        screen.modelLoadProgress = loadInstruction->Progress();
}

void VRoidModelSelectPageState::ChooseModel(int index) {
    // A click read after the tab changed counts in the old page's list, which this page need not have.
    if (index < 0 || index >= std::ssize(listedModels))
        return;

    const std::string modelId = listedModels[index].first.id;
    UI::VRoidObjectData& screen = context->ui.Data();
    screen.modelLoadProgressSnap.Set();

    // The avatar provider's callback stores the choice and wears it; the screen hears how it goes.
    if (auto* callback = Scenes::FindComponent<Actors::StoredUseCharacterCallback>()) {
        // The callbacks share ownership of this record, so they can arrive after the page is left.
        // Each choice has its own record: a late report about model A writes to A's and cannot
        // disturb the progress of model B chosen after it.
        const auto use = std::make_shared<ModelUse>();
        modelUse = use;
        screen.modelLoadProgress = 0.0f;
        callback->UseCharacterModel(
            modelId, [use](float progress) { use->progress = progress; }, [use] { use->isLoading = false; },
            [use](const std::string& message) {
                Log::Warning("The chosen model could not be worn: {}", message);
                use->isLoading = false;
            });
        return;
    }

    // Without the callback the page does both steps itself. The id must be in the metadata before
    // the load, as that is what names the model.
    const auto metadata = StoreChoice(*vroidAvatarSelection, MetadataKey(*vroidAvatarSelection), modelId);
    loadInstruction = Inject::Get<IPlayerAvatarSelection>()->LoadAvatar(vroidAvatarSelection->Id(), metadata);
    screen.modelLoadProgress = loadInstruction->Progress();
}

void VRoidModelSelectPageState::TakeListing() {
    // Only the front of the queue is looked at, one listing an update. If the second request
    // finishes before the first it waits, so models appear in the order they were asked for.
    if (pendingModelListings.empty() || !pendingModelListings.front().IsFinished())
        return;

    const Listing listing = std::move(pendingModelListings.front());
    pendingModelListings.pop_front();
    // A listing without data has left the queue by now, so it does not block the next. The models
    // on show and hasMoreModels stay as they were.
    if (!listing.HasData())
        return;

    const Tolvex::Platform::VRoidModelInfoList page = listing.BestData();
    // New models go at the end, so an index clicked before they came still names the same model.
    for (const VRoidModelInfo& model : page.modelInfo)
        listedModels.emplace_back(model, VRoid::FetchModelPortrait(model));

    UI::VRoidObjectData& screen = context->ui.Data();
    // Rebuilt in full so that option i is always listedModels[i], which ChooseModel relies on.
    // With 10 models listed and 10 more arriving, all 20 portraits are put in again.
    screen.modelOptions.clear();
    for (const auto& [model, portrait] : listedModels)
        screen.modelOptions.push_back(portrait);
    screen.hasMoreModels = page.hasMore;
}

} // namespace Marovane::Menus
