#pragma once

#include "match/match_observer.h"

namespace HockeyBase {

class HumanController;

/// What the players of the user's side ask of the controls that steer them. The controls answer
/// it; a side that nobody steers has none, and its players think for themselves.
class UserControls : public MatchObserver {
public:
    /// What the user wants of the skater under his control.
    virtual HumanController* GetHumanController() const = 0;
    /// The skater plays on by himself. The read that first sees a change raises the controls'
    /// event.
    virtual bool AutopilotActive() = 0;
    /// The skater stays close to the carrier without a button.
    virtual bool AutochaseActive() const = 0;
    virtual bool CloseChaseJoypadButtonHeld() const = 0;
};

}  // namespace HockeyBase
