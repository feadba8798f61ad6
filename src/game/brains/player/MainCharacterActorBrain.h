#pragma once

#include "game/actors/brain/BrainFSMExts.h"
#include "game/brains/player/MainCharacterActorBrainConfig.h"
#include "game/brains/player/MainCharacterActorBrainData.h"
#include "game/contracts/messages/ItemMessages.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/input/intents/TouchClickIntentBroadcaster.h"
#include "game/input/polled/UIBarredPlayerInput.h"
#include "game/screens/walking/TraversalMenuUI.h"

namespace Marovane::Brains {

/// Decides what the player can do at each moment, and which messages the player's actor serves.
///
/// It waits for the intro and two seconds more, refusing everything. From then on:
///
///     free  <->  placing, pause, scripted conversation
///     free   ->  stopping  ->  conversation  ->  (choose items  ->)  free
///     free or conversation  <->  boat, teleport
///
/// Pick-ups and gains are served in all of these. A teleport is parked until the player is free or talking.
class MainCharacterActorBrain final : public Actors::IActorBrain {
public:
    MainCharacterActorBrain(const MainCharacterActorBrainConfig& config, IActor& actor,
                            Actors::ActorModules modules, std::shared_ptr<IMessageResolver<>> table);

    bool Enabled() const override { return fsm->IsEnabled(); }
    void SetEnabled(bool value) override;
    void Tick(float delta) override { fsm->Update(delta); }
    AnyReply OnMessage(const AnyMessage& message) override { return resolver.ResolveAny(message); }
    void Destroy() override;

private:
    using Builder = FSMMachine::Builder;
    using ComplexBuilder = Actors::BrainFSMExts::ComplexBuilder;
    using TrackedState = Actors::BrainFSMExts::TrackedState;

    FSMMachinePtr BuildOuterMachine();
    FSMMachinePtr BuildInnerMachine();
    FSMStatePtr AddFreeState(Builder& builder);
    ComplexBuilder BeginConversationState(Builder& builder);

    // Each adds its states with their ways in and out. The order of the calls is the priority of the ways in.
    void AddPlacing(Builder& builder, const FSMStatePtr& free);
    template<class Message>
    void AddTeleport(Builder& builder, const Actors::ResolutionBucketPtr<Message>& bucket,
                     const FSMStatePtr& free, const FSMStatePtr& conversation);
    void AddInteraction(Builder& builder, const FSMStatePtr& free, const TrackedState& conversation);
    void AddPause(Builder& builder, const FSMStatePtr& free);
    void AddScriptedConversation(Builder& builder, const FSMStatePtr& free);

    bool IsInConversation() const;

    const MainCharacterActorBrainConfig& config;
    IActor& actor;
    Actors::ActorModules modules;

    InputManagement::UIBarredPlayerInput input;
    InputManagement::TouchClickIntentBroadcaster intentBroadcaster;
    std::unique_ptr<ICameraController> camera;
    UI::TraversalMenuUI traversalMenu;
    MainCharacterActorBrainData brainData;

    std::shared_ptr<IMessageResolver<>> table;
    Actors::ComplexResolver resolver;
    Actors::ResolutionBucketPtr<PlaceItemMessage> placeBucket;
    Actors::ResolutionBucketPtr<BoatTeleportToMessage> boatBucket;
    Actors::ResolutionBucketPtr<MarovaneTeleportToMessage> teleportBucket;

    FSMMachinePtr fsm; ///< Last, since its states refer to all of the above.
};

} // namespace Marovane::Brains
