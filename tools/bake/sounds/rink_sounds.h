#pragma once

#include "bake/sounds/signal.h"

/// What is heard on the ice. Loudness is arbitrary here and set when the files are written.
namespace Bake::RinkSounds {

Signal Whistle();
Signal GoalHorn();
Signal PeriodBuzzer();
Signal Whoosh();

/// A blade shaving ice; `brightness` is the centre of the hiss in hertz.
Signal Scrape(float seconds, float brightness);
/// A stick striking the puck, from a tap (0) to a slap shot (1).
Signal StickHit(float force);

Signal PuckOnPost();
Signal PuckOnBoards();
Signal PuckOnGlass();
Signal PuckOnIce();

Signal BodyOnBoards();
Signal CheckGiven();
Signal CheckTaken();
Signal Fall();

}  // namespace Bake::RinkSounds
