/*
 * Builds all services of one device around a shared context and holds the objects lent to its
 * callers. The services receive references to the context and to one another, so a Device must
 * stay where it was built.
 */
#pragma once

#include "backend/cloud/identity_logins.h"
#include "backend/cloud/requests.h"
#include "backend/community/analytics.h"
#include "backend/community/friends.h"
#include "backend/community/inbox.h"
#include "backend/community/live_events.h"
#include "backend/community/local_service.h"
#include "backend/community/sign_in_providers.h"
#include "backend/device/notifications.h"
#include "backend/device/rating_prompt.h"
#include "backend/economy/app_store.h"
#include "backend/server/competitions/league_watch.h"

namespace Backend {

/// One installation of the game: its own store, and every service that works on it.
struct Device {
    Device(std::string name, std::filesystem::path folder, bool heard, Host& host,
           const Content& content, Dispatcher& dispatcher, Database& cloud);

    /// Advances all timers.
    void Tick(float elapsedSeconds);

    // Members are built in the order of their declaration and destroyed in reverse. The context
    // must stay first, and a service must stay below those passed to it: link, for one, needs
    // accounts and saves.
    Context context;
    Accounts accounts{context.cloud};
    SaveGame saves{context, accounts};
    CloudLink link{context, accounts, saves};
    IdentityLogins logins{context, accounts, saves, link};
    Requests requests{context, accounts, saves};
    Economy economy{context, saves};
    AppStore store{context, link, economy};
    Analytics analytics{context, saves};
    LocalService social{context};
    SignInProviders signIn{context};
    Inbox inbox{context, saves, economy};
    Friends friends{context, saves, link, economy};
    Leaderboards leaderboards{context, saves};
    LiveEventWatch liveEvents{context};
    Notifications notifications{context};
    RatingPrompt rating{context};
    LeagueWatch league{context, accounts, saves};
    // Held in memory only, so an open prompt is forgotten when the device is built anew.
    bool trackingPromptShowing = false;

    /// Objects whose handles were lent out, by what they stand for; each lasts until its next loan.
    std::map<std::string, Owned<Object>> loans;
};

// A second loan for the same purpose replaces the first, so a caller that needs the earlier object
// longer must retain it. `made` keeps the new object alive until the map's entry holds it.
template <class T, class... Arguments>
Handle Lend(Device& device, const std::string& purpose, Arguments&&... arguments) {
    const auto made = Owned<T>::Make(std::forward<Arguments>(arguments)...);
    return (device.loans[purpose] = Owned<Object>(made.Get())).Get();
}

}  // namespace Backend
