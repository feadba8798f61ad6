#pragma once

#include "app/Game.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Folders.h"
#include "engine/os/Application.h"
#include "game/contracts/easel/IEaselPaintingRunner.h"
#include "game/venue/Venue.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Marovane::Easel {

/// The real game, offscreen in a folder of its own, with a new career entered; a test may enter another. Records
/// how each sitting at an easel ends, and fails on any logged error.
class CareerStage : public testing::Test {
protected:
    void SetUp() override {
        Launch([](SaveFileHandle slot) { return VenueFlow::Venue::NewGame(slot); });
    }

    void TearDown() override {
        game.reset();
        EXPECT_EQ(log.Take(LogLevel::Error), std::vector<std::string>());
    }

    void Launch(auto enterCareer, std::optional<AudioOutput> output = std::nullopt,
                const std::function<void()>& alterData = {}) {
        game.reset();
        Folders::RedirectUserFolders(folder.path);
        game.emplace(GameOptions{.window = Window::Kind::Offscreen});
        if (alterData)
            alterData();
        if (output)
            AudioSystem::Get().output = output;
        Window::SkipDrawing(true);
        game->Start();

        // The title refuses until it has been loaded. Loading goes on in worker threads too, which a busy machine
        // slows while the frames spin on, so the wait is bounded by the clock rather than by frames.
        AsyncOperationPtr<> entering;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while ((!entering || !entering->Result().IsValid()) && std::chrono::steady_clock::now() < deadline) {
            if (!entering || !entering->KeepWaiting())
                entering = enterCareer(SaveFileHandle(0));
            Step();
        }
        if (!entering->Result().IsValid())
            throw std::runtime_error("the career was not entered in five minutes");
        Inject::Get<IEaselPaintingRunner>()->onFinish.Add(
            [this](bool wantsTake) { endings.push_back(wantsTake); });
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Application::RunFrame(1.0 / 60.0);
    }

    TemporaryFolder folder;
    LogCapture log;
    std::optional<Game> game;
    std::vector<bool> endings;
};

} // namespace Marovane::Easel
