/*
 * Runs a small service through the base class that guards, starts, counts and ends operations. A
 * call goes from the static Bakery to the newest BakeryService, passes its guards and starts a
 * coroutine, which waits on the shared timer and then ends the operation that the caller holds.
 * The tests steer this by swapping the oven, finishing or failing the timer and stepping frames,
 * and the fixture's log shows what was reported.
 */
#include "framework/services/ServiceBase.h"
#include "support/ServicesFixture.h"

namespace Tolvex::Services {
namespace {

using enum ServiceResultCode;
using testing::ElementsAre;

struct Oven : IProvider {
    Oven(bool enabled, bool ready) : enabled(enabled), ready(ready) {}

    bool IsServiceEnabled() const override { return enabled; }
    bool CanPerformRequests() const override {
        // Fails the test if a guard asks about readiness before it knows that the provider is
        // enabled, so the order of the two questions is checked too.
        EXPECT_TRUE(enabled) << "A disabled provider was asked for more.";
        return ready;
    }

    bool enabled;
    bool ready;
};

class BakeryService : public ServiceBase {
public:
    explicit BakeryService(IServiceMonitor& monitor) : ServiceBase(monitor, "BakeryService") {}

    AsyncOperationPtr<int> Bake(int loaves) {
        // The first guard to fail decides the code: with a busy oven and 0 loaves the answer is
        // AccessDenied, not Failure.
        return StartConditional()
            .RequireProviders(oven, spareOven)
            .Require(loaves > 0)
            .StartOperation(&BakeryService::RunBake, loaves);
    }

    AsyncOperationPtr<> Burn(bool finishFirst) {
        return StartOperation(&BakeryService::RunBurn, finishFirst);
    }

    OperationResult<int> Temperature() const {
        OperationResult<int> result;
        // When DoBasicChecks returns false it has written the reason into result, which is then
        // returned as the failure.
        return DoBasicChecks(oven, result) ? 220 : result;
    }

    DataFetchRequest<int> Stock() const { return DataFetchRequest<int>(12); }

    Oven* oven = nullptr;
    std::unique_ptr<Oven> spareOven = std::make_unique<Oven>(true, true);
    // All batches wait on this one timer, so ending it releases them together.
    RequestResultPtr<> timer = RequestResult<>::Create();
    int batchesStarted = 0;

private:
    Routine RunBake(ServiceOperationPtr<int> operation, int loaves) {
        ++batchesStarted;
        const auto request = AsyncRequest<>::Create(timer);
        co_await request;
        // On a failed request the check itself fails the operation and logs the line, so nothing
        // is left to do here.
        if (RequestResultCheck(*request, *operation))
            operation->Finish(loaves);
    }

    Routine RunBurn(ServiceOperationPtr<> operation, bool finishFirst) {
        // Moves the throw into a later frame, outside the call to StartOperation.
        co_await NextFrame{};
        if (finishFirst)
            operation->Finish();
        throw std::runtime_error("smoke");
    }
};

struct Bakery : StaticServiceAccessor<BakeryService> {
    static auto Bake(int loaves) { return Forward(&BakeryService::Bake, loaves); }
    static auto Temperature() { return Forward(&BakeryService::Temperature); }
    static auto Stock() { return Forward(&BakeryService::Stock); }
};

class ServiceBaseTest : public ServicesFixture {
protected:
    ServiceBaseTest() { bakery.oven = &goodOven; }

    Oven goodOven{true, true};
    BakeryService& bakery = Add<BakeryService>();
};

struct Listener : IUpdateListener {
    void Update() override { onUpdate(); }

    // Has to be set before the first pass, since calling an empty std::function throws.
    std::function<void()> onUpdate;
};

} // namespace

TEST_F(ServiceBaseTest, AFailedGuardEndsTheOperationWithoutStartingIt) {
    Oven disabled(false, true);
    Oven busy(true, false);
    const struct {
        const char* name;
        Oven* oven;
        ServiceResultCode code;
    } cases[] = {
        {"no provider", nullptr, Disabled},
        {"a disabled provider", &disabled, Disabled},
        {"a busy provider", &busy, AccessDenied},
        {"a failed condition", &goodOven, Failure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bakery.oven = c.oven;
        const auto operation = Bakery::Bake(0);

        EXPECT_FALSE(operation->KeepWaiting());
        EXPECT_EQ(operation->Result().ResultCode(), c.code);
        EXPECT_EQ(Bakery::Temperature().ResultCode(), c.code == Failure ? Success : c.code);
        // Only the failed condition logs this line, and just once: Take returns a count, compared
        // here with true as 1.
        EXPECT_EQ(log.Take(LogLevel::Info, "INFO [BakeryService]: Condition not met"), c.code == Failure);
    }
    EXPECT_EQ(bakery.batchesStarted, 0);
    EXPECT_EQ(bakery.ActiveOperations(), 0);
}

TEST_F(ServiceBaseTest, AnOperationRunsAcrossSceneLoadsAndIsCountedOnce) {
    const auto kept = Bakery::Bake(3);
    const auto aborted = Bakery::Bake(4);
    // Each routine has already run up to its first wait when Bake returns.
    EXPECT_EQ(bakery.batchesStarted, 2);

    aborted->Abort();
    Scenes::Load("Empty");
    Step(3);
    // The aborted batch no longer counts, though its routine still waits on the timer. Once the
    // timer ends, the routine's Finish(4) leaves the result Cancelled.
    EXPECT_EQ(Monitor().ActiveOperations(), 1);

    bakery.timer->Finish();
    EXPECT_EQ(Await(kept).ValueOrDefault(), 3);
    EXPECT_EQ(Await(aborted).ResultCode(), Cancelled);
    EXPECT_EQ(Monitor().ActiveOperations(), 0);
}

TEST_F(ServiceBaseTest, AFailedRequestFailsTheOperationWithOneLine) {
    bakery.timer->Fail("no flour", IOFailure);

    EXPECT_EQ(Await(Bakery::Bake(1)).ResultCode(), IOFailure);
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("ERROR [BakeryService]: no flour (IOFailure)"));
}

TEST_F(ServiceBaseTest, ARoutineThatThrowsFailsItsOperationUnlessThatHasEnded) {
    EXPECT_EQ(Await(bakery.Burn(false)).ResultCode(), UnexpectedError);
    EXPECT_EQ(Await(bakery.Burn(true)).ResultCode(), Success);

    EXPECT_EQ(log.Take(LogLevel::Error, "smoke"), 2);
    EXPECT_EQ(bakery.ActiveOperations(), 0);
}

TEST_F(ServiceBaseTest, AWaitingRoutineGoesOnOnlyOnceTheOperationHasEnded) {
    struct Customer : Trackable {
        Routine Buy(AsyncOperationPtr<int> order) {
            co_await order;
            loaves = order->Result().ValueOrDefault();
        }

        // Tells a routine that has not gone on (-1) from one that read a failed result, which
        // would give 0.
        int loaves = -1;
    } customer;

    Routines::Start(customer, customer.Buy(Bakery::Bake(2)));
    Step(3);
    EXPECT_EQ(customer.loaves, -1);

    bakery.timer->Finish();
    Step(2);
    EXPECT_EQ(customer.loaves, 2);
}

TEST_F(ServiceBaseTest, ACallAfterTheMonitorHasGoneEndsAtOnce) {
    Monitor().Owner().DestroyNow();
    Step();

    EXPECT_EQ(Bakery::Bake(1)->Result().ResultCode(), Disabled);
}

TEST_F(ServiceBaseTest, AFacadeFollowsTheNewestServiceAndAnswersDisabledWithoutOne) {
    const auto outlivesItsService = Bakery::Bake(1);
    const BakeryService& second = Add<BakeryService>();
    EXPECT_EQ(Bakery::Service(), &second);
    EXPECT_EQ(Monitor().NumServices(), 2);

    Restart();
    // The service is gone but the caller's operation is not, so Abort has to work without it.
    outlivesItsService->Abort();
    EXPECT_EQ(Bakery::Temperature().ResultCode(), Disabled);
    EXPECT_EQ(Bakery::Stock().RelevantCode(), Disabled);
    EXPECT_EQ(Await(Bakery::Bake(1)).ResultCode(), Disabled);
}

TEST_F(ServiceBaseTest, AListenerAddedDuringAPassIsCalledInThatPass) {
    std::string trace;
    Listener first;
    Listener late;
    late.onUpdate = [&] { trace += "late "; };
    first.onUpdate = [&] {
        trace += "first ";
        Monitor().AddUpdateListener(late);
    };

    Monitor().AddUpdateListener(first);
    Step(2);

    // In the first pass first adds late, which runs in the same pass. The second pass adds late
    // again, and as duplicates are kept it runs twice.
    EXPECT_EQ(trace, "first late first late late ");
}

} // namespace Tolvex::Services
