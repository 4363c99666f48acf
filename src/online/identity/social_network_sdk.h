#pragma once

#include "engine/core/per_application.h"

namespace Online {

/// What the desktop's stand-in for the social network's SDK has been told by the game: that the
/// app was activated, how its share dialog opens, and whether adverts may follow the user. The
/// network's own SDK keeps these for the run of the app; so does this.
struct SocialNetworkSdk {
    enum class ShareDialogMode { Automatic, Native, Web, FeedBrowser };

    int appActivations = 0;
    ShareDialogMode shareDialogMode = ShareDialogMode::Automatic;
    bool advertiserTrackingEnabled = false;

    static SocialNetworkSdk& Current() { return Engine::PerApplication<SocialNetworkSdk>(); }
    /// Counts towards the network's reports of how often the app is opened.
    void ActivateApp() { ++appActivations; }
};

}  // namespace Online
