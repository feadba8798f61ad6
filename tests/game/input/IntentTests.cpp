/*
 * Checks how raw input becomes intents such as walking, steering, interacting, stopping and
 * scanning, for touch, mouse and gamepad broadcasters and the one that swaps between them. Drive
 * hooks noting listeners to a broadcaster and makes it the one that AfterFrame updates, so a test
 * fakes events and compares the lines that Hear returns, in order. The view maps ten pixels to one
 * world unit: a click at {100, 200} lands on the ground at 10,0,20, and one at {300, 300} on the
 * door. The last test does without a broadcaster and updates a hint wave by hand.
 */
#include "InputFixture.h"
#include "engine/base/Rotation.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/RegisterTypes.h"
#include "game/input/RegisterTypes.h"
#include "game/input/intents/GamepadIntentBroadcaster.h"
#include "game/input/intents/HintWaveFSMState.h"
#include "game/input/intents/PointClickIntentBroadcaster.h"
#include "game/input/intents/SwappableIntentBroadcaster.h"
#include "game/input/intents/TouchClickIntentBroadcaster.h"
#include "game/input/polled/UIBarredPlayerInput.h"

namespace Marovane::InputManagement {
namespace {

class Intents : public InputFixture {
protected:
    /// Listens to it and updates it every frame, as the player's brain does.
    void Drive(IIntentBroadcaster& broadcaster) {
        // These listeners all have priority 0 and answer true, which lets later ones hear the
        // intent too. A test that wants to be heard first adds its own at -1.
        broadcaster.AddWantInteractListener(Note("interact", true), 0);
        broadcaster.AddWantMoveToDestinationListener(Note("walk", true), 0);
        broadcaster.AddWantMoveDirectionListener(Note("steer", true), 0);
        broadcaster.AddWantStopListener(Note("stop", true), 0);
        broadcaster.AddWantScanListener(Note("scan", true), 0);
        broadcaster.onEligibleInteractTargetChanged.Add(Note("target", true));
        broadcaster.onEligibleInteractTargetLost.Add(Note("no target", true));
        broadcaster.onProximityTargetGained.Add(Note("near", true));
        broadcaster.onProximityTargetLost.Add(Note("far", true));
        broadcaster.Enable();
        driven = &broadcaster;
    }

    void AfterFrame() override {
        // Runs after the engine's step, so the broadcaster sees the input of the frame that has
        // just passed. It stays idle until Drive is called or once a test clears the pointer.
        if (driven)
            driven->Update();
    }

    // Both events are queued before any frame runs, so press and release arrive together and still
    // have to count as a tap.
    static void Click(Vec2 position) {
        Fake::MouseDown(position);
        Fake::MouseUp(position);
    }

    GameObject& ground = InputStage::AddGround();
    InputStage::Prop& door = InputStage::AddProp("door", {30, 0, 30});
    // Declared before `touch`, which is constructed with it and is destroyed before it.
    InputStage::StandingMotor motor;
    TouchClickIntentBroadcaster touch{player, 0, motor};
    IIntentBroadcaster* driven = nullptr;
};

TEST_F(Intents, ATapWalksUsesOrDoesNothingByWhatItLandsOn) {
    Drive(touch);

    Click({100, 200});
    // The flag at the end is false for a tap and true for a walk that a held pointer steers. "no
    // target" comes although no target was set before.
    EXPECT_THAT(Hear(3), ElementsAre("no target", "walk 10,0,20 false"));
    Click({300, 300});
    EXPECT_THAT(Hear(3), ElementsAre("target door", "interact door"));
    Click({300, 300});
    // The door is still the target, so only the interaction is repeated, not the change of target.
    EXPECT_THAT(Hear(3), ElementsAre("interact door"));
    // World x would be 100 here, beyond the ground: the target is dropped and no walk follows.
    Click({1000, 300});
    EXPECT_THAT(Hear(3), ElementsAre("no target"));

    door.isUsable = false;
    Click({300, 300});
    EXPECT_THAT(Hear(3), ElementsAre("no target", testing::StartsWith("walk 30,")));

    Fake::KeyDown(SDL_SCANCODE_P);
    EXPECT_THAT(Hear(), ElementsAre("scan"));
}

TEST_F(Intents, ATapGoesThroughTheWalkersOwnBodyToWhatStandsBehindIt) {
    GameObject& body = GameObject::Create("body");
    body.GetTransform().SetPosition({30, 0, 30});
    for (const float height : {1.0f, 1.6f})
        GameObject::Create("Part", &body).AddComponent<BoxCollider>().SetShape(Axis::up * height, Vec3(0.3f));
    Drive(touch);

    Click({300, 300});
    // The body's boxes stand over the door and have nothing to interact with, so the tap counts as
    // a walk to that place.
    EXPECT_THAT(Hear(3), ElementsAre("no target", testing::StartsWith("walk 30,")));

    // Naming the parent is enough: the colliders sit on its child objects.
    touch.SeeThrough(body.GetTransform());
    Click({300, 300});
    EXPECT_THAT(Hear(3), ElementsAre("target door", "interact door"));
}

// A person's collider stands wider than their figure: a tap on it beside the figure, where the door that they stand
// before shows, is a tap on the door, while one on the figure, or beside it over nothing of use, is on them.
TEST_F(Intents, ATapBesideSomeonesFigureGoesToWhatShowsBehindThem) {
    GameObject& person = GameObject::Create("person");
    person.GetTransform().SetPosition({30, 0, 30.3f});
    person.AddComponent<CapsuleCollider>().SetShape(Axis::up * 0.9f, 0.45f, 1.8f);
    person.AddComponent<InputStage::Prop>();
    GameObject& head = GameObject::Create("Head", &person);
    head.GetTransform().SetPosition({30.2f, 1.3f, 30.2f});
    head.AddComponent<MeshRenderer>().SetLocalBounds(Bounds::FromSize(Vec3(0.0f), Vec3(0.42f)));
    Drive(touch);

    // Seen from above, the collider is a circle of radius 0.45 around (30, 30.3) and the head's
    // box spans 29.99 to 30.41 both ways. {300, 300} is the point (30, 30): 0.3 from the
    // collider's centre, so on it, and just inside the box's corner, but 0.28 from the head's
    // centre, beyond its half width of 0.21. {297, 303} is also 0.3 from the collider's centre,
    // but outside the box.
    const struct {
        const char* name;
        Vec2 point;
        bool isDoorUsable;
        const char* heard;
    } cases[] = {
        {"on the figure", {302, 302}, true, "interact person"},
        {"beside the figure, in the corner of its head's box, where the door shows",
         {300, 300},
         true,
         "interact door"},
        {"beside it, where the door shows but is of no use", {300, 300}, false, "interact person"},
        {"beside it, over plain ground", {297, 303}, true, "interact person"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        door.isUsable = c.isDoorUsable;
        Click(c.point);
        // Only the last line is compared, because whether a change of target precedes it depends
        // on the case before.
        EXPECT_EQ(Hear(3).back(), c.heard);
    }
}

// A pad points at no place on the screen: not where its right stick leans, nor where a finger last was.
TEST_F(Intents, APadsPressAimsAtNothingInTheWorldYetStillCountsAsAPress) {
    Drive(touch);
    Fake::Controller controller;
    Click({300, 300});
    EXPECT_THAT(Hear(3), ElementsAre("target door", "interact door"));

    const struct {
        // The presses cover a centred stick, a leaning one, and a hold of 40 frames, which is long
        // enough that releasing a finger would report a stop.
        Vec2 lean;
        int heldFrames;
    } presses[] = {{Vec2(0.0f), 1}, {Vec2(0.6f, -0.3f), 1}, {Vec2(0.0f), 40}};
    for (const auto& [lean, heldFrames] : presses) {
        controller.SetRightStick(lean);
        Hear();
        controller.SetButton(SDL_CONTROLLER_BUTTON_B, true);
        EXPECT_THAT(Hear(), ElementsAre("no target"));
        // The press itself is real, but it has no cursor position, so neither the door tapped
        // before nor the stick's lean can become its target.
        EXPECT_TRUE(player.IsInteractDown() && player.GetCursorPosition() == std::nullopt);
        EXPECT_THAT(Hear(heldFrames), IsEmpty());
        controller.SetButton(SDL_CONTROLLER_BUTTON_B, false);
        EXPECT_THAT(Hear(3), IsEmpty()) << "a long press that went nowhere stops nothing";
    }

    controller.SetRightStick(Vec2(0.0f));
    Click({100, 200});
    EXPECT_THAT(Hear(3), ElementsAre("no target", "walk 10,0,20 false"));
}

// A key has no place of its own: Space acts where the mouse's pointer hovers now, and nowhere while none has
// been seen, as where a finger is the only pointer.
TEST_F(Intents, TheSpaceKeyActsWhereTheMousePointsNowNotWhereItLastPressed) {
    Drive(touch);
    const auto space = [&] {
        Fake::KeyDown(SDL_SCANCODE_SPACE);
        // The key stays down for three frames, so the result shows both the press and the hold
        // after it. The release must add nothing, as three frames are too short for a stop.
        std::vector<std::string> heard = Hear(3);
        Fake::KeyUp(SDL_SCANCODE_SPACE);
        EXPECT_THAT(Hear(3), IsEmpty());
        return heard;
    };

    Fake::FingerDown(1, {300, 300});
    Fake::FingerUp(1, {300, 300});
    EXPECT_THAT(Hear(3), ElementsAre("target door", "interact door"));
    EXPECT_THAT(space(), ElementsAre("no target"));

    Click({300, 300});
    EXPECT_THAT(Hear(3), ElementsAre("target door", "interact door"));
    Fake::MouseMove({100, 200});
    // The first frame counts as a tap, hence false; the two frames that the key is held after it
    // steer, hence true.
    EXPECT_THAT(space(),
                ElementsAre("no target", "walk 10,0,20 false", "walk 10,0,20 true", "walk 10,0,20 true"));

    Fake::MouseMove({300, 300});
    // Holding on something usable interacts once and then does not steer.
    EXPECT_THAT(space(), ElementsAre("target door", "interact door"));
}

TEST_F(Intents, AHeldFingerSteersAndOnlyALongHoldStopsOnRelease) {
    Drive(touch);

    // The two counts sit on either side of the limit: a finger released after 30 frames leaves the
    // walk going, one released after 31 stops it.
    for (const int frames : {30, 31}) {
        Fake::FingerDown(1, {300, 300});
        // This frame belongs to the hold, so only frames - 1 follow. Its lines, about the door
        // under the finger, are dropped.
        Hear();
        Fake::FingerMove(1, {100, 200});
        EXPECT_THAT(Hear(frames - 1),
                    testing::AllOf(testing::SizeIs(frames - 1), testing::Each("walk 10,0,20 true")));
        Fake::FingerUp(1, {100, 200});
        EXPECT_EQ(Hear(2), frames == 30 ? std::vector<std::string>() : std::vector<std::string>{"stop"});
    }

    Fake::FingerDown(1, {300, 300});
    Fake::FingerMove(1, {100, 200});
    Hear(40);
    // No finger is lifted here: losing focus has to end the touch by itself, and after 40 frames
    // that counts as a long hold.
    Fake::LoseFocus();
    EXPECT_THAT(Hear(30), ElementsAre("stop")) << "a walk went on after the window lost the finger";
}

// The town moves on under a finger held still: a person walks off, or the camera swings round after the window
// turns. The touch was meant for them, and the painter goes to them rather than to the ground left behind.
TEST_F(Intents, AFingerHeldStillOnSomeoneWhoMovesAwayIsStillATapOnThem) {
    Drive(touch);
    // One pixel inside the tap radius still counts as holding still, and one pixel outside it
    // turns the touch into steering.
    const struct {
        Vec2 heldAt;
        bool steers;
    } holds[] = {
        {{300, 300}, false},
        {{300 + Touchscreen::tapRadius - 1, 300}, false},
        {{300 + Touchscreen::tapRadius + 1, 300}, true},
    };
    for (const auto& [heldAt, steers] : holds) {
        door.GetTransform().SetPosition({30, 0, 30});
        Fake::FingerDown(1, {300, 300});
        // The target may or may not change depending on the round before, so only the interaction
        // is looked for.
        EXPECT_THAT(Hear(), testing::Contains("interact door"));
        // With the door gone from under the finger, a new look at that point would find bare
        // ground and start a walk.
        door.GetTransform().SetPosition({40, 0, 40});
        Fake::FingerMove(1, heldAt);
        const std::vector<std::string> held = Hear(4);
        if (steers)
            EXPECT_THAT(held,
                        testing::AllOf(testing::SizeIs(4), testing::Each(testing::StartsWith("walk "))));
        else
            EXPECT_THAT(held, IsEmpty()) << "held at " << heldAt.x;
        Fake::FingerUp(1, heldAt);
        Hear(2);
    }

    // This time the door is of no use when pressed, so the touch belongs to the ground and goes on
    // steering.
    door.isUsable = false;
    door.GetTransform().SetPosition({30, 0, 30});
    Fake::FingerDown(1, {300, 300});
    Hear();
    door.GetTransform().SetPosition({40, 0, 40});
    EXPECT_THAT(Hear(), ElementsAre("walk 30,0,30 true"))
        << "a press on what cannot be used is one on the ground";
    Fake::FingerUp(1, {300, 300});
}

TEST_F(Intents, AListenerThatAnswersFalseHidesAnIntent) {
    Drive(touch);
    // Priority -1 puts it before the listener from Drive, which never notes its "walk" since the
    // false answer ends the round.
    touch.AddWantMoveToDestinationListener(Note("veto", false), -1);

    Click({100, 200});
    EXPECT_THAT(Hear(3), ElementsAre("no target", "veto 10,0,20 false"));
}

TEST_F(Intents, WhatComesIntoRangeIsReportedOnceHoweverItLeaves) {
    Drive(touch);
    EXPECT_THAT(Hear(), IsEmpty());

    // Four units from the door is within range; the motor's starting place was not, as the empty
    // result above shows.
    motor.position = {26, 0, 30};
    EXPECT_THAT(Hear(2), ElementsAre("near door"));
    door.isUsable = false;
    EXPECT_THAT(Hear(2), ElementsAre("far door"));
    door.isUsable = true;
    EXPECT_THAT(Hear(2), ElementsAre("near door"));

    // Disabling forgets what was near without reporting "far", so enabling again reports the door
    // anew.
    touch.Disable();
    touch.Enable();
    EXPECT_THAT(Hear(), ElementsAre("near door"));

    door.Owner().Destroy();
    // The event passes a handle, which by now is empty, so a listener has to test it before use.
    EXPECT_THAT(Hear(2), ElementsAre("far (destroyed)"));
}

TEST_F(Intents, AListenerThatThrowsIsLoggedAndTheOthersStillHear) {
    const auto trip = [](auto&...) { throw std::runtime_error("tripped"); };
    // Added before Drive adds the noting listeners, so the throw comes first and the others are
    // heard only if it is caught for each listener.
    touch.onEligibleInteractTargetChanged.Add(trip);
    touch.onProximityTargetGained.Add(trip);
    MonoInputUpdater::Instance()->onAfterUpdate.Add(trip);
    motor.position = {26, 0, 30};
    Drive(touch);

    EXPECT_THAT(Hear(2), ElementsAre("near door"));
    Click({300, 300});
    EXPECT_THAT(Hear(3), ElementsAre("target door", "interact door"));
    // The updater's listener throws again after later updates, so the count is a lower bound.
    EXPECT_GE(log.Take(LogLevel::Error, "tripped"), 3);
}

TEST_F(Intents, AListenerMayDisableTheBroadcasterInTheMiddleOfAnUpdate) {
    // The cat is in range too, two units away, so a loop that went on after the listener's call
    // would report it as well.
    InputStage::AddProp("cat", {28, 0, 30});
    motor.position = {26, 0, 30};
    Drive(touch);
    // Added after Drive, so "near door" is noted before the broadcaster is switched off.
    touch.onProximityTargetGained.Add([&](IInteractable&) { touch.Disable(); });

    EXPECT_THAT(Hear(), ElementsAre("near door"));
}

TEST_F(Intents, ATouchOnABlockingScreenNeverReachesTheWorld) {
    // Both sets of types have to be known before the YAML below can name its components.
    RegisterUiTypes(Types());
    InputManagement::RegisterTypes(Types());
    GameObject& screen = SpawnYaml(R"(
rect: Fill
components: [!InputBlockingRaycaster {}, !Canvas {}]
children:
  - {rect: {anchor: BottomLeft, size: [200, 300]}, components: [!Image {}]}
)");
    Hear();

    // Wraps the plain player input and holds back presses that land on a blocking screen; the
    // broadcaster below listens to the wrapper instead of to `player`.
    auto barred = std::make_unique<UIBarredPlayerInput>(*MonoInputUpdater::Instance(), player);
    TouchClickIntentBroadcaster behindScreens(*barred, 0, motor);
    Drive(behindScreens);

    // The image covers 200 by 300 pixels in the corner, so this click falls on it and the one at x
    // = 400 passes beside it.
    Click({100, 200});
    EXPECT_THAT(Hear(3), IsEmpty());
    Click({400, 200});
    EXPECT_THAT(Hear(3), ElementsAre("no target", "walk 40,0,20 false"));

    screen.SetActive(false);
    Click({100, 200});
    EXPECT_THAT(Hear(3), ElementsAre("no target", "walk 10,0,20 false"));
    screen.SetActive(true);

    // A card that closes at the touch that read its last line leaves the rest of that touch to nobody.
    Fake::FingerDown(1, {100, 200});
    Hear();
    screen.SetActive(false);
    EXPECT_THAT(Hear(3), IsEmpty()) << "a touch on a screen went on to steer once it closed";
    Fake::FingerUp(1, {100, 200});
    EXPECT_THAT(Hear(2), IsEmpty());
    screen.SetActive(true);

    // Left behind, it would go on swallowing presses before this listener.
    driven = nullptr;
    behindScreens.Disable();
    barred.reset();
    player.AddInteractListener(Note("unbarred", true), 2);
    Click({100, 200});
    EXPECT_THAT(Hear(3), ElementsAre("unbarred false"));
}

TEST_F(Intents, APointerTargetsWhatItHoversAndWalksWhileHeld) {
    PointClickIntentBroadcaster pointClick(player, 0);
    Drive(pointClick);
    Mouse& mouse = devices.GetMouse();

    // Hovering is enough to make the door the target; the tap broadcaster needs a press for that.
    mouse.Queue(mouse.position, Vec2(300, 300));
    EXPECT_THAT(Hear(2), ElementsAre("target door"));
    mouse.Queue(mouse.leftButton, true);
    // The button is held for 31 frames but the door is used once. The hold is now long enough for
    // the release further down to report a stop.
    EXPECT_THAT(Hear(31), ElementsAre("interact door"));
    mouse.Queue(mouse.position, Vec2(100, 200));
    EXPECT_THAT(Hear(2), ElementsAre("no target", "walk 10,0,20 true", "walk 10,0,20 true"));
    mouse.Queue(mouse.leftButton, false);
    EXPECT_THAT(Hear(2), ElementsAre("stop"));
    mouse.Queue(mouse.position, Vec2(1000, 200));
    // Beyond the ground the missing target is reported in both frames, whereas over bare ground it
    // was reported once.
    EXPECT_THAT(Hear(2), ElementsAre("no target", "no target"));
}

TEST_F(Intents, AStickSteersAsSeenFromTheCameraUntilItIsUnplugged) {
    GamepadIntentBroadcaster gamepad(player, 0, motor);
    Drive(gamepad);
    // The camera is turned 90 degrees, so pushing the stick up means world +x. Its downward tilt
    // must not show in the direction, and a push of 0.6 still gives a vector of length one.
    view.rotation = FromEuler({40.0f, 90.0f, 0.0f});
    Fake::Controller controller;
    Hear(2);

    controller.SetLeftStick({0.0f, 0.6f});
    EXPECT_THAT(Hear(), ElementsAre("steer 1,0,0"));
    controller.Unplug();
    EXPECT_THAT(Hear(2), ElementsAre("stop"));
}

TEST_F(Intents, AGamepadTargetsTheBestScoreAndKeepsItOverEmptySpace) {
    GamepadIntentBroadcaster gamepad(player, 0, motor, {.gamepadWhiskerForwardPriority = 1.0f});
    Drive(gamepad);

    // Along the ground the door is 1 unit away, the cat about 0.64 and "behind" 0.3. Each newcomer
    // outscores the target before it, even the one at the walker's back.
    motor.position = {30, 0, 29};
    InputStage::AddProp("cat", {30.4f, 0, 29.5f});
    EXPECT_THAT(Hear(2), ElementsAre("target cat"));
    InputStage::AddProp("behind", {30, 0, 28.7f});
    EXPECT_THAT(Hear(), ElementsAre("target behind"));

    // Fifty units up nothing is within reach, yet the last target is kept and the key still uses
    // it.
    motor.position = {30, 50, 29};
    Fake::KeyDown(SDL_SCANCODE_SPACE);
    EXPECT_THAT(Hear(2), ElementsAre("interact behind"));
    motor.position = {10, 0, 10};
    EXPECT_THAT(Hear(2), ElementsAre("no target"));
}

TEST_F(Intents, TheStyleFollowsTheDeviceAndTheListenersFollowTheStyle) {
    GamepadIntentBroadcaster gamepad(player, 0, motor);
    // The selector gets bare pointers to the two styles, so both have to outlive it; `gamepad` is
    // therefore declared first.
    ControlSchemeMappedIntentBroadcaster mapped(
        std::make_unique<IntentModeSelector>(1.0f, std::vector<IWeightedIntent*>{&touch, &gamepad}));
    Drive(mapped);
    mapped.AddWantScanListener(Note("newer", true), 0);
    EXPECT_EQ(mapped.ActiveMode(), IntentMode::None);

    Fake::Controller controller;
    Hear(2);
    controller.SetLeftStick({0.5f, 0.0f});
    EXPECT_THAT(Hear(), ElementsAre("steer 1,0,0"));

    Fake::FingerDown(1, {100, 200});
    // The stick is still pushed when the finger lands. The old style's steering is brought to zero
    // before the new style's first intent.
    EXPECT_THAT(Hear(), ElementsAre("steer 0,0,0", "walk 10,0,20 false"));
    EXPECT_EQ(mapped.ActiveMode(), IntentMode::Touch);

    controller.SetLeftStick({0.0f, 0.0f});
    Fake::FingerUp(1, {100, 200});
    Fake::KeyDown(SDL_SCANCODE_P);
    EXPECT_THAT(Hear(2), ElementsAre("scan", "newer")) << "a swap reverses equal priorities";
    Click({300, 300});
    EXPECT_THAT(Hear(3), ElementsAre("target door", "interact door"));

    gamepad.Disable();
    EXPECT_THAT(Hear(), IsEmpty()) << "the old style has lost the listeners";
}

TEST_F(Intents, TheHintWaveBeepsEachInteractableOnceAsItPasses) {
    const InputStage::Prop& cat = InputStage::AddProp("cat", {26, 0, 30});
    motor.position = {25, 0, 30};
    const auto finished = std::make_shared<TriggerableTransition>();
    const auto again = std::make_shared<TriggerableTransition>();
    // The numbers fit a wave that covers 10 units in 2 seconds at 60 frames a second: 5 units a
    // second. The cat is 1 unit away, the door 5.
    HintWaveFSMState wave(motor, 10.0f, 2.0f, finished, again);

    const auto after = [&](int frames) {
        Hear(frames);
        // The step passed in is zero and the call comes once per batch of frames, so the wave
        // takes its progress from the frames that ran in between.
        wave.Update(0.0f);
        return std::tuple(cat.beeps, door.beeps, finished->ShouldTransition());
    };
    wave.Enter();
    // 58 frames reach about 4.8 units, past the cat only; 62 reach about 5.2 and pass the door;
    // 122 go beyond 10 and finish the wave.
    EXPECT_EQ(after(58), std::tuple(1, 0, false));
    EXPECT_EQ(after(4), std::tuple(1, 1, false));
    EXPECT_EQ(after(60), std::tuple(1, 1, true));

    again->Set();
    wave.Exit();
    // Leaving the state clears a trigger that was already set, so it cannot fire on the next
    // entry.
    EXPECT_FALSE(again->ShouldTransition());
}

} // namespace
} // namespace Marovane::InputManagement
