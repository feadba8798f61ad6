/*
 * Graph steps that open a menu for a character and hold the flow until it is closed. MenuUnit owns
 * the whole course: it reads the mode, has the derived class open the menu through the menu
 * runner, polls once a frame, lets the derived class read the result, and then triggers the shared
 * output. Derived classes add only their own ports and the call that begins their menu.
 */
#include "engine/graphs/Unit.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/menus/IMenuRunner.h"
#include "game/conversation/units/UnitFamilies.h"
#include "game/core/injection/Inject.h"

namespace Marovane::UVS {
namespace {

using ActorInput = ValueInput<Handle<IActor>>;

/// A menu outlives no conversation: however the flow that waits for it is stopped, the menu is given up, and
/// the menu runner closes it and lets saving go on.
template<class Result>
struct ClosedWithTheFlow {
    WaitablePtr<Result> menu;

    ~ClosedWithTheFlow() {
        // After a normal close the menu is done and nothing happens here. Only a flow that is
        // destroyed in the middle of the wait gets as far as Abandon.
        if (!menu->IsDone())
            menu->Abandon();
    }
};

/// Opens a menu for a character and waits until it is closed. Without a mode it completes at once.
template<class Mode, class Result = void>
class MenuUnit : public Unit {
public:
    void Define(UnitPorts& ports) override {
        ports.Input("mode", mode);
        ports.RequiredInput("Character", character);
        ports.Output("Complete", complete);
    }

    Routine Run(GraphFlow& flow) const final {
        // Without a mode neither the character nor the derived class is asked, so Open can rely on
        // a real mode.
        if (const Ref<Mode> chosen = mode.Get(flow)) {
            const WaitablePtr<Result> menu = Open(flow, *character.Get(flow), *chosen);
            // Has to exist before the first wait. It lives in the coroutine's frame, so destroying
            // a suspended flow runs its destructor.
            const ClosedWithTheFlow closing{menu};
            while (!menu->IsDone())
                co_await NextFrame();
            // Comes before the output is triggered, so that the branch can read values which the
            // derived class sets here.
            OnClosed(flow, *menu);
        }
        co_await flow.Trigger(complete);
    }

protected:
    virtual WaitablePtr<Result> Open(GraphFlow& flow, IActor& user, const Mode& chosen) const = 0;
    // Does nothing by default, for menus that have no result to pass on.
    virtual void OnClosed(GraphFlow&, IWaitable<Result>&) const {}

    InjectReference<IMenuRunner> menus;

private:
    ValueInput<Ref<Mode>> mode;
    ActorInput character;
    ControlOutput complete;
};

class ShopMenu final : public MenuUnit<ShopMenuModeDefinition, ShopMenuResult> {
public:
    void Define(UnitPorts& ports) override {
        // Declares mode, character and the completing output, which the inherited Run uses. The
        // other overrides of Define need the same call.
        MenuUnit::Define(ports);
        ports.RequiredInput("Shop", shop);
        ports.Output("Fame to Gain", fameToGain);
    }

private:
    WaitablePtr<ShopMenuResult> Open(GraphFlow& flow, IActor& user,
                                     const ShopMenuModeDefinition& chosen) const override {
        return menus->BeginShop(user, *shop.Get(flow), chosen.Id());
    }

    void OnClosed(GraphFlow& flow, IWaitable<ShopMenuResult>& menu) const override {
        // Resolve is reached only after the wait has seen the menu done, so the result is there to
        // be read.
        fameToGain.Set(flow, menu.Resolve().fameToGain);
    }

    ActorInput shop;
    ValueOutput<float> fameToGain;
};

class StudioEditMenu final : public MenuUnit<StudioEditMenuModeDefinition> {
public:
    void Define(UnitPorts& ports) override {
        MenuUnit::Define(ports);
        ports.RequiredInput("Studio", studio);
    }

private:
    WaitablePtr<> Open(GraphFlow& flow, IActor& user,
                       const StudioEditMenuModeDefinition& chosen) const override {
        return menus->BeginStudioEdit(user, *studio.Get(flow), chosen.Id());
    }

    ActorInput studio;
};

class ToolboxMenu final : public MenuUnit<InventoryTransferModeDefinition> {
public:
    void Define(UnitPorts& ports) override {
        MenuUnit::Define(ports);
        ports.RequiredInput("Toolbox", toolbox);
    }

private:
    WaitablePtr<> Open(GraphFlow& flow, IActor& user,
                       const InventoryTransferModeDefinition& chosen) const override {
        return menus->BeginInventoryTransfer(user, *toolbox.Get(flow), chosen.Id());
    }

    ActorInput toolbox;
};

// Needs no target beside the character, so the inherited ports are enough and Define is not
// overridden.
class BrowseHistoricalPaintingsMenu final : public MenuUnit<HistoryMenuModeDefinition> {
private:
    WaitablePtr<> Open(GraphFlow&, IActor& user, const HistoryMenuModeDefinition& chosen) const override {
        return menus->BeginHistory(user, chosen.Id());
    }
};

} // namespace

void RegisterMenuUnits(TypeRegistry& registry) {
    // With the ending, so that the menus themselves can keep the plain names.
    registry.Add<ShopMenu>("ShopMenuUnit");
    registry.Add<StudioEditMenu>("StudioEditMenuUnit");
    registry.Add<ToolboxMenu>("ToolboxMenuUnit");
    registry.Add<BrowseHistoricalPaintingsMenu>("BrowseHistoricalPaintingsMenuUnit");
}

} // namespace Marovane::UVS
