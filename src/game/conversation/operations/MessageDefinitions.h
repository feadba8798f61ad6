/*
 * Lets graphs name kinds of message as assets and switch an actor's handling of them on and off.
 * Most kinds just pass their MessageKey to the activator. The gallery offers take another path:
 * the activator receives the definition itself as resolver, and Resolve wraps the message and a
 * fresh reply in an offer, triggers a graph event with it and returns the same reply. That reply
 * stays open until the graph accepts or rejects the offer.
 */
#pragma once

#include "engine/graphs/GraphMachine.h"
#include "game/conversation/operations/ReplyWaits.h"
#include "game/core/messaging/MessageReply.h"

namespace Marovane::UVS {

/// Names a kind of message, so that a graph can open and close its actor's gate for it.
class MessageDefinition : public Asset {
public:
    // The ordinary kinds hand `shouldWait` on to the activator, and the callback kinds ignore it.
    virtual void Activate(IMessagingActivator& activator, bool shouldWait) const = 0;
    virtual void Deactivate(IMessagingActivator& activator) const = 0;
};

/// A kind that the actor's own resolvers serve.
template<IMessage Message>
class GenericMessageDefinition : public MessageDefinition {
public:
    // Left open to overriding, while Deactivate is final. The callback kinds register in another
    // way but are closed by the same key, so both methods have to go on using
    // MessageKey::Of<Message>().
    void Activate(IMessagingActivator& activator, bool shouldWait) const override {
        activator.Activate(MessageKey::Of<Message>(), shouldWait);
    }

    void Deactivate(IMessagingActivator& activator) const final {
        activator.Deactivate(MessageKey::Of<Message>());
    }
};

// Each message gets a class of its own, which gives it a distinct asset type. The template
// supplies all the behaviour.
class BuyItemMessageDefinition final : public GenericMessageDefinition<BuyItemMessage> {};
class ChatterMessageDefinition final : public GenericMessageDefinition<ChatterMessage> {};
class EvaluateMessageDefinition final : public GenericMessageDefinition<EvaluateMessage> {};
class HaltMessageDefinition final : public GenericMessageDefinition<HaltMessage> {};
class LookAtPointMessageDefinition final : public GenericMessageDefinition<LookAtPointMessage> {};
class MoveToMessageDefinition final : public GenericMessageDefinition<MoveToPointMessage> {};
class SulkMessageDefinition final : public GenericMessageDefinition<SulkMessage> {};
class TriggerEmotionDefinition final : public GenericMessageDefinition<TriggerEmotionMessage> {};
class WaveAtMessageDefinition final : public GenericMessageDefinition<WaveAtMessage> {};

/// A gallery's offer, as a graph receives it. The gallery waits until the graph answers.
template<IMessage Offered, auto TokenField>
class Advertisement {
public:
    using Message = Offered;
    using TokenPtr = std::remove_cvref_t<decltype(Message().*TokenField)>;

    // An offer built this way has no reply, and answering it does nothing.
    Advertisement() = default;
    Advertisement(const Message& message, MessageReplyPtr<typename Message::Reply> reply)
        : token(message.*TokenField), reply(std::move(reply)) {}

    TokenPtr Token() const { return token; }
    void Accept() const { Answer(true); }
    void Reject() const { Answer(false); }

private:
    // Can be const because it finishes the shared reply and leaves the offer's own fields alone.
    // Copies of an offer share that reply, so an answer through one copy counts for all of them.
    void Answer(bool isAccepted) const {
        if (reply)
            reply->Finish({isAccepted});
    }

    TokenPtr token;
    MessageReplyPtr<typename Message::Reply> reply;
};

using GalleryAdvertisementMessage =
    Advertisement<AdvertiseGalleryMessage, &AdvertiseGalleryMessage::visitationToken>;
using GallerySlotAdvertisementMessage =
    Advertisement<AdvertiseGallerySlotMessage, &AdvertiseGallerySlotMessage::token>;

/// A kind that the graph answers itself: it hears `eventName`, with the offer as its argument. It never
/// blocks.
template<class Offer>
class GenericCallbackMessageDefinition : public GenericMessageDefinition<typename Offer::Message>,
                                         public IUVSMessageResolver {
public:
    using Message = typename Offer::Message;

    std::string eventName;

    static void Describe(TypeBuilder<GenericCallbackMessageDefinition>& type) {
        type.Field("eventName", &GenericCallbackMessageDefinition::eventName).Required();
    }

    // Passes the activator a shared pointer to this asset together with the plain pointer to it as
    // a resolver. The second parameter is unnamed because waiting has no meaning here.
    void Activate(IMessagingActivator& activator, bool) const final {
        activator.ActivateAsCallback(MessageKey::Of<Message>(), {this->shared_from_this(), this});
    }

    AnyReply Resolve(GameObject& machineGO, const AnyMessage& message) const final {
        // The offer and the caller hold the same reply, which is how the graph's Accept or Reject
        // reaches the sender. The event is triggered before the return, so a graph that answers at
        // once hands back a reply that is already finished.
        const auto reply = std::make_shared<MessageReply<typename Message::Reply>>();
        const GraphValue offer = GraphValue::Of(Offer(message.As<Message>(), reply));
        // The argument list points at a local variable, so it is valid only during this call.
        TriggerCustomEvent(machineGO, eventName, {&offer, 1});
        return reply;
    }
};

class AdvertiseGalleryMessageDefinition final
    : public GenericCallbackMessageDefinition<GalleryAdvertisementMessage> {};
class AdvertiseGallerySlotMessageDefinition final
    : public GenericCallbackMessageDefinition<GallerySlotAdvertisementMessage> {};

class MessageCollection final : public Asset {
public:
    std::vector<Ref<MessageDefinition>> messages;

    static void Describe(TypeBuilder<MessageCollection>& type) {
        type.Field("messages", &MessageCollection::messages).Shorthand();
    }
};

} // namespace Marovane::UVS
