/*
 * Plain value records for dialogue: a spoken line, an option that can be shown or hidden, and a
 * response. Each one hashes the same fields that its equality compares.
 */
#pragma once

#include "framework/flow/fields/FlowHash.h"
#include "framework/services/localization/LocalizedString.h"
#include "game/contracts/emotion/ActorEmotion.h"

// What a dialogue window shows.

namespace Marovane::UI {

struct SpeechData {
    Stringable content{};
    EmotionId emotion{};
    bool requireInputToContinue = false;

    // A new field must be added here by hand. The defaulted comparison takes it up by itself, and
    // the two would then disagree.
    std::uint32_t Hash() const { return HashFields(content, emotion, requireInputToContinue); }
    bool operator==(const SpeechData&) const = default;
};

struct DialogueOptionData {
    Stringable text{};
    bool isShowing = false;

    std::uint32_t Hash() const { return HashFields(text, isShowing); }
    bool operator==(const DialogueOptionData&) const = default;

    static void Describe(TypeBuilder<DialogueOptionData>& type) {
        type.Field("text", &DialogueOptionData::text);
        type.Field("isShowing", &DialogueOptionData::isShowing);
    }
};

struct ResponseOptionData {
    std::string content{};

    std::uint32_t Hash() const { return HashFields(content); }
    bool operator==(const ResponseOptionData&) const = default;
};

} // namespace Marovane::UI
