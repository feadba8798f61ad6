#pragma once

#include "game/contracts/actors/ActorId.h"
#include "game/core/IdentityAsset.h"
#include "game/core/injection/Alias.h"

#include <memory>

namespace Marovane {

class IDialogueInstance;

struct DialogueStyleId : Identifier<DialogueStyleId> {
    using Identifier::Identifier;
};

class DialogueStyleDefinition : public IdentityAsset<DialogueStyleId> {};

/// One kind of dialogue window: a speech card, a bark bubble, a bid.
class IDialogueStyle {
public:
    virtual ~IDialogueStyle() = default;

    virtual DialogueStyleId Id() const = 0;

    /// Shows that owner's window of this style. Never null.
    virtual std::shared_ptr<IDialogueInstance> Take(ActorId owner) = 0;
};

class IDialogueStyles {
public:
    virtual ~IDialogueStyles() = default;

    /// Never null: an unknown id gets a style that shows nothing.
    virtual std::shared_ptr<IDialogueStyle> GetStyle(DialogueStyleId poolId) = 0;
};

class DefaultDialogueStyles : public IDialogueStyles {
public:
    std::shared_ptr<IDialogueStyle> GetStyle(DialogueStyleId) override { ThrowNoProvider<IDialogueStyles>(); }
};

using DialogueStylesAlias = ForwardingAlias<IDialogueStyles, DefaultDialogueStyles>;

} // namespace Marovane
