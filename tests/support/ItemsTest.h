#pragma once

#include "engine/scene/Template.h"
#include "framework/services/ServiceMonitor.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/core/injection/Inject.h"
#include "game/saving/SaveBytes.h"
#include "support/GraphicsTest.h"

namespace Marovane {

inline void PrintTo(const ItemStack& stack, std::ostream* out) {
    *out << stack.ToString();
}

} // namespace Marovane

namespace Marovane::Items {

using Stacks = std::vector<ItemStack>;

/// An actor with nothing but an id, since the game's own lies in a library above this one.
class BareActor : public Component, public IActor {
public:
    std::uint32_t id = 1;

    static void Describe(TypeBuilder<BareActor>& type) { type.Field("id", &BareActor::id); }

    ActorId Id() const override { return ActorId(id); }
    Vec3 Position() const override { return {}; }
    INode& RootNode() override { throw std::logic_error("no nodes"); }
    const IPersona& Persona() const override { throw std::logic_error("no persona"); }
    bool HasTag(std::string_view) const override { return false; }
    void DestroyGameObject() override {}
    void OnEnterConversation(IActor*) override {}
    void OnLeaveConversation(IActor*) override {}
    void IssueCommand(std::shared_ptr<IActorCommand>) override {}
    Modules GetModules() override { return {}; }
    std::unique_ptr<IModuleOverride> PushModuleOverride() override { return nullptr; }
    void PushCommandGroup() override {}
    void PopCommandGroup() override {}
    AnyReply Send(const AnyMessage& message) override { return message.Unresolved(); }
};

/// The game's own items, marshaller and paint cache, with a player, a stand, a toolbox and a buyer.
class ItemsTest : public GraphicsTest {
protected:
    static constexpr ActorId Player{1};
    static constexpr ActorId Stand{2};
    static constexpr ActorId Toolbox{3};
    static constexpr ActorId Buyer{4};

    explicit ItemsTest(Vec2i windowSize = {128, 72});

    /// Ends the career in memory and begins one from the save, with the catalogue of that key.
    bool Begin(const Saving::SaveBytes& save = {}, std::string_view catalog = "items/Catalog");
    static Saving::SaveBytes Save();
    static void AwaitPaint();

    static ItemId IdOf(const std::string& item) {
        return Assets::Load<ItemEntryBase>("items/" + item)->Reference();
    }
    IMonitoredInventory& Of(ActorId actor) const { return *inventories->Find(actor); }
    Stacks HeldBy(ActorId actor) const { return Of(actor).GetIterator().ToArray(); }

    InjectReference<IItemDatabase> items;
    InjectReference<IInventoryDictionary> inventories;
    Handle<GameObject> providers;
};

} // namespace Marovane::Items
