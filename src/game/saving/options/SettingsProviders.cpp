/*
 * Runs loaders and savers step by step and keeps one shared collection between them and their
 * callers. A first successful load fills that collection and marks it valid, and later loads copy
 * from it until Invalidate clears the mark. A successful save refreshes the values but not the
 * mark, so a save before any load does not stop the next load from running.
 */
#include "game/saving/options/SettingsProviders.h"

#include "engine/base/Log.h"

namespace Marovane::Saving {

void SettingsCache::MarkValid() {
    Log::Info("Valid cache");
    hasCache = true;
}

void SettingsCache::Invalidate() {
    Log::Info("Invalidate cache");
    hasCache = false;
}

OperationResult<> SequenceSettingsLoader::Load(PlayerOptionsCollection& collection) const {
    return RunSteps([&](const ISettingsLoader& loader) { return loader.Load(collection); });
}

OperationResult<> SequenceSettingsSaver::Save(const PlayerOptionsCollection& collection) const {
    return RunSteps([&](const ISettingsSaver& saver) { return saver.Save(collection); });
}

OperationResult<> CachedLoader::Load(PlayerOptionsCollection& collection) const {
    if (settingsCache->HasCache()) {
        Log::Info("Used cache!");
    } else {
        // A failure returns before the mark is set, so the next call runs the loader again.
        const OperationResult<> result = inner->Load(settingsCache->optionsCollection);
        Log::Info("No Used cache!: {}", result.ResultCode());
        if (!result.IsValid())
            return result;

        settingsCache->MarkValid();
    }

    settingsCache->WriteTo(collection);
    return {};
}

OperationResult<> CachedSaver::Save(const PlayerOptionsCollection& collection) const {
    // The cache is what leaving the settings goes back to, so it takes only what was saved.
    const OperationResult<> result = inner->Save(collection);
    if (result.IsValid())
        collection.CopyTo(settingsCache->optionsCollection);
    return result;
}

} // namespace Marovane::Saving
