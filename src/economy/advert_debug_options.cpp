// The debug console's switches for adverts: how the local network behaves, a day passed, and the
// popups that only live values or a day's wait would otherwise open.

#include "economy/offers/offers_available_popup.h"
#include "economy/packs/daily_pack_popups.h"
#include "economy/rewards/free_rewards_popup.h"
#include "economy/rewards/games_advert_popup.h"
#include "economy/rewards/new_version_ad_popup.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "online/adverts/advertisement_controller.h"
#include "online/adverts/local/local_ad_network.h"
#include "sdk/community/device/timing.h"
#include "sdk/economy/key_values.h"
#include "shell/debug/debug_options.h"
#include "shell/menus/menu_navigation.h"

using Online::AdvertisementController;
using Online::LocalAdNetwork;
using Shell::DebugOption;
using Shell::DebugOptions;
using Shell::MenuNavigation;

namespace Economy {

namespace {

using Kind = DebugOption::Kind;
constexpr auto kCategory = "Adverts";
// Used both to turn seconds into a day number and to move the calendar on by one day.
constexpr int kSecondsADay = 86400;

// Looked up afresh on each call and null while there is no controller, or when its object carries
// no local network. Callers test for null first, so a switch then reads as off or zero, and
// setting it does nothing.
LocalAdNetwork* Network() {
    auto* adverts = AdvertisementController::Instance();
    return adverts ? adverts->Object().GetComponent<LocalAdNetwork>() : nullptr;
}

/// A switch over one of the network's settings.
DebugOption NetworkSwitch(const char* name, bool LocalAdNetwork::* setting) {
    // The lambdas capture only the pointer to the member, not a network, so one option keeps
    // working whichever network exists when it is used.
    return {.category = kCategory,
            .name = name,
            .kind = Kind::Toggle,
            .isOn = [setting] { return Network() && Network()->*setting; },
            .setOn =
                [setting](bool on) {
                    if (Network()) Network()->*setting = on;
                }};
}

// Serves directly as the press handler of an option, one instance for each popup type. A press
// does nothing unless both the popup and the menu navigation are found in the loaded scenes.
template <class Popup>
void ShowPopup() {
    // A popup that is not open may be inactive, so the search has to include inactive objects or
    // it could miss the one it is meant to open.
    auto* popup = Engine::Scenes::FindComponent<Popup>(Engine::Inactive::Include);
    auto* navigation = Engine::Scenes::FindComponent<MenuNavigation>();
    if (popup && navigation) navigation->PopupShow(&popup->Object());
}

// This object is built with the program's other statics, when no scene can be relied on. The
// entries therefore hold functions that find their target when run, rather than pointers taken
// here.
const DebugOptions::Registration kAdvertOptions({
    {.category = kCategory,
     .name = "Adverts Fill",
     .kind = Kind::Toggle,
     .isOn = [] { return Network() && Network()->FillRate > 0; },
     .setOn =
         [](bool on) {
             // The switch reads on for any rate above zero but writes only the two ends: a rate of
             // 0.5 shows as on, and switching off and on again leaves it at 1.
             if (Network()) Network()->FillRate = on ? 1.0f : 0.0f;
         }},
    NetworkSwitch("Loads Answer", &LocalAdNetwork::AnswersLoads),
    NetworkSwitch("Skippable Before Reward", &LocalAdNetwork::SkippableBeforeReward),
    NetworkSwitch("Never Ends", &LocalAdNetwork::NeverEnds),
    {.category = kCategory,
     .name = "Reward After Close",
     .kind = Kind::Toggle,
     .isOn =
         [] {
             return Network() &&
                    Network()->RewardArrives == LocalAdNetwork::RewardTiming::AfterClose;
         },
     .setOn =
         [](bool on) {
             if (Network())
                 Network()->RewardArrives = on ? LocalAdNetwork::RewardTiming::AfterClose
                                               : LocalAdNetwork::RewardTiming::BeforeClose;
         }},
    {.category = kCategory,
     .name = "Reward Delay After Close",
     .kind = Kind::Number,
     .number = [] { return Network() ? Network()->RewardAfterCloseSeconds : 0.0f; },
     .setNumber =
         [](float seconds) {
             // Stepping down from 0 would ask for -0.25, which is held at 0, so the delay is never
             // negative.
             if (Network()) Network()->RewardAfterCloseSeconds = std::max(seconds, 0.0f);
         },
     .step = 0.25f},
    {.category = kCategory,
     .name = "Shows Fail",
     .kind = Kind::Toggle,
     .isOn = [] { return Network() && !Network()->ShowFailureMessage.empty(); },
     .setOn =
         [](bool on) {
             // There is no separate flag: the switch reads on for as long as a failure message is
             // set, whatever its text.
             if (Network()) Network()->ShowFailureMessage = on ? "Internal error" : "";
         }},
    {.category = kCategory,
     .name = "Network Inspector",
     .sort = 1,
     .press =
         [] {
             if (auto* adverts = AdvertisementController::Instance()) adverts->ShowDebugMenu();
         }},
    {.category = kCategory,
     .name = "Free Rewards",
     .sort = -1,
     .press = ShowPopup<FreeRewardsPopup>},
    {.category = kCategory,
     .name = "Open The Games Advert Window",
     .sort = 2,
     .press =
         [] {
             // Whole days since the start of 2001, with the part of the day dropped: 9000 days and
             // 12 hours give 9000.
             const auto today =
                 static_cast<int>(Tolvane::Device::Timing::SecondsSince2001Epoch() / kSecondsADay);
             // Starting yesterday and ending 30 days ahead puts today strictly inside the window,
             // whether or not its ends count. On day 9000 the window runs from 8999 to 9030.
             Tolvane::Economy::KeyValues::SetForTesting("advertInstalledStartDay", today - 1);
             Tolvane::Economy::KeyValues::SetForTesting("advertInstalledEndDay", today + 30);
         }},
    {.category = kCategory,
     .name = "Offers Available",
     .sort = -1,
     .press = ShowPopup<OffersAvailablePopup>},
    {.category = kCategory,
     .name = "Games Advert",
     .sort = -1,
     .press = ShowPopup<GamesAdvertPopup>},
    {.category = kCategory,
     .name = "New Version",
     .sort = -1,
     .press = ShowPopup<NewVersionAdPopup>},
    // The limiters and the hub then see tomorrow, as they would after a night's wait.
    {.category = kCategory,
     .name = "Next Day",
     .sort = 3,
     .press = [] { Engine::Time::ShiftCalendar(kSecondsADay); }},
    {.category = kCategory,
     .name = "Daily Special Pack",
     .sort = 3,
     .press = ShowPopup<DailySpecialPackPopup>},
    {.category = kCategory,
     .name = "Daily Bonus",
     .sort = 3,
     .press = ShowPopup<DailyBonusReadyPopup>},
});

}  // namespace

}  // namespace Economy
