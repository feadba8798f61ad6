#pragma once

#include "game/core/IdentityAsset.h"

namespace Marovane {

/// A kind of remark about a painting.
struct FeedbackId : Identifier<FeedbackId> {
    using Identifier::Identifier;
};

class FeedbackIdDefinition : public IdentityAsset<FeedbackId> {};

} // namespace Marovane
