#pragma once

namespace Championship {

/// What the hub asks of the online league, which answers from its tab on the hub. A hub without
/// one has no online league to offer: its play button is never ready and its popups never come.
class HubOnlineLeague {
public:
    virtual ~HubOnlineLeague() = default;

    /// The league has heard from its server.
    virtual bool IsReady() const = 0;
    /// Closed to the club until its first promotion; also while there is no league to join.
    virtual bool IsLocked() const = 0;
    virtual bool IsOptedIn() const = 0;
    /// The league's next match for a user who has joined it.
    virtual void PlayNextMatch() = 0;
    /// A step of the popup queue: opens the popup of a period that ended, when one is due, and
    /// says whether it did.
    virtual bool ShowPeriodEndedIfDue() = 0;
    /// Tells the league's server whether the club's online line-up is experienced, while a period
    /// that the club plays in runs, so that its opponents are drawn to match.
    virtual void TellExperienceLevel() = 0;
};

}  // namespace Championship
