/*
 * Loads achievement progress from a JSON file at sign-in, holds it in memory and rewrites the
 * whole file when progress rises. Authenticate must succeed first, since Record turns reports away
 * until then. A missing file counts as an empty record, and so does a damaged one once it has been
 * renamed.
 */
#include "framework/platform/achievements/LocalGameServices.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"

#include <nlohmann/json.hpp>

namespace Tolvex::Platform {

namespace {

using Json = nlohmann::json;

// One bad entry makes the whole text invalid, so that Load cannot take over part of a record and
// later write it back without the rest.
std::optional<PlayerAchievements> Parse(const std::string& text) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the next test.
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object())
        return std::nullopt;

    PlayerAchievements parsed;
    for (const auto& [id, entry] : document.items()) {
        const auto percent = entry.find("percent");
        const auto reported = entry.find("reported");
        if (percent == entry.end() || !percent->is_number() || reported == entry.end() ||
            !reported->is_number_integer())
            return std::nullopt;

        parsed[id] = {percent->get<double>(), reported->get<std::int64_t>()};
    }
    return parsed;
}

} // namespace

void LocalGameServices::Authenticate() {
    const std::error_code error = Load();
    if (error)
        Log::Error("Achievements are off, since {} cannot be used: {}", file.string(), error.message());

    // Set before the event is raised, because the listener asks IsAuthenticated while handling it.
    isAuthenticated = !error;
    onAuthStatusChanged.Raise(error ? error.message() : std::string());
}

std::error_code LocalGameServices::Load() {
    const FileResult<std::string> text = Files().ReadText(file);
    if (!text)
        return text.IsNotFound() ? std::error_code() : text.Error();

    std::optional<PlayerAchievements> parsed = Parse(*text);
    if (!parsed)
        return KeepDamagedFileAside();

    achievements = std::move(*parsed);
    return {};
}

std::error_code LocalGameServices::KeepDamagedFileAside() const {
    Path aside = file.string() + ".damaged";
    // Earlier copies are kept: the endings tried are .damaged, then .damaged2, .damaged3 and so
    // on, until a name is free.
    for (int number = 2; Files().Exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", file.string(), number);

    const std::error_code error = Files().Rename(file, aside);
    if (!error)
        Log::Error("The achievements file is damaged. It has been kept as {}.", aside.string());

    return error;
}

std::error_code LocalGameServices::Store(const PlayerAchievements& changed) const {
    Json document = Json::object();
    for (const auto& [id, achievement] : changed)
        document[id] = {{"percent", achievement.percent}, {"reported", achievement.lastReported}};

    if (const std::error_code error = Files().CreateFolders(file.parent_path()))
        return error;

    return Files().WriteAtomically(file, AsBytes(document.dump(2)));
}

std::string LocalGameServices::Record(const std::string& id, double percent) {
    if (!isAuthenticated)
        return "Not signed in";

    const AchievementEntryInfo* definition = definitions->Find(id);
    if (!definition)
        return "Unknown achievement";

    const PlayerAchievement reported{std::min(percent, PlayerAchievement::complete),
                                     Time::ToFileTime(Time::UtcNow())};
    const auto known = achievements.find(id);
    // Reporting 40 when 60 is stored succeeds without a write, and the earlier time stays. An
    // equal percent is treated likewise.
    if (known != achievements.end() && known->second.percent >= reported.percent)
        return {};

    // The changed copy is stored before it replaces the record in memory. After a failed write the
    // old progress still stands there, so a repeated report is tried again and not skipped as
    // known.
    PlayerAchievements changed = achievements;
    changed[id] = reported;
    if (const std::error_code error = Store(changed)) {
        Log::Error("Could not write {}: {}", file.string(), error.message());
        return error.message();
    }

    achievements = std::move(changed);
    if (reported.IsCompleted())
        Log::Info("Achievement earned: {}", definition->title);

    return {};
}

} // namespace Tolvex::Platform
