#pragma once

#include "shell/menus/hub_button.h"

namespace Economy {

/// The hub's way to the free rewards: how many of today's are left to collect, or, once they are
/// all taken, how long until the next ladder.
class FreeRewardsButton : public Shell::HubButton {
public:
    TextRef ResetTimerText, AvailableRewardCountText;
    ObjectRef NotificationGameObject;
    /// Beckons while a row of the ladder can still be claimed.
    ObjectRef RewardsAvailable;

    void Refresh() override;
};

}  // namespace Economy
