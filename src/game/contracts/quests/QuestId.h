/*
 * Two distinct identifier types built on one template, whose constructors both inherit.
 */
#pragma once

#include "game/core/Identifier.h"

namespace Marovane {

struct QuestId : Identifier<QuestId> {
    using Identifier::Identifier;
};

struct QuestState : Identifier<QuestState> {
    using Identifier::Identifier;
};

} // namespace Marovane
