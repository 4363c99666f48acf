#pragma once

#include <string>

#include "engine/core/answered.h"

namespace Shell {

class MenuNavigation;

/// What the menus ask of the user's club: how far its first steps have come, what the user must
/// be told of its saves, and its name. The club answers; while it has no manager, the menus open as
/// for a user who has played no tutorial match, with nothing to tell.
class MenuClub : public Engine::Answered<MenuClub> {
public:
    virtual ~MenuClub() = default;

    /// The menus have started, and hear of changes to the squad from now on.
    virtual void MenusStarted(MenuNavigation& /*navigation*/) const {}

    virtual bool HasPlayedTutorialMatch() const { return false; }
    /// The user has not yet named the club in the first-time menus.
    virtual bool IsFirstTime() const { return false; }
    /// Counts the tutorial match as played, and saves the club.
    virtual void CountTutorialMatchPlayed() const {}

    /// Once after a stored club that could not be read was replaced by a new one.
    virtual bool TakeLostClubNotice() const { return false; }
    virtual bool LastSaveFailed() const { return false; }

    /// As the account screen shows it and the cloud takes it for the gamer's name; empty until the
    /// user has named the club.
    virtual std::string Name() const { return ""; }
};

}  // namespace Shell
