#pragma once

#include "engine/base/Log.h"
#include "framework/services/IProvider.h"
#include "framework/services/results/OperationResult.h"
#include "game/saving/options/PlayerOptionsCollection.h"

#include <algorithm>
#include <memory>

namespace Marovane::Saving {

/// A step in loading or saving the options. Most can always run.
class SettingsProvider : public IProvider {
public:
    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }

protected:
    /// Failure when the action throws, which is logged.
    static OperationResult<> Guarded(auto action) {
        return Log::Guard(action) ? ServiceResultCode::Success : ServiceResultCode::Failure;
    }
};

class ISettingsLoader : public SettingsProvider {
public:
    virtual OperationResult<> Load(PlayerOptionsCollection& collection) const = 0;
};

class ISettingsSaver : public SettingsProvider {
public:
    virtual OperationResult<> Save(const PlayerOptionsCollection& collection) const = 0;
};

/// The options as last loaded or saved, so that leaving the settings pages reads no file.
class SettingsCache {
public:
    bool HasCache() const { return hasCache; }
    void MarkValid();
    void Invalidate();

    void WriteTo(PlayerOptionsCollection& destination) const { optionsCollection.CopyTo(destination); }

    PlayerOptionsCollection optionsCollection;

private:
    bool hasCache = false;
};

/// Steps that run in order until one fails. It can serve only when each of them can.
template<typename Step>
class SettingsSequence : public Step {
public:
    template<std::derived_from<Step> T, typename... Arguments>
    void Add(Arguments&&... arguments) {
        Add(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    }

    void Add(std::shared_ptr<const Step> step) { steps.push_back(std::move(step)); }

    bool IsServiceEnabled() const override { return std::ranges::all_of(steps, &Step::IsServiceEnabled); }
    bool CanPerformRequests() const override { return std::ranges::all_of(steps, &Step::CanPerformRequests); }

protected:
    OperationResult<> RunSteps(auto run) const {
        for (const auto& step : steps) {
            if (const OperationResult<> result = run(*step); !result.IsValid())
                return result;
        }
        return {};
    }

private:
    std::vector<std::shared_ptr<const Step>> steps;
};

/// A step that works on the shared cache in place of the caller's collection.
template<typename Step>
class CachedSettingsStep : public Step {
public:
    CachedSettingsStep(std::unique_ptr<Step> inner, std::shared_ptr<SettingsCache> settingsCache)
        : inner(std::move(inner)), settingsCache(std::move(settingsCache)) {}

    bool IsServiceEnabled() const override { return inner->IsServiceEnabled(); }
    bool CanPerformRequests() const override { return inner->CanPerformRequests(); }

protected:
    std::unique_ptr<Step> inner;
    std::shared_ptr<SettingsCache> settingsCache;
};

class SequenceSettingsLoader final : public SettingsSequence<ISettingsLoader> {
public:
    OperationResult<> Load(PlayerOptionsCollection& collection) const override;
};

class SequenceSettingsSaver final : public SettingsSequence<ISettingsSaver> {
public:
    OperationResult<> Save(const PlayerOptionsCollection& collection) const override;
};

/// Runs its loader only until one load into the cache has succeeded. A failure leaves the target untouched.
class CachedLoader final : public CachedSettingsStep<ISettingsLoader> {
public:
    using CachedSettingsStep::CachedSettingsStep;

    OperationResult<> Load(PlayerOptionsCollection& collection) const override;
};

class CachedSaver final : public CachedSettingsStep<ISettingsSaver> {
public:
    using CachedSettingsStep::CachedSettingsStep;

    OperationResult<> Save(const PlayerOptionsCollection& collection) const override;
};

} // namespace Marovane::Saving
