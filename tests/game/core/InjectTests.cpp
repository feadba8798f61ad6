/*
 * Checks how providers take over from, and hand back to, the alias declared for their interface.
 * Users hold the alias, not a provider, so a reference taken once follows each change. Enabling a
 * provider puts it in place, and disabling or destroying it brings back the default, but only if
 * it was still the current one. Aliases have to be declared before a provider is enabled or an
 * interface is looked up.
 */
#include "game/core/injection/InjectBehaviour.h"
#include "game/core/injection/InjectObject.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane {
namespace {

using testing::ElementsAre;

struct IBell {
    virtual ~IBell() = default;

    Event<> onRung;

    virtual int Pitch() const = 0;
};

struct DefaultBell : IBell {
    int Pitch() const override { return 0; }
};

// Naming onRung here makes the alias carry its subscribers from one provider to the next. Methods
// are forwarded by hand through Instance(), which is the current provider or else a DefaultBell.
struct BellAlias final : StatefulAlias<IBell, DefaultBell, &IBell::onRung> {
    int Pitch() const override { return Instance().Pitch(); }
};

struct IClock {
    virtual ~IClock() = default;
};

struct Tower final : InjectBehaviour, IClock, IBell {
    int pitch = 0;

    int Pitch() const override { return pitch; }

    void DefineInject(IInjectionDefiner& definer) override {
        definer.DefineAs<IClock>(this);
        definer.DefineAs<IBell>(this);
    }
};

struct HandBell final : InjectObject, IBell {
    // DefineAs runs in the body because the IBell part of the object, which follows InjectObject
    // in the list of bases, exists only by then. With autoSet off, nothing is provided until
    // Enable is called.
    explicit HandBell(bool autoSet) : InjectObject(autoSet) { DefineAs<IBell>(this); }

    using InjectObject::Enable;

    int Pitch() const override { return 9; }
};

class Injection : public EngineTest {
protected:
    Injection() {
        InjectFactory::DeclareAlias<BellAlias>();
        InjectFactory::DeclareAlias<ForwardingAlias<IClock, IClock>>();
    }

    static Tower& AddTower(int pitch) {
        return GameObject::Create("Tower").AddComponent<Tower>([=](Tower& tower) { tower.pitch = pitch; });
    }

    // Members are built before the constructor's body declares the aliases, so this looks its
    // alias up on use, not on creation.
    InjectReference<IBell> bell;
};

TEST_F(Injection, TheProviderEnabledLastIsCurrentAndNoneIsRemembered) {
    Tower& first = AddTower(1);
    Tower& second = AddTower(2);
    EXPECT_EQ(bell->Pitch(), 2);

    second.SetEnabled(false);
    // The first tower is still enabled, but the bell falls back to the default pitch of 0: no list
    // of earlier providers is kept.
    EXPECT_EQ(bell->Pitch(), 0);

    second.SetEnabled(true);
    first.SetEnabled(false);
    EXPECT_EQ(bell->Pitch(), 2);
    EXPECT_EQ(&*Inject::Get<IClock>(), static_cast<IClock*>(&second));
    // There were three enablings but only two definitions, one for each tower, so enabling again
    // reuses the first.
    EXPECT_EQ(log.Take(LogLevel::Info, "DefineInject 'Tower' (Tower)"), 2);
}

TEST_F(Injection, ADestroyedProviderHandsBackItsProxiesAndSubscribersSurvive) {
    int rings = 0;
    // The handler is added while no tower exists, then hears the first tower and, after that one
    // is destroyed, the second.
    bell->onRung.Add([&] { ++rings; });
    Tower& first = AddTower(1);
    first.onRung.Raise();

    first.Owner().Destroy();
    Step();
    EXPECT_EQ(bell->Pitch(), 0);
    EXPECT_EQ(Inject::AliasOf<IClock>().OverrideInstance(), nullptr);

    AddTower(2).onRung.Raise();
    EXPECT_EQ(rings, 2);
}

TEST_F(Injection, APlainProviderClearsOnlyTheProxiesThatAreStillItsOwn) {
    auto handBell = std::make_unique<HandBell>(false);
    EXPECT_EQ(bell->Pitch(), 0);
    handBell->Enable();
    EXPECT_EQ(bell->Pitch(), 9);
    handBell.reset();
    EXPECT_EQ(bell->Pitch(), 0);

    handBell = std::make_unique<HandBell>(true);
    EXPECT_EQ(bell->Pitch(), 9);
    AddTower(1);
    // The tower has replaced the hand bell by now, so destroying the bell must leave the tower's
    // pitch of 1 in place.
    handBell.reset();
    EXPECT_EQ(bell->Pitch(), 1);
}

TEST_F(Injection, ProvidersAreReadyBeforeTheirUsersAreCreated) {
    struct Listener : Component {
        int heard = -1;

        void OnCreate() override { heard = Inject::Get<IBell>()->Pitch(); }
    };
    // The inactive square holds back OnCreate, so the pitch can still be set after the tower is
    // added. The listener is on the parent and was added first, yet it must read 4, so providers
    // are served before other components.
    GameObject& square = GameObject::Create("Square");
    square.SetActive(false);
    const Listener& listener = square.AddComponent<Listener>();
    GameObject::Create("Tower", &square).AddComponent<Tower>().pitch = 4;

    square.SetActive(true);
    EXPECT_EQ(listener.heard, 4);
}

TEST_F(Injection, MisuseIsReported) {
    EXPECT_THROW(InjectFactory::DeclareAlias<BellAlias>(), std::logic_error);

    Inject::Init();
    EXPECT_THROW(Inject::Get<IBell>(), std::out_of_range);
    EXPECT_THROW(bell->Pitch(), std::out_of_range);

    // Each of the two interfaces gives one error on enabling, and the disabling adds none.
    AddTower(1).SetEnabled(false);
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("No Alias to override exists for type 'IClock'",
                                                       "No Alias to override exists for type 'IBell'"));
}

} // namespace
} // namespace Marovane
