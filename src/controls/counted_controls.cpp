// The controls tell the match's metrics of the presses that they count.

#include "online/metrics/counted_controls.h"

#include "controls/human/human_game_controls.h"
#include "controls/tutorials/tutorial_recap.h"
#include "match/match.h"

namespace WexmoorGameControls {

namespace {

// Holds no state, so one constant instance can answer for whichever match it is given.
class MatchCountedControls final : public Online::CountedControls {
public:
    Events Of(const HockeyBase::Match& match) const override {
        Events events;
        // These are addresses of the observer's own members, so they are valid only while it
        // lives. Without this observer, the four stay as Events initialises them.
        if (auto* controls = match.FindObserver<HumanGameControls>()) {
            events.PokeCheckPressed = &controls->OnActionTriggeredPokeCheckChaseStart;
            events.PokeCheckReleased = &controls->OnActionTriggeredPokeCheckChaseEnd;
            events.BodyCheckPressed = &controls->OnActionTriggeredBodyCheckChaseStart;
            events.BodyCheckReleased = &controls->OnActionTriggeredBodyCheckChaseEnd;
        }
        if (auto* recap = match.FindObserver<TutorialRecap>())
            events.TutorialFaceoff = &recap->OnTutorialRecapTriggeredFaceoff;
        return events;
    }
};

const MatchCountedControls kCountedControls;
// Must follow kCountedControls: objects in one source file are constructed in order and destroyed
// in reverse, so the referenced one outlives this.
const Online::CountedControls::Answering kAnsweringCountedControls(kCountedControls);

}  // namespace

}  // namespace WexmoorGameControls
