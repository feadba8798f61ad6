/*
 * Drives the activator with lamps that write +name when switched on and -name when switched off,
 * so one string shows what happened and in which order. The fixture's service ranks systems before
 * actors and keeps an object on for one second after it stops being wanted. Registering does not
 * switch a lamp on by itself; that happens in a pass, reached by stepping time or by ManualUpdate.
 */
#include "game/activation/Activator.h"
#include "support/AllocationCounter.h"
#include "support/ServicesFixture.h"

namespace Marovane::Activation {

namespace {

using namespace ActivationOrderIdConsts;

struct Lamp final : IActivateable, IActivationCondition {
    Lamp(std::string name, std::string& journal) : name(std::move(name)), journal(journal) {}

    void Activate() override {
        journal += "+" + name;
        // Comes after the journal entry, so a lamp whose callback throws still shows its +.
        onActivate();
    }

    void Deactivate() override { journal += "-" + name; }
    bool IsEligibleForActivation() override { return isWanted; }
    bool IsEligibleForDeactivation() override { return !isWanted; }

    std::string name;
    std::string& journal;
    bool isWanted = true;
    Delegate<void()> onActivate;
};

class Activating : public ServicesFixture {
protected:
    Activating() {
        Add<ActivatorService>(
            std::make_unique<SmartActivationBehaviour>(1.0f, std::vector{OrderSystems, OrderActors}), 0.1f);
    }

    std::string journal;
    Lamp a{"a", journal};
    Lamp b{"b", journal};
};

TEST_F(Activating, GoesByGroupAndKeepsAnObjectOnForTheDelay) {
    Lamp unlisted("u", journal);
    Activator::Register(unlisted, unlisted, OrderMisc);
    Activator::Register(a, a, OrderActors);
    Activator::Register(b, b, OrderSystems);
    EXPECT_EQ(journal, "");

    StepSeconds(0.2);
    a.isWanted = false;
    StepSeconds(0.5);
    // Listed groups go in the order of the list and the unlisted one last, whatever the order of
    // registration. Unwanted for 0.5 s, a is still on; after 1.2 s it is off.
    EXPECT_EQ(journal, "+b+a+u");

    StepSeconds(0.7);
    EXPECT_TRUE(Activator::Deregister(b).IsValid());
    EXPECT_FALSE(Activator::Deregister(b).IsValid());
    EXPECT_EQ(journal, "+b+a+u-a-b");
}

TEST_F(Activating, APassSurvivesObjectsThatThrowLeaveOrDie) {
    auto dying = std::make_unique<Lamp>("d", journal);
    a.onActivate = [&] {
        Activator::Deregister(b);
        dying.reset();
        throw std::runtime_error("Fuse blown");
    };
    for (Lamp* lamp : {&a, dying.get(), &b})
        Activator::Register(*lamp, *lamp, OrderActors);

    Activator::ManualUpdate();
    Activator::ManualUpdate();

    // On leaving, b gets its -b although it was not on yet, and +b follows. The destroyed d leaves
    // no trace, and a is not tried again after its exception.
    EXPECT_EQ(journal, "+a-b+b");
    EXPECT_EQ(log.Take(LogLevel::Error, "Fuse blown"), 1);
}

TEST_F(Activating, WhileShadersLogTheirCompilationWhatRegistersGoesOnAndStaysOn) {
    a.isWanted = false;
    Shader::SetLogsCompilation(true);
    Activator::Register(a, a, OrderActors);
    Shader::SetLogsCompilation(false);
    Activator::Register(b, b, OrderActors);

    Activator::ManualUpdate();
    b.isWanted = false;
    StepSeconds(2.5);

    EXPECT_EQ(journal, "+a+b-b") << "a ignores its own wish to stay off, b follows its own";
}

TEST_F(Activating, AStreetOfLampsGoingOnAndOffAllocatesNothingOnceUnderWay) {
    // Growth of the journal itself must not count as an allocation.
    journal.reserve(4096);
    Activator::Register(a, a, OrderActors);
    Activator::Register(b, b, OrderActors);
    const auto flip = [&] {
        a.isWanted = !a.isWanted;
        b.isWanted = !b.isWanted;
        StepSeconds(1.2);
    };
    // Two uncounted rounds let containers reach their working size and leave both lamps wanted, so
    // the counted rounds switch them off and on.
    flip();
    flip();

    const std::string before = journal;
    const AllocationCounter allocations;
    flip();
    flip();
    // Read before the next check, whose string concatenation may allocate.
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(journal, before + "-a-b+a+b") << "both lamps went off and on again";
}

} // namespace

} // namespace Marovane::Activation
