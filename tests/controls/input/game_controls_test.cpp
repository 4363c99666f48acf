/*
 * Exercises the shipped controls without a match, from raw finger, key and pad input to the action
 * names they raise. The fixture writes a content file that adds a panel of gestures, instantiates
 * it and collects each raised name in a list. Tests enable a panel, feed input and call Raised,
 * which runs frames and then empties the list, so the order of feeding and asking matters. Joypads
 * are read directly from the hub, as steering raises no action.
 */
#include "controls/input/game_controls.h"

#include <gmock/gmock.h>

#include "controls/input/action_button_panel_tutorial.h"
#include "controls/input/control_wording.h"
#include "engine/core/time.h"
#include "engine/input/input_feed.h"
#include "engine/scene/instantiate.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "support/application_test.h"

namespace WexmoorGameControls {
namespace {

using Engine::Key;
using Engine::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Feed = Engine::InputFeed;

// A finger pressed here steers once the joypad is enabled, while one at kOpenIce is left to the
// gestures and hints.
constexpr Vector2 kInJoypad{400, 400};
constexpr Vector2 kOpenIce{1200, 700};

/// The shipped controls without a match, and a panel of gestures beside them.
class GameControlsTest : public Testing::ApplicationTest {
protected:
    GameControlsTest() {
        // The hold named Chase lasts from PokeCheckChaseStart to PokeCheckChaseEnd. Flick needs at
        // least 40 pixels within 45 degrees either side of straight up. Slow raises Down first and
        // Up afterwards, so the tests can tell the two steps apart.
        WriteContent("trial/controls.yaml", R"(
from: diagnostics/traced_controls
components:
  GameControls: {ActionHolds: [[Chase, PokeCheckChaseStart, PokeCheckChaseEnd]]}
children:
  - name: Layout
    children:
      - name: Gestures
        from: parts/panel
        components:
          ActionButtonPanel:
            VirtualButtons: [./Slow]
            TouchGestures:
              - {ActionIdentifier: Flick, Type: WorldspaceSwipe, MinimumLength: 40, MinimumAngle: -45, MaximumAngle: 45}
              - {ActionIdentifier: Rest, Type: StationaryHoldPressed}
              - {ActionIdentifier: Stir, Type: StationaryHoldReleased}
        children:
          - {name: Slow, from: parts/action_button, with: {at: [-800, 200], size: 200, actions: [[Down], [Up, ButtonUp]]}}
)");
        hub = Engine::Instantiate("trial/controls").GetComponent<GameControls>();
        GameControls::ActionsTriggeredAction().Add(
            nullptr, [this](const std::vector<std::string>& names) {
                raised.insert(raised.end(), names.begin(), names.end());
            });
        RunFrames(2);
    }

    void Enable(const char* panel) {
        hub->EnableButtonPanel(panel);
        RunFrames(2);
    }
    Engine::SceneObject& Find(const std::string& path) {
        return *hub->Object().Find("Layout/" + path);
    }
    Vector2 CenterOf(const std::string& path) {
        return Engine::UI::RectTransform::Of(Find(path)).WorldCenter();
    }
    /// What was raised since it was last asked, once the next frames have run.
    std::vector<std::string> Raised(int frames = 1) {
        // The frames run before the list is taken, and names raised by earlier RunFrames calls are
        // still in it. A SlapShotStart raised while a key was held is therefore returned together
        // with the SlapShotEnd that follows its release.
        RunFrames(frames);
        return std::exchange(raised, {});
    }

    Engine::Ref<GameControls> hub;
    std::vector<std::string> raised;
};

enum class Hand { Finger, Keyboard, Pad };

TEST_F(GameControlsTest, EveryActionIsReachedByFingerKeyAndPad) {
    struct Case {
        std::string panel, button;
        Key key, padButton;
        int frames;
        std::vector<std::string> actions;
    };
    // The frame count is how long the input is held, and it can decide the action: K for 3 frames
    // is a WristShot, for 30 a slap shot with a start and an end. Sprint is raised on each frame
    // it is held, so 2 frames give it twice. An empty button name means the action has no button
    // to touch, and the finger round skips it.
    const Case cases[] = {
        {"PossessionShot", "Pass", Key::J, Key::PadA, 3, {"ShortPass"}},
        {"PossessionShot", "", Key::L, Key::PadX, 3, {"LongPass"}},
        {"PossessionShot", "Shoot", Key::K, Key::PadB, 3, {"WristShot"}},
        {"PossessionShot", "Shoot", Key::K, Key::PadB, 30, {"SlapShotStart", "SlapShotEnd"}},
        {"PossessionShootout", "Shoot", Key::X, Key::PadB, 3, {"WristShot"}},
        {"PossessionClearance", "Clear", Key::K, Key::PadB, 3, {"SoftClearance"}},
        {"PossessionClearance", "Clear", Key::K, Key::PadB, 30, {"HardClearance"}},
        {"NonPossession", "Switch", Key::J, Key::PadL1, 3, {"SelectPlayer"}},
        {"NonPossession",
         "Poke",
         Key::K,
         Key::PadB,
         3,
         {"PokeCheckChaseStart", "PokeCheckChaseEnd"}},
        {"NonPossession",
         "Body",
         Key::L,
         Key::PadX,
         3,
         {"BodyCheckChaseStart", "BodyCheckChaseEnd"}},
        {"Sprint", "Sprint", Key::LeftShift, Key::PadR1, 2, {"Sprint", "Sprint"}},
        {"Strategy", "", Key::G, Key::PadUp, 3, {"PullGoalie"}},
        {"Faceoff", "Take", Key::Space, Key::PadA, 3, {"FaceoffTakePuck"}},
        {"Flow", "Skip", Key::Return, Key::PadA, 3, {"Skip"}},
        {"Replay", "SwitchCamera", Key::V, Key::PadY, 3, {"ReplaySwitchCamera"}},
        {"Replay", "SkipReplay", Key::Space, Key::PadA, 3, {"ReplaySkip"}},
    };
    for (const Hand hand : {Hand::Finger, Hand::Keyboard, Hand::Pad}) {
        // Connected after the keyboard round is over, because a pad takes over from the keys as
        // soon as it is there.
        if (hand == Hand::Pad) Feed::ConnectPad(0, "PS4 Controller");
        for (const Case& test : cases) {
            if (hand == Hand::Finger && test.button.empty()) continue;
            SCOPED_TRACE(fmt::format("{} by hand {}", test.actions[0], static_cast<int>(hand)));
            // Panels share keys, K for one being used by three of them, so the previous panel must
            // be off before the next is tried.
            hub->DisableAll();
            Enable(test.panel.c_str());
            const Key key = hand == Hand::Pad ? test.padButton : test.key;
            hand == Hand::Finger ? Feed::PressFinger(0, CenterOf(test.panel + "/" + test.button))
                                 : Feed::SetKey(key, true);
            RunFrames(test.frames);
            hand == Hand::Finger ? Feed::LiftFinger(0) : Feed::SetKey(key, false);
            EXPECT_EQ(Raised(3), test.actions);
        }
    }
}

TEST_F(GameControlsTest, SwitchingPanelsReleasesWhatIsHeldAndDoesNotCarryThePressOver) {
    Enable("NonPossession");
    Feed::SetKey(Key::K, true);
    EXPECT_THAT(Raised(), ElementsAre("PokeCheckChaseStart"));
    EXPECT_TRUE(hub->IsHoldActionActive("Chase"));

    // With polling suspended the hold ends at once, but its closing action is held back until
    // polling resumes.
    hub->SuspendPolling = true;
    Enable("PossessionShot");
    EXPECT_FALSE(hub->IsHoldActionActive("Chase") || hub->IsActionAvailable("SelectPlayer"));
    EXPECT_THAT(Raised(), IsEmpty());
    hub->SuspendPolling = false;
    // K has now been down for 30 frames, long enough for a slap shot on the new panel. Nothing but
    // the closing action comes, as the press began on the old panel, and the release below raises
    // nothing either.
    EXPECT_THAT(Raised(30), ElementsAre("PokeCheckChaseEnd"));
    Feed::SetKey(Key::K, false);
    EXPECT_THAT(Raised(3), IsEmpty());
}

TEST_F(GameControlsTest, APadTakesOverFromTheKeysAndHandsBackAtOnce) {
    hub->EnableJoypad("Movement");
    Feed::SetKey(Key::D, true);
    RunFrames(10);
    EXPECT_EQ(hub->ReadJoypad("Movement"), Vector2(1, 0));

    for (const char* name :
         {"Xbox 360 Wireless Receiver", "XBOX One Controller", "Xbox Bluetooth Gamepad",
          "PLAYSTATION(R)3 Controller", "Wireless Controller"}) {
        Feed::ConnectPad(0, name);
        // The pad reports up as negative, while the joypad reads it as positive. D is still held,
        // so the stick falls back to (1, 0) within a frame of the pad going away.
        Feed::SetPadAxis(Engine::PadAxis::LeftY, -1);
        RunFrames();
        EXPECT_EQ(hub->ReadJoypad("Movement"), Vector2(0, 1)) << name;
        Feed::DisconnectPad(0);
        RunFrames();
        EXPECT_EQ(hub->ReadJoypad("Movement"), Vector2(1, 0)) << name;
    }
    // An unknown name is not taken for a pad, even though it begins with one that was accepted
    // above.
    Feed::ConnectPad(0, "Wireless Controller 2");
    RunFrames();
    EXPECT_FALSE(PhysicalControllerRemapper::ControllerConnected());
}

TEST_F(GameControlsTest, OneThumbSteersWhileAnotherPassesAndTheBaseTrailsIt) {
    hub->EnableJoypad("Movement");
    Enable("PossessionShot");
    Feed::PressFinger(1, kInJoypad);
    Feed::MoveFinger(1, kInJoypad + Vector2(0, 45));
    Feed::PressFinger(2, CenterOf("PossessionShot/Pass"));
    EXPECT_THAT(Raised(), ElementsAre("ShortPass"));
    // 45 of the 90 pixels that make a full push, and too short a drag to pull the base along.
    EXPECT_EQ(hub->ReadJoypad("Movement"), Vector2(0, 0.5f));
    EXPECT_EQ(CenterOf("Movement/Ring"), kInJoypad);

    Feed::MoveFinger(1, kInJoypad + Vector2(500, 0));
    RunFrames();
    EXPECT_EQ(hub->ReadJoypad("Movement"), Vector2(1, 0));
    // The base follows 180 pixels behind the thumb: 400 + 500 - 180 = 720. The reading stays
    // capped at 1.
    EXPECT_NEAR(CenterOf("Movement/Ring").x, kInJoypad.x + 500 - 0.6f * 300, 0.01f);
    Feed::MoveFinger(1, {1900, 400});
    RunFrames();
    // Trailing alone would put the base at 1900 - 180 = 1720, but it stops 150 short of 960, at
    // 810.
    EXPECT_EQ(CenterOf("Movement/Ring").x, 960 - 150);

    Feed::LiftFinger(1);
    RunFrames();
    EXPECT_EQ(hub->ReadJoypad("Movement"), Vector2());
}

TEST_F(GameControlsTest, TheJoypadSprintsBeyondItsRimAndReadsZeroAsAButton) {
    hub->EnableJoypad("Movement");
    hub->SetJoypadControlsSprint("Movement", true);
    Feed::PressFinger(1, kInJoypad);
    // A push of 135 is past the full 90 and still no sprint; 225 is a full one. The base stays put
    // even though 225 exceeds the 180 at which it trails in the test above, since a moving base
    // would shorten the very push that sets the sprint.
    for (const auto [push, sprint] : {std::pair{135.0f, 0.0f}, {225.0f, 1.0f}}) {
        Feed::MoveFinger(1, kInJoypad + Vector2(push, 0));
        RunFrames();
        EXPECT_EQ(hub->ReadJoypadSprint("Movement"), sprint);
        EXPECT_EQ(CenterOf("Movement/Ring"), kInJoypad);
    }
    hub->EnableJoypadButtonMode("Movement");
    // The finger is still 225 pixels out. Button mode reports it as a press and makes both the
    // stick and the sprint read zero, with no frame run in between.
    EXPECT_TRUE(hub->ReadJoypadButtonModePressed("Movement"));
    EXPECT_EQ(hub->ReadJoypad("Movement"), Vector2());
    EXPECT_EQ(hub->ReadJoypadSprint("Movement"), 0);
}

TEST_F(GameControlsTest, AThumbThatTheJoypadTakesOverFreesItsSwipeSlot) {
    Enable("Gestures");
    for (int thumb = 0; thumb < 5; ++thumb) {
        // With the joypad off, the finger first lands with the gestures. Enabling the joypad then
        // takes it away, so the drag steers and raises no action. Were a slot left occupied in
        // each round, the flick after the loop could find none free.
        hub->DisableJoypad("Movement");
        Feed::PressFinger(1, kInJoypad);
        RunFrames();
        hub->EnableJoypad("Movement");
        Feed::MoveFinger(1, kInJoypad + Vector2(90, 0));
        RunFrames();
        EXPECT_EQ(hub->ReadJoypad("Movement"), Vector2(1, 0));
        Feed::LiftFinger(1);
        EXPECT_THAT(Raised(10), IsEmpty());
    }
    Feed::PressFinger(1, kOpenIce);
    Feed::MoveFinger(1, kOpenIce + Vector2(0, 100));
    EXPECT_THAT(Raised(), ElementsAre("Flick"));
}

TEST_F(GameControlsTest, GesturesTellSwipesFromRestingFingersAndFromTapsOnTheirButtons) {
    Enable("Gestures");
    Feed::PressFinger(1, kOpenIce);
    EXPECT_THAT(Raised(10), ElementsAre("Rest"));
    // The finger has already counted as resting, so moving it 300 pixels and lifting it ends the
    // rest and is not a swipe.
    Feed::MoveFinger(1, kOpenIce + Vector2(300, 0));
    Feed::LiftFinger(1);
    EXPECT_THAT(Raised(3), ElementsAre("Stir"));

    const Vector2 button = CenterOf("Gestures/Slow");
    Feed::PressFinger(1, button);
    EXPECT_THAT(Raised(2), IsEmpty());
    Feed::LiftFinger(1);
    // The button acts on release: two frames of holding raised nothing. Its second step, Up, comes
    // a frame after Down.
    EXPECT_THAT(Raised(2), ElementsAre("Down"));
    EXPECT_THAT(Raised(), ElementsAre("Up"));

    Feed::PressFinger(1, button);
    RunFrames();
    // 54 pixels is past the minimum of 40, so a touch that began on the button becomes a swipe and
    // the button raises neither Down nor Up.
    Feed::MoveFinger(1, button + Vector2(0, 54));
    Feed::LiftFinger(1);
    EXPECT_THAT(Raised(5), ElementsAre("Flick"));
    EXPECT_EQ(hub->GetMostRecetSwipeEvent().ScreenDirection, Vector2(0, 1));
    EXPECT_GT(hub->GetMostRecetSwipeEvent().Speed, 1.0f);
}

TEST_F(GameControlsTest, AHintNeedsItsPanelAndStopsTimeUntilATouchOrItsOwnEnd) {
    // The panel that owns the hint is not enabled yet, so there is nothing to show and the result
    // is null.
    EXPECT_EQ(hub->RecieveTutorialTriggerEvent("FaceoffTutorial"), nullptr);
    Enable("Faceoff");
    EXPECT_EQ(Engine::Time::Scale(), 1);

    ActionButtonPanelTutorial* hint = hub->RecieveTutorialTriggerEvent("FaceoffTutorial");
    ASSERT_NE(hint, nullptr);
    // The hint has to end by itself while the time scale is 0, so its display time cannot be
    // counted in scaled time.
    RunSeconds(hint->DisplayTime - 0.1f);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(Engine::Time::Scale(), 1);

    // For the first second the hint ignores touches. Finger 1 goes down right at the start and is
    // still down 65 frames later, yet the hint stays and no action is raised. Later touches use
    // new fingers because this one is not lifted.
    hint->DelayButtonsActive = 1;
    hub->RecieveTutorialTriggerEvent("FaceoffTutorial");
    Feed::PressFinger(1, kOpenIce);
    EXPECT_THAT(Raised(65), IsEmpty());
    EXPECT_TRUE(hint->IsActivated());
    // The touch that skips the card is the card's; the next is the draw's.
    Feed::PressFinger(2, kOpenIce);
    EXPECT_THAT(Raised(), IsEmpty());
    EXPECT_FALSE(hint->IsActivated());
    EXPECT_EQ(Engine::Time::Scale(), 1);
    Feed::PressFinger(3, kOpenIce);
    EXPECT_THAT(Raised(), ElementsAre("FaceoffTakePuck"));
}

TEST_F(GameControlsTest, AKeyThatActsPutsAwayACardThatLetsPlayGoOn) {
    Enable("PossessionClearance");
    const Engine::SceneObject& card = Find("PossessionClearance/ClearanceTip");
    // Enabling the panel is enough to bring up this card; no trigger event is sent.
    ASSERT_TRUE(card.IsActiveSelf());
    Feed::SetKey(Key::K, true);
    RunFrames(2);
    Feed::SetKey(Key::K, false);
    EXPECT_THAT(Raised(2), ElementsAre("SoftClearance")) << "the press still clears";
    EXPECT_FALSE(card.IsActiveSelf());
}

TEST_F(GameControlsTest, TheLayoutFollowsTheGoalieFlagAndTheColourScheme) {
    Enable("Strategy");
    Enable("PossessionShot");
    const auto colorOf = [this](const char* path) {
        return Find(path).GetComponent<Engine::UI::Graphic>()->Color;
    };
    const Engine::Color before = colorOf("Strategy/Goalie/KeyButton");
    // The layout reacts to the named property, which hides GoalieIn, and to the colour scheme,
    // which gives the ring, label and key of a button the light colour. Both are applied during
    // the next frame.
    hub->SetPropertyValue("PullGoalie", true);
    hub->SetButtonsColor(false);
    RunFrames();
    EXPECT_NE(colorOf("Strategy/Goalie/KeyButton"), before);
    EXPECT_FALSE(Find("GoalieIn").IsActiveSelf());
    for (const char* part : {"PossessionShot/Pass/Ring", "PossessionShot/Pass/Label",
                             "PossessionShot/Pass/KeyButton/Keys"}) {
        EXPECT_EQ(colorOf(part), hub->LightControlsColor) << part;
    }
}

// A hint that names a control finds it on every device and in every language, and the keys and the
// pad call it differently.
TEST_F(GameControlsTest, EveryControlIsNamedOnEveryDeviceInEveryLanguage) {
    // These name a gesture and not a control, so the keys and the pad may word them alike.
    constexpr std::string_view kVerbs[] = {"Tap", "Hold", "Press"};
    for (const std::string& language : Engine::Localization::Languages()) {
        Engine::Localization::SetLanguage(language);
        for (const std::string_view control : ControlNames::kControls) {
            SCOPED_TRACE(fmt::format("{} in {}", control, language));
            const std::string touch = ControlName(control, ControlDevice::Touch);
            const std::string keys = ControlName(control, ControlDevice::Keyboard);
            const std::string pad = ControlName(control, ControlDevice::Pad);
            EXPECT_FALSE(touch.empty() || keys.empty() || pad.empty());
            if (std::ranges::find(kVerbs, control) == std::end(kVerbs)) EXPECT_NE(keys, pad);
        }
        // The key letter must come out the same in every language. The pad's name needs to contain
        // B but may have more around it.
        EXPECT_EQ(ControlName("Shoot", ControlDevice::Keyboard), "K");
        EXPECT_THAT(ControlName("Shoot", ControlDevice::Pad), testing::HasSubstr("B"));
    }
    // Without this the last language in the list would stay selected.
    Engine::Localization::SetLanguage("en");
}

}  // namespace
}  // namespace WexmoorGameControls
