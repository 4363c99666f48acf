/*
 * Updates the hub button from the ladder's progress each time Refresh runs. The number of
 * unclaimed rows drives the count, the notification and the choice of text: a prompt to collect
 * while any remain, otherwise a countdown to the free-rewards currency's next regeneration. The
 * short-term reward plays no part in the count.
 */
#include "economy/rewards/free_rewards_button.h"

#include <algorithm>

#include "club/economy_controller.h"
#include "economy/rewards/free_rewards_controller.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "sdk/economy/currency.h"
#include "shell/time/duration_texts.h"

namespace Economy {

using Club::EconomyController;
using Engine::Localization::Translate;

ENGINE_TYPE(FreeRewardsButton, Shell::HubButton)
    .Field("ResetTimerText", &FreeRewardsButton::ResetTimerText)
    .Field("AvailableRewardCountText", &FreeRewardsButton::AvailableRewardCountText)
    .Field("NotificationGameObject", &FreeRewardsButton::NotificationGameObject)
    .Field("RewardsAvailable", &FreeRewardsButton::RewardsAvailable);

namespace {

/// How long until the free-rewards currency is back, and with it a new ladder.
std::string NextLadderCountdown() {
    // Without an economy controller or the currency the countdown is an empty string.
    const EconomyController* economy = EconomyController::Instance();
    const auto currency = economy ? economy->GetFreeRewardsAvailableCurrency() : nullptr;
    return currency ? Shell::GetCountdownString(currency->NextRegenerateTime()) : "";
}

}  // namespace

void FreeRewardsButton::Refresh() {
    // Runs ahead of the early return, so the base button is refreshed even when there is no
    // rewards controller.
    HubButton::Refresh();
    const FreeRewardsController* controller = FreeRewardsController::Instance();
    if (!controller) return;
    if (RewardsAvailable) RewardsAvailable->SetActive(controller->HasRewardsAvailable());

    const auto& claimed = controller->Progress().CurrentCompletedRow;
    // The claimed index counts from 0, hence the + 1: with 5 rows and row 1 claimed, 5 - 2 = 3
    // remain. The clamp keeps the count at 0 if a saved row lies beyond a ladder that now has
    // fewer rows.
    const int remaining = std::max(0, controller->RewardRowCount() - (claimed ? *claimed + 1 : 0));
    if (AvailableRewardCountText) AvailableRewardCountText->SetValue(std::to_string(remaining));
    if (NotificationGameObject) NotificationGameObject->SetActive(remaining > 0);
    if (!ResetTimerText) return;
    if (remaining > 0) {
        ResetTimerText->SetValue(Translate("HUB/RewardsToCollect"));
        return;
    }
    // An empty translation would swallow the countdown if used as a format, so the bare countdown
    // is shown instead.
    const std::string format = Translate("Store/NewRewards");
    const std::string countdown = NextLadderCountdown();
    ResetTimerText->SetValue(format.empty() ? countdown : Engine::Format(format, countdown));
}

}  // namespace Economy
