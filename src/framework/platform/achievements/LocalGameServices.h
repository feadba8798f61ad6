#pragma once

#include "engine/base/FileSystem.h"
#include "framework/platform/achievements/IGameServices.h"

namespace Tolvex::Platform {

/// Keeps the player's achievements in one JSON file, and always answers at once. Progress is never lowered.
///
/// A damaged file is moved aside. One that can be neither read nor moved fails the sign-in, so that nothing
/// is written over it.
class LocalGameServices final : public IGameServices {
public:
    LocalGameServices(Path file, Ref<AchievementList> definitions)
        : file(std::move(file)), definitions(std::move(definitions)) {}

    bool IsAvailable() const override { return true; }
    bool IsAuthenticated() const override { return isAuthenticated; }
    void Authenticate() override;

    const AchievementList& Definitions() const override { return *definitions; }
    const PlayerAchievements& Achievements() const override { return achievements; }

    void ReportProgress(const std::string& id, double percent,
                        std::function<void(const std::string&)> onDone) override {
        onDone(Record(id, percent));
    }

private:
    std::error_code Load();
    std::error_code KeepDamagedFileAside() const;
    std::error_code Store(const PlayerAchievements& changed) const;

    /// Answers an error text.
    std::string Record(const std::string& id, double percent);

    Path file;
    Ref<AchievementList> definitions;
    PlayerAchievements achievements;
    bool isAuthenticated = false;
};

} // namespace Tolvex::Platform
