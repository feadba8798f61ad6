/*
 * Shows a notice and freezes the game after a conversation stops, at most once per cooldown.
 * OnEnable subscribes and starts the stopwatch, OnConversationStop checks it, and Remind waits a
 * moment, shows the screen and holds the freeze until the player continues.
 */
#include "game/dialogue/prompts/PlaytestReminder.h"

#include "game/screens/notices/PlaytestReminderUI.h"

namespace Marovane::Dialogue {

namespace {

constexpr float secondsBeforeReminder = 1.0f;

/// Stops game time while it lives, so that a routine which is cut short cannot leave the game frozen.
struct Freeze : Trackable {
    Freeze() { Time::SetScale(0.0f); }
    ~Freeze() { Time::SetScale(1.0f); }

    void Release() { isReleased = true; }

    bool isReleased = false;
};

} // namespace

void PlaytestReminder::Describe(TypeBuilder<PlaytestReminder>& type) {
    type.Field("reminderCooldown", &PlaytestReminder::reminderCooldown);
}

void PlaytestReminder::OnCreate() {
    conversationBroadcaster = Owner().GetComponentInParent<IEntityConversationBroadcaster>();
}

void PlaytestReminder::OnEnable() {
    if (conversationBroadcaster)
        conversationBroadcaster->onConversationStop.Add(this, &PlaytestReminder::OnConversationStop);

    // Starts afresh on each enabling, so with a cooldown of 300 no reminder comes in the first 300
    // seconds.
    stopwatch = Stopwatch::Create();
}

void PlaytestReminder::OnDisable() {
    if (conversationBroadcaster)
        conversationBroadcaster->onConversationStop.Remove(this, &PlaytestReminder::OnConversationStop);
}

void PlaytestReminder::OnConversationStop(IActor*) {
    if (stopwatch.Elapsed() <= reminderCooldown)
        return;

    // Reset before the routine's delay, so that another conversation ending meanwhile is measured
    // against a new cooldown.
    stopwatch.Reset();
    StartCoroutine(Remind());
}

Routine PlaytestReminder::Remind() {
    co_await WaitSeconds{secondsBeforeReminder};

    UI::PlaytestReminderUI screen;
    screen.Show();

    // Declared after the screen, so it is destroyed first and time runs again before the screen
    // goes.
    Freeze freeze;
    screen.Data().onContinue.Add(&freeze, &Freeze::Release);
    while (!freeze.isReleased)
        co_await NextFrame{};
}

} // namespace Marovane::Dialogue
