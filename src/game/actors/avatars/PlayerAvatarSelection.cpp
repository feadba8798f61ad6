/*
 * Swaps the player's body between registered avatars in coroutines. The load calls record a
 * choice, start a routine and return at once with a result that the routine completes, so callers
 * poll that object. Recording sets selectedAvatar and fills the blackboard that the bodies prepare
 * from, while activeAvatar changes after a successful commit, so the two can differ during a load
 * or after a failed one.
 */
#include "game/actors/avatars/PlayerAvatarSelection.h"

#include "game/saving/SaveFile.h"

namespace Marovane::Actors {

namespace {

/// Fails a result whose routine is stopped before its end, so that nobody waits for it for ever.
struct FailIfUnfinished {
    // Refers to the routine's own parameter, which outlives the routine's locals, so it is still
    // valid in the destructor.
    AvatarSelectionYieldInstruction& result;

    ~FailIfUnfinished() {
        if (result.KeepWaiting())
            result.Fail("The change of avatar was interrupted");
    }
};

struct Preparation {
    Handle<IAvatar> avatar;
    std::shared_ptr<AvatarLoadInstruction> load;
};

/// Reports the slowest one's progress, and answers whether any is still at work.
bool Poll(const std::vector<Preparation>& preparations, AvatarSelectionYieldInstruction& result) {
    bool isAnyAtWork = false;
    float progress = 1.0f;
    for (const auto& [avatar, load] : preparations) {
        // A body destroyed while it prepares is no longer waited for. With no preparations the
        // answer is false and the progress 1; with two at 0.4 and 0.9 it is 0.4.
        isAnyAtWork = isAnyAtWork || (avatar && load->KeepWaiting());
        progress = std::min(progress, load->Progress());
    }

    result.SetProgress(progress);
    return isAnyAtWork;
}

} // namespace

void PlayerAvatarSelection::Describe(TypeBuilder<PlayerAvatarSelection>& type) {
    type.Field("defaultAvatar", &PlayerAvatarSelection::defaultAvatar).Required();
    type.Field("avatars", &PlayerAvatarSelection::avatars);
}

void PlayerAvatarSelection::RegisterAvatar(AvatarSelectionId selection, IAvatar& avatar) {
    if (FindSelection(selection))
        registeredAvatars[selection].emplace_back(&avatar);
}

void PlayerAvatarSelection::DeregisterAvatar(AvatarSelectionId selection, IAvatar& avatar) {
    Bodies& bodies = registeredAvatars[selection];
    if (const auto found = std::find(bodies.begin(), bodies.end(), &avatar); found != bodies.end())
        bodies.erase(found);
}

PlayerAvatarSelection::Result PlayerAvatarSelection::LoadAvatar(AvatarSelectionId selection,
                                                                std::shared_ptr<IBlackboard> metadata) {
    // An unknown id does not stop here: Switch makes the same check and fails the result, so the
    // caller still gets an object to wait on.
    if (!RecordChoice(selection, metadata.get()))
        Log::Error("No avatar found to copy metadata to");

    const auto result = std::make_shared<AvatarSelectionYieldInstruction>();
    StartCoroutine(Switch(selection, result));
    return result;
}

std::shared_ptr<YieldInstruction> PlayerAvatarSelection::LoadDefaultAvatar() {
    // A known selectedAvatar wins, and the global save is then not read. The last resort sets the
    // id directly and leaves the blackboard as it was.
    if (!FindSelection(selectedAvatar)) {
        const Saving::SaveFileGlobalData global = Saving::SaveFile::GetGlobalData().ValueOrDefault();
        if (!RecordChoice(global.avatarSelection, global.avatarSelectionMetadata.get()))
            selectedAvatar = defaultAvatar->Id();
    }

    const auto result = std::make_shared<AvatarSelectionYieldInstruction>();
    StartCoroutine(SwitchOrFallBack(selectedAvatar, result));
    return result;
}

void PlayerAvatarSelection::OnCreate() {
    // Lookups and Marshal dereference every entry, so the nulls must go before either can run.
    std::erase(avatars, nullptr);
    activeAvatar = defaultAvatar->Id();
    registration.Register({MarshalUtil::TypeMisc, MarshalUtil::IdAvatarSelection}, *this);
}

void PlayerAvatarSelection::Marshal(IDataObjectMarshaller& marshal) {
    // The active avatar is not marshalled; a restored choice is worn once LoadDefaultAvatar runs.
    MarshalField(marshal, "selectedAvatar", selectedAvatar);

    for (const auto& selection : avatars) {
        EnterBlock(marshal, selection->id);
        selection->Marshal(*blackboard, marshal);
        marshal.ExitBlock();
    }
}

const AvatarSelection* PlayerAvatarSelection::FindSelection(AvatarSelectionId id) const {
    const auto found = std::ranges::find(avatars, id, &AvatarSelection::Id);
    return found != avatars.end() ? found->get() : nullptr;
}

bool PlayerAvatarSelection::RecordChoice(AvatarSelectionId id, IBlackboard* metadata) {
    const AvatarSelection* selection = FindSelection(id);
    if (!selection)
        return false;

    // An unknown id has returned by now, so it changes neither the choice nor the blackboard.
    selectedAvatar = id;
    if (metadata)
        selection->CopyMetadata(*metadata, *blackboard);
    return true;
}

Routine PlayerAvatarSelection::Switch(AvatarSelectionId id, Result result) {
    const FailIfUnfinished guard{*result};
    if (!FindSelection(id)) {
        result->Fail(fmt::format("No avatar for id '{}'", id.id));
        Log::Error("No avatar found for {}", id.id);
        co_return;
    }

    std::vector<Preparation> preparations;
    // Walks a copy, so that a body which registers or deregisters during MakeActive cannot
    // invalidate the loop.
    for (const Handle<IAvatar>& avatar : Bodies(registeredAvatars[id])) {
        if (avatar)
            preparations.push_back({avatar, avatar->MakeActive(blackboard)});
    }

    for (bool isAnyAtWork = true; isAnyAtWork;) {
        isAnyAtWork = Poll(preparations, *result);
        co_await NextFrame();
    }

    // One failure cancels every preparation, even the successful ones, and leaves the old bodies
    // active. The message is that of the first failed body in order of registration.
    const auto failed =
        std::ranges::find_if(preparations, [](const Preparation& each) { return each.load->IsError(); });
    if (failed != preparations.end()) {
        for (const Preparation& preparation : preparations)
            preparation.load->Cancel();
        result->Fail(failed->load->ErrorMessage());
        co_return;
    }

    // Reloading the active choice skips this, as it would deactivate the very bodies about to be
    // committed. Nothing from here to Finish suspends, so no frame passes between the old bodies
    // and the new.
    if (activeAvatar != id)
        DeactivateCurrent();
    for (const Preparation& preparation : preparations)
        preparation.load->Commit();

    activeAvatar = id;
    result->Finish();
}

Routine PlayerAvatarSelection::SwitchOrFallBack(AvatarSelectionId id, Result result) {
    const FailIfUnfinished guard{*result};

    // The first try has a result of its own: failing the caller's would end its wait before the
    // fallback had run. The progress of this try is therefore not passed on.
    const auto attempt = std::make_shared<AvatarSelectionYieldInstruction>();
    co_await Switch(id, attempt);
    if (!attempt->IsError()) {
        result->Finish();
        co_return;
    }

    Log::Error("Failed to load stored default, loading fallback default");
    // Switch completes the caller's result itself. selectedAvatar keeps the choice that failed, so
    // a later LoadDefaultAvatar tries it again.
    co_await Switch(defaultAvatar->Id(), result);
}

void PlayerAvatarSelection::DeactivateCurrent() {
    for (const Handle<IAvatar>& avatar : Bodies(registeredAvatars[activeAvatar])) {
        if (avatar)
            avatar->Deactivate();
    }
}

} // namespace Marovane::Actors
