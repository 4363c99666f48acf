/*
 * Holds references to the panels that a match display is made of, and sets them up when a match
 * arrives. Forward declarations are enough here, so code that uses a panel must include that
 * panel's own header.
 */
#pragma once

#include "match/match_observer.h"

namespace HockeyBase {

class MatchHUDIntroPlayerDetails;
class MatchHUDEndPeriodStats;
class MatchHUDFirstLine;
class MatchHUDInPlay;
class MatchHUDLines;
class MatchHUDMessenger;
class MatchHUDPeriod;
class MatchHUDReplay;
class MatchHUDShootoutMinigame;
class MatchHUDVersus;

/// The root of the match's display. Giving it the match sets up its panels.
class MatchHUD : public MatchObserver {
public:
    Engine::Ref<MatchHUDVersus> Versus;
    Engine::Ref<MatchHUDIntroPlayerDetails> IntroPlayerDetails;
    Engine::Ref<MatchHUDFirstLine> FirstLine;
    Engine::Ref<MatchHUDLines> Lines;
    Engine::Ref<MatchHUDPeriod> PeriodStart;
    Engine::Ref<MatchHUDInPlay> InPlay;
    Engine::Ref<MatchHUDReplay> Replay;
    Engine::Ref<MatchHUDMessenger> Messenger;
    Engine::Ref<MatchHUDEndPeriodStats> PeriodStats;
    Engine::Ref<MatchHUDShootoutMinigame> Shootout;

    void SetMatch(Match* match) override;

protected:
    // Runs from SetMatch with the match already stored. An override should call this version as
    // well, or the panels above stay without a match.
    virtual void Setup();
};

}  // namespace HockeyBase
