/*
 * Puts a user in charge of the home side of a test match and offers short ways to work the
 * controls. The constructor changes the generator, from which the match is later made, so Bridge,
 * Intent and Shows are for use once a match is running.
 */
#pragma once

#include "controls/human/human_game_controls.h"
#include "controls/input/game_controls.h"
#include "engine/content/resources.h"
#include "engine/input/input_feed.h"
#include "fixtures/match_test.h"
#include "players/brain/human_controller.h"
#include "shell/settings/user_settings_accessor.h"

namespace Testing {

/// A match whose home side has the shipped controls.
class HumanMatchTest : public MatchTest {
protected:
    using Key = Engine::Key;
    using Level = Shell::UserSettings::AssistsLevelType;

    HumanMatchTest() { SeatUser(); }

    /// For a new generator.
    void SeatUser() {
        generator->HomeTeamSetup.IsHuman = true;
        AddObserver("controls/human_controls");
    }
    void AddObserver(std::string_view name) {
        generator->OtherObserverTemplates.emplace_back(
            Engine::Resources::LoadTemplate(name)->GetComponent<HockeyBase::MatchObserver>());
    }
    static void SetLevel(Level level) {
        Shell::UserSettingsAccessor::Instance().SnapshotCurrentKeyValuePairControlsData();
        Shell::UserSettingsAccessor::Instance().SetAssistsLevel(level);
    }

    WexmoorGameControls::HumanGameControls& Bridge() const {
        return *match->FindObserver<WexmoorGameControls::HumanGameControls>();
    }
    HockeyBase::HumanController& Intent() const { return *Bridge().GetHumanController(); }
    /// Whether that panel, hint or text of the controls is showing.
    bool Shows(std::string_view name) const {
        // A panel inside a hidden parent counts as not showing. The name must belong to a
        // descendant of the controls, since the result is used at once.
        return Bridge().Object().FindDescendant(name)->IsActiveInHierarchy();
    }
    // The two frames after the release let actions that fire on letting go take effect before the
    // caller checks them.
    void Press(Key key, int frames = 3) {
        Engine::InputFeed::SetKey(key, true);
        RunFrames(frames);
        Engine::InputFeed::SetKey(key, false);
        RunFrames(2);
    }
};

}  // namespace Testing
