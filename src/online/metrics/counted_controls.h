#pragma once

#include "engine/core/answered.h"
#include "engine/core/event.h"

namespace HockeyBase {
class Match;
}  // namespace HockeyBase

namespace Online {

/// The events of a match's controls that its metrics count: the user pressing and letting go of
/// the chase of either check, and the faceoffs that the tutorial's recap steps in on. The controls
/// answer; a match without them counts none of these.
class CountedControls : public Engine::Answered<CountedControls> {
public:
    /// Each one is the event of an observer of the match, or null where the match has none.
    struct Events {
        Engine::Event<>* PokeCheckPressed = nullptr;
        Engine::Event<>* PokeCheckReleased = nullptr;
        Engine::Event<>* BodyCheckPressed = nullptr;
        Engine::Event<>* BodyCheckReleased = nullptr;
        Engine::Event<>* TutorialFaceoff = nullptr;
    };

    virtual ~CountedControls() = default;

    /// The events as they stand now: an observer that has gone has none.
    virtual Events Of(const HockeyBase::Match& /*match*/) const { return {}; }
};

}  // namespace Online
