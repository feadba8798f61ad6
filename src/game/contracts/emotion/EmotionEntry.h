/*
 * Asset types through which data defines emotions and the sources that ask for them.
 */
#pragma once

#include "game/contracts/emotion/ActorEmotion.h"
#include "game/core/IdentityAsset.h"

namespace Marovane {

class EmotionEntry : public IdentityAsset<EmotionId> {};

class EmotionSourceEntry : public Asset {
public:
    std::uint32_t id = 0;
    int priority = 0;

    static void Describe(TypeBuilder<EmotionSourceEntry>& type) {
        type.Field("id", &EmotionSourceEntry::id);
        type.Field("priority", &EmotionSourceEntry::priority);
    }

    // An asset whose id stays 0 yields a source that fails IsValid.
    EmotionSource Source() const { return {id, priority}; }
};

} // namespace Marovane
