#pragma once

#include "engine/scene/data/TypeBuilder.h"
#include "game/core/Identifier.h"

namespace Marovane {

struct EmotionId : Identifier<EmotionId> {
    using Identifier::Identifier;
};

/// The emotions that code names. Data refers to these numbers, which is why they are out of order.
namespace EmotionIdConsts {

inline constexpr EmotionId EmotionNormal{1};
inline constexpr EmotionId EmotionHappy{2};
inline constexpr EmotionId EmotionSad{3};
inline constexpr EmotionId EmotionConfused{4};
inline constexpr EmotionId EmotionInLove{5};
inline constexpr EmotionId EmotionShocked{6};
inline constexpr EmotionId EmotionAngry{7};
inline constexpr EmotionId EmotionBidImpressed{8};
inline constexpr EmotionId EmotionBidUnimpressed{9};
inline constexpr EmotionId EmotionBidAccepted1{10};
inline constexpr EmotionId EmotionBidDeclined{11};
inline constexpr EmotionId EmotionGrabPainting{12};
inline constexpr EmotionId EmotionBidAccepted3{13};
inline constexpr EmotionId EmotionBidAccepted2{14};
inline constexpr EmotionId EmotionBidAccepted4{15};
inline constexpr EmotionId EmotionBidAccepted5{16};
inline constexpr EmotionId EmotionBidPitty{17};
inline constexpr EmotionId EmotionHopeful{18};
inline constexpr EmotionId EmotionSuspicious{19};
inline constexpr EmotionId EmotionImpatient{20};
inline constexpr EmotionId EmotionIndifferent{21};
inline constexpr EmotionId EmotionVernissage{22};
inline constexpr EmotionId EmotionVernissageClap{23};
inline constexpr EmotionId EmotionIdleTalking{24};
inline constexpr EmotionId EmotionBeforeEvaluation{25};
inline constexpr EmotionId EmotionMerisolPlayingViolin{26};

} // namespace EmotionIdConsts

/// Who asks for an emotion. Of several requests, the one with the highest priority shows.
struct EmotionSource {
    std::uint32_t id = 0;
    int priority = 0;

    bool IsValid() const { return id != 0; }
    bool operator==(const EmotionSource&) const = default;
};

/// How the emotions of one source are presented.
struct EmotionSourceSettings {
    bool assumesPlayerAttention = false;
    bool alwaysMuted = false;

    static void Describe(TypeBuilder<EmotionSourceSettings>& type) {
        type.Field("assumesPlayerAttention", &EmotionSourceSettings::assumesPlayerAttention);
        type.Field("alwaysMuted", &EmotionSourceSettings::alwaysMuted);
    }

    bool operator==(const EmotionSourceSettings&) const = default;
};

/// What an actor shows; all zero for no emotion.
struct ActorEmotion {
    EmotionId id;
    EmotionSource source;
    EmotionSourceSettings sourceSettings;

    bool operator==(const ActorEmotion&) const = default;
};

} // namespace Marovane
