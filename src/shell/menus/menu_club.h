#pragma once

#include "shell/asked.h"

namespace Shell {

class MenuNavigation;

/// What the menus ask of the user's club: how far its first steps have come, and what the user
/// must be told of its saves. The club answers while its manager lives; without it the menus open
/// as for a club that has not been founded, with nothing to tell.
class MenuClub : public Asked<MenuClub> {
public:
    virtual ~MenuClub() = default;

    /// The menus have started, and hear of changes to the squad from now on.
    virtual void MenusStarted(MenuNavigation& navigation) = 0;

    /// The user has named the club in the first-time menus.
    virtual bool Founded() const = 0;
    virtual bool TutorialMatchPlayed() const = 0;
    /// Counts the tutorial match as played, and saves the club.
    virtual void CountTutorialMatchPlayed() = 0;

    /// Once after a stored club that could not be read was replaced by a new one.
    virtual bool TakeLostClubNotice() = 0;
    virtual bool LastSaveFailed() const = 0;
};

}  // namespace Shell
