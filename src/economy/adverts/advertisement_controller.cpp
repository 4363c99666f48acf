/*
 * Collects the placements below the controller by name, then runs each watch in two steps. ShowAd
 * only marks a placement as showing; the next Update grants its reward, ends the watch and raises
 * the finish event. The mark is the shared state that keeps a second advert from starting
 * meanwhile. Overrides live on the placement and last until its watch completes.
 */
#include "economy/adverts/advertisement_controller.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "sdk/economy/currency.h"

ENGINE_ENUM(AdvertisementPlacement::AdType)
    .Values({"Interstitial", "Rewarded", "RewardedInterstitial"});
ENGINE_ENUM(AdvertisementPlacement::AdRewardType)
    .Values({"EconomyCurrency", "EconomyItem", "GameCustom"});

ENGINE_TYPE(AdvertisementPlacement, Engine::Component)
    .Field("PlacementName", &AdvertisementPlacement::PlacementName, Engine::kRequired)
    .Field("PlacementAdType", &AdvertisementPlacement::PlacementAdType)
    .Field("IsRewarded", &AdvertisementPlacement::IsRewarded)
    .Field("RewardType", &AdvertisementPlacement::RewardType)
    .Field("RewardIdentifier", &AdvertisementPlacement::RewardIdentifier)
    .Field("RewardAmount", &AdvertisementPlacement::RewardAmount);

ENGINE_TYPE(AdvertisementController, Engine::Component);

const std::string& AdvertisementPlacement::CurrentRewardIdentifier() const {
    // A flag, not the stored value, decides whether the override counts, so an amount overridden
    // to 0 is honoured as 0. The identifier and the amount are overridden independently of each
    // other.
    return _overrideRewardIdentifier ? _overriddenRewardIdentifier : RewardIdentifier;
}

int AdvertisementPlacement::CurrentRewardAmount() const {
    return _overrideRewardAmount ? _overriddenRewardAmount : RewardAmount;
}

void AdvertisementPlacement::OverrideRewardIdentifierNextWatch(std::string identifier) {
    _overrideRewardIdentifier = true;
    _overriddenRewardIdentifier = std::move(identifier);
}

void AdvertisementPlacement::OverrideRewardAmountNextWatch(int amount) {
    _overrideRewardAmount = true;
    _overriddenRewardAmount = amount;
}

void AdvertisementPlacement::AdAwardReward() {
    // Only currency is granted here. A placement that rewards an item or something custom passes
    // through without a grant, yet its finish event still reports a reward.
    if (!HasAssociatedReward() || RewardType != AdRewardType::EconomyCurrency) return;
    // The look-up throws for an id that names no currency: the placement's data is wrong.
    try {
        // Identifier and amount are read through the Current methods, so this has to run before
        // AdShowCompleted drops the overrides.
        Tolvane::Economy::CurrencyCollection::GetCurrency(CurrentRewardIdentifier())
            ->AwardCurrency("RewardCurrency" + CurrentRewardIdentifier(), CurrentRewardAmount());
    } catch (const std::exception& error) {
        Engine::Log::Error("The advert {} rewards no currency: {}", PlacementName, error.what());
    }
}

void AdvertisementPlacement::AdShowCompleted(bool /*success*/) {
    // Clearing the flags is enough to bring back the configured values. With RewardAmount 5 and an
    // override of 20, one watch grants 20 and the following one 5.
    _overrideRewardIdentifier = false;
    _overrideRewardAmount = false;
}

void AdvertisementController::OnCreateService() {
    for (AdvertisementPlacement* placement :
         Object().GetComponentsInChildren<AdvertisementPlacement>(Engine::Inactive::Include)) {
        // The first placement with a given name wins; emplace ignores later ones that share it.
        _adPlacementList.emplace(placement->PlacementName, placement);
    }
}

AdvertisementPlacement* AdvertisementController::Find(const std::string& placementName) const {
    const auto found = _adPlacementList.find(placementName);
    return found == _adPlacementList.end() ? nullptr : found->second.Get();
}

void AdvertisementController::EvaluateAdAvailable(const std::string& /*placementName*/,
                                                  int /*progressMeasure*/) {}

bool AdvertisementController::ShouldShowAd(const std::string& placementName,
                                           int /*progressMeasure*/, bool /*gdprPromptAllowed*/) {
    const AdvertisementPlacement* placement = Find(placementName);
    // The advert type decides, not IsRewarded. While one advert is showing, the answer is no for
    // every placement.
    return placement && placement->HasAssociatedReward() && !_showing;
}

bool AdvertisementController::ShowAd(const std::string& placementName,
                                     const std::string& /*location*/, bool gdprPromptAllowed) {
    // The check also proves that the name exists, so the Find below cannot return null. True means
    // the advert was accepted; the reward comes later, from Update.
    if (!ShouldShowAd(placementName, 0, gdprPromptAllowed)) return false;
    _showing = Find(placementName);
    return true;
}

void AdvertisementController::OverrideRewardIdentifierNextWatch(const std::string& placementName,
                                                                std::string newRewardIdentifier) {
    if (AdvertisementPlacement* placement = Find(placementName))
        placement->OverrideRewardIdentifierNextWatch(std::move(newRewardIdentifier));
}

void AdvertisementController::OverrideRewardAmountNextWatch(const std::string& placementName,
                                                            int newRewardAmount) {
    if (AdvertisementPlacement* placement = Find(placementName))
        placement->OverrideRewardAmountNextWatch(newRewardAmount);
}

void AdvertisementController::Update() {
    if (!_showing) return;
    AdvertisementPlacement* placement = _showing.Get();
    // Cleared before the event, so that a listener may ask for another advert straight away. The
    // placement is kept in a local for the remaining steps.
    _showing = nullptr;
    placement->AdAwardReward();
    placement->AdShowCompleted(true);
    // Raised last: the reward is already granted, and an override that a listener sets here
    // survives for the next watch.
    AdProvider::AdFinishing()(placement, AdProvider::AdFinishResult::kShownWithReward);
}
