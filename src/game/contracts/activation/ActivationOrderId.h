#pragma once

#include "game/core/IdentityAsset.h"

namespace Marovane {

/// The group in which an object is activated.
struct ActivationOrderId : Identifier<ActivationOrderId> {
    using Identifier::Identifier;
};

namespace ActivationOrderIdConsts {

inline constexpr ActivationOrderId OrderActors{1};
inline constexpr ActivationOrderId OrderQuestTriggers{2};
inline constexpr ActivationOrderId OrderSystems{3};
inline constexpr ActivationOrderId OrderMisc{4};

} // namespace ActivationOrderIdConsts

class ActivationOrderIdDefinition : public IdentityAsset<ActivationOrderId> {};

} // namespace Marovane
