/*
 * Runs a whole offscreen game for each test and gives short ways to reach its canvases, actors and
 * pockets. Begin builds the game, opens its scene and loads a career; Step then moves time on by
 * frames of a sixtieth of a second, so a test often raises an event, steps, and then reads the
 * result. The lookups go through the running scene, the assets or the injected dictionaries, so
 * they need a game that has begun.
 */
#pragma once

#include "app/Game.h"
#include "engine/base/Folders.h"
#include "engine/os/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/assets/Assets.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/InjectObject.h"
#include "game/menus/MonoMenuRunner.h"
#include "game/saving/Marshaller.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane::Menus {

/// The real town with a new career in it. A test stands in for the screens, by raising their events.
class MenusTest : public testing::Test {
protected:
    MenusTest() { Begin(); }

    ~MenusTest() override {
        // The game goes first, so that errors logged while it shuts down fail the test too.
        game.reset();
        EXPECT_THAT(log.Take(LogLevel::Error), testing::IsEmpty());
    }

    /// Starts the game afresh, on a new career or on a saved one.
    void Begin(std::span<const std::uint8_t> save = {}) {
        game.reset();
        Folders::RedirectUserFolders(userFolder.path);
        game.emplace(GameOptions{.window = Window::Kind::Offscreen});
        Window::SkipDrawing(true);

        game->StartIn("Game");
        Step(10);
        // An empty span means a new career, loaded only if the opened scene has not loaded one
        // itself; a given save is loaded in either case.
        if (!save.empty() || !Saving::Marshaller::IsLoaded())
            ASSERT_TRUE(Saving::Marshaller::Load(save).IsValid());
        Step(30);
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Application::RunFrame(1.0 / 60.0);
    }

    template<class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (GameObject* root : Scenes::Active().Roots())
            std::ranges::copy(root->GetComponentsInChildren<T>(Inactive::Include), std::back_inserter(found));

        return found;
    }

    template<class Canvas>
    static auto& Screen() {
        return FindAll<Canvas>().at(0)->Data();
    }

    template<class Mode>
    static auto ModeId(const std::string& name) {
        return Assets::Load<Mode>("menus/Modes/" + name)->Id();
    }

    static ItemId Item(const std::string& key) {
        return Assets::Load<ItemEntryBase>("items/" + key)->Reference();
    }
    static ActorId Prop(const std::string& name) {
        return Assets::Load<ActorDefinition>("studio/Actors/" + name)->Id();
    }
    static IActor& Actor(ActorId id) { return *Inject::Get<IActorDictionary>()->FindActor(id); }

    IInventory& Of(ActorId actor) const { return *inventories->Find(actor); }
    IInventory& Of(ActorId actor, const std::string& pocket) const {
        return *inventories->Find(actor, Assets::Load<SubInventoryDefinition>(pocket)->Id());
    }

    int Held(ActorId actor, const std::string& item) const {
        return Of(actor).GetIterator().Count(Item(item));
    }
    int Money() const { return Held(player, "Tokens/Money"); }

    // Takes the whole purse before giving, so the amount is exact: with 50 held, SetMoney(8) takes
    // 50 and gives 8.
    void SetMoney(int amount) const {
        Of(player).Take({Item("Tokens/Money"), Money()});
        Of(player).Give({Item("Tokens/Money"), amount});
    }

    static constexpr ActorId player{1};

    LogCapture log;
    TemporaryFolder userFolder;
    std::optional<Game> game;

    // These are made before the constructor's body starts the first game, and the same ones serve
    // after a restart.
    InjectReference<IMenuRunner> menus;
    InjectReference<IItemDatabase> items;
    InjectReference<IInventoryDictionary> inventories;
};

} // namespace Marovane::Menus
