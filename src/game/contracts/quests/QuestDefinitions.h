#pragma once

#include "game/contracts/quests/QuestId.h"
#include "game/core/IdentityAsset.h"

#include <string>

namespace Marovane {

/// What every library knows of a quest. QuestEntry adds its activation rules and dialogue.
class QuestIdDefinition : public IdentityAsset<QuestId> {};

class QuestStateConfig : public IdentityAsset<QuestState> {
public:
    std::string shortName;

    static void Describe(TypeBuilder<QuestStateConfig>& type) {
        type.Base<IdentityAsset>();
        type.Field("shortName", &QuestStateConfig::shortName);
    }

    QuestState State() const { return Id(); }
    std::string ShortName() const { return shortName.empty() ? Name() : shortName; }
};

} // namespace Marovane
