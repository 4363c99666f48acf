// The economy's notifications, each when it is due: a pack unlocked in its slot, the daily pack,
// the arena's building, the energy; and the names of the arena's item and of the short-term reward
// in their texts.

#include "club/economy_controller.h"
#include "club/franchise.h"
#include "club/franchise_team_manager.h"
#include "economy/energy/energy_controller.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "economy/rewards/free_reward_configuration.h"
#include "economy/rewards/free_rewards_controller.h"
#include "engine/text/localization.h"
#include "online/notifications/notification_handler.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/virtual_item.h"
#include "shell/formatting.h"

using Online::Notification;
using Online::NotificationHandler;

using Club::EconomyController;

namespace Economy {

namespace {

using Trigger = Notification::TriggerType;
using Seconds = NotificationHandler::Seconds;

// Timed by the slot item whose timer is running. With no such item there is no moment to announce,
// and nothing is handed to the handler.
void ShowNotificationCardPack(NotificationHandler& handler, const Notification& notification) {
    if (const auto timer = RewardPackSlotsManager::FindTimerItem())
        handler.ShowIfAbove(notification, timer->RemainingDeliveryTime());
}

// Timed by the next regeneration of the free-rewards currency. A missing controller and a missing
// currency both end here without a notification.
void ShowNotificationDailyPack(NotificationHandler& handler, const Notification& notification) {
    const EconomyController* economy = EconomyController::Instance();
    if (const auto currency = economy ? economy->GetFreeRewardsAvailableCurrency() : nullptr)
        handler.ShowIfAbove(notification, currency->NextRegenerateTime());
}

// Needs the franchise, which knows what is being built, and the economy, which knows how long it
// will take. The delay is the item's remaining delivery time, so the notification falls due as the
// building is finished.
void ShowNotificationBuildingComplete(NotificationHandler& handler,
                                      const Notification& notification) {
    Club::FranchiseTeamManager* manager = Club::FranchiseTeamManager::Instance();
    if (!manager || !EconomyController::Instance()) return;
    const Club::FranchiseStadium& stadium = manager->GetFranchise().StadiumInfo();
    // The build item's name is read only after this test, so it is not looked up for a stadium
    // that is building nothing.
    if (!stadium.WasBuildingItem()) return;
    if (const auto item = EconomyController::GetVirtualItem(stadium.GetBuildItem()))
        handler.ShowNotificationDelayed(notification, item->RemainingDeliveryTime());
}

// Sends on the opposite state of the flag that the building-complete notification tests, so for
// one state of the stadium at most one of the two goes out. It passes no delay of its own.
void ShowNotificationNoBuildingInProgress(NotificationHandler& handler,
                                          const Notification& notification) {
    Club::FranchiseTeamManager* manager = Club::FranchiseTeamManager::Instance();
    if (manager && !manager->GetFranchise().StadiumInfo().WasBuildingItem())
        handler.ShowNotificationDelayed(notification);
}

void ShowNotificationEnergyRefreshed(NotificationHandler& handler,
                                     const Notification& notification) {
    const EnergyController* energy = EnergyController::Instance();
    if (!energy) return;
    // Zero means that the energy is already full, and there is then no refill to announce. With 3
    // units missing at 600 seconds each, the time passed on is 1800 seconds.
    const Seconds untilFull = energy->TotalRegenerationTimeUntilFull();
    if (untilFull > Seconds(0)) handler.ShowIfAbove(notification, untilFull);
}

// Gives no value when nothing is under construction, which differs from giving an empty name. Tags
// are stripped because the name goes into a notification's plain text and not onto a screen of the
// game.
std::optional<std::string> ArenaItem() {
    const EconomyController* economy = EconomyController::Instance();
    const auto building = economy ? economy->GetUndeliveredItemInArenaStore() : nullptr;
    if (!building) return std::nullopt;
    return Shell::StripTags(EconomyController::GetArenaVirtualItemI2Text(building->Info()->ID()));
}

/// The name of the short-term free reward's currency, if it is one; it may be a pack, and a text
/// that needs a currency is then not sent.
std::optional<std::string> ShortTermRewardCurrency() {
    // Three cases give no value: no rewards controller, a reward without a currency id, and a
    // currency whose translated name is empty.
    const FreeRewardsController* rewards = FreeRewardsController::Instance();
    if (!rewards) return std::nullopt;
    const std::string currency = rewards->GetShortTermRewardConfiguration().CurrencyId();
    if (currency.empty()) return std::nullopt;
    const std::string name = Engine::Localization::Translate("Currency/" + currency);
    return name.empty() ? std::nullopt : std::optional(name);
}

// Ties each trigger to the function that times it, and each placeholder name to the function that
// supplies its text. A new trigger or placeholder needs an entry here to be answered by this code.
const NotificationHandler::Registration kEconomyNotifications(
    {
        {Trigger::CardPack, ShowNotificationCardPack},
        {Trigger::DailyPackReadyToBeClaimed, ShowNotificationDailyPack},
        {Trigger::BuildingComplete, ShowNotificationBuildingComplete},
        {Trigger::NoBuildingInProgress, ShowNotificationNoBuildingInProgress},
        {Trigger::EnergyRefreshed, ShowNotificationEnergyRefreshed},
    },
    {{"ARENA_ITEM", ArenaItem}, {"REWARD", ShortTermRewardCurrency}});

}  // namespace

}  // namespace Economy
