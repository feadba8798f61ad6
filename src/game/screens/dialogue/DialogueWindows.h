/*
 * Pairs the data of each dialogue window with a canvas and a controller that shows, hides and
 * places it. The conversation card hangs from the UI camera, and the bark and bid windows share
 * one controller template for standing in the world. All of them hide with a delay, so Hide clears
 * `isShowing` first and the canvas goes off later.
 */
#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Transform.h"
#include "game/screens/InstantiatableUI.h"
#include "game/screens/records/SpeechData.h"

namespace Marovane::UI {

struct DialogueWindowObjectData : FlowObject {
    Trigger<> FLOW_FIELD(hideNextArrow);
    bool FLOW_FIELD(isShowing); ///< Also cleared while the window is stowed.
    bool FLOW_FIELD(showPortrait);
    SpeechData FLOW_FIELD(speechData);
    Event<> FLOW_FIELD(onSpeechComplete);
    Stringable FLOW_FIELD(dialogueTitle);
    Ref<Texture> FLOW_FIELD(portrait);
    Trigger<bool> FLOW_FIELD(triggerDisplace);
    Trigger<> FLOW_FIELD(triggerDisplaceReset);
    std::vector<DialogueOptionData> FLOW_FIELD(options);
    Event<int> FLOW_FIELD(onOptionSelected);
};

class DialogueWindowCanvas final : public InstantiatableCanvas<DialogueWindowObjectData> {};

/// The card of a conversation.
class DialogueWindowUI final : public InstantiatableUI<DialogueWindowCanvas> {
public:
    // No delay is given here, so the canvas's `disableDelay` decides how long the closing takes.
    explicit DialogueWindowUI(const DialogueWindowCanvas& original)
        : InstantiatableUI(original, {.hiding = Hiding::Delayed, .isAnchored = true}) {}

    void Show() override {
        Log::Info("DialogueCanvas Show");
        InstantiatableUI::Show();
    }

    // HideAndDispose goes straight to the delay controller, so it does not pass through here and
    // logs nothing.
    void Hide() override {
        Log::Info("DialogueCanvas Hide");
        InstantiatableUI::Hide();
    }

    /// Does not show it.
    void Tmp_SetPositionOrientation(Vec3 position, Quat rotation) {
        // The controller can outlive its canvas, and GetCanvas would throw then.
        if (HasCanvas())
            GetCanvas().GetTransform().SetPositionAndRotation(position, rotation);
    }
};

/// A window that stands in the town.
template<class CanvasType>
class WorldDialogueUI final : public InstantiatableUI<CanvasType> {
public:
    explicit WorldDialogueUI(const CanvasType& original)
        : InstantiatableUI<CanvasType>(original, {.hiding = Hiding::Delayed}) {}

    /// Also shows it, and so calls off a hide that is under way.
    void Tmp_SetPositionOrientation(Vec3 position, Quat rotation) {
        if (!this->HasCanvas())
            return;

        // Moved before it is shown, so that it does not appear at its previous place.
        this->GetCanvas().GetTransform().SetPositionAndRotation(position, rotation);
        // The base class depends on the template parameter, so its members are found only through
        // `this->`.
        this->Show();
    }
};

struct DialogueBarkWindowObjectData : FlowObject {
    // The base controller looks this field up by its name and type. Renaming it would break Show
    // and Hide.
    bool FLOW_FIELD(isShowing);
    bool FLOW_FIELD(isStowed);
    Trigger<> FLOW_FIELD(hideNextArrow);
    Trigger<bool> FLOW_FIELD(triggerDisplace);
    Trigger<> FLOW_FIELD(triggerDisplaceReset);
    Event<> FLOW_FIELD(onSpeechComplete);
    SpeechData FLOW_FIELD(speechData);
};

class DialogueBarkWindowCanvas final : public InstantiatableCanvas<DialogueBarkWindowObjectData> {
public:
    // In seconds. With this value, a bark hidden at second 10 stays active until about 11.5, and
    // IsShowing() stays true until then.
    DialogueBarkWindowCanvas() { disableDelay = 1.5f; }
};

using DialogueBarkWindowUI = WorldDialogueUI<DialogueBarkWindowCanvas>;

struct DialogueBidWindowObjectData : FlowObject {
    // Set and cleared by the base controller. `bidIsShowing` below is separate, and Show and Hide
    // leave it alone.
    bool FLOW_FIELD(isShowing);
    Stringable FLOW_FIELD(dialogueTitle);
    SpeechData FLOW_FIELD(speechData);
    Event<> FLOW_FIELD(onSpeechComplete);
    std::vector<DialogueOptionData> FLOW_READ_ONLY_FIELD(options);
    Event<int> FLOW_FIELD(onOptionSelected);
    bool FLOW_FIELD(bidIsShowing);
    int FLOW_FIELD(bidValue);
};

class DialogueBidWindowCanvas final : public InstantiatableCanvas<DialogueBidWindowObjectData> {
public:
    // Half a second longer than a bark. A Show within these two seconds keeps the canvas on.
    DialogueBidWindowCanvas() { disableDelay = 2.0f; }
};

using DialogueBidWindowUI = WorldDialogueUI<DialogueBidWindowCanvas>;

} // namespace Marovane::UI
