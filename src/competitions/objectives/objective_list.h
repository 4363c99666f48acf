#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "competitions/objectives/objective.h"

namespace Championship {

/// One of the user's saved lists of objectives, with when it was made and when it runs out.
class ObjectiveList : public std::vector<std::shared_ptr<Objective>>,
                      public IObjectiveEventHandler {
public:
    std::int64_t CreatedTimeStamp = 0;  ///< seconds since 2001-01-01 UTC
    std::int64_t ExpiryTime = 0;        ///< the same; 0 until the list is first made
    bool Expired = false;               ///< the expiry has been dealt with
    bool HasNewItems = false;           ///< until the objectives screen has been seen

    bool HasItemsToCollect() const { return GetNumberOfItemsToCollect() > 0; }
    bool HasItemsToComplete() const;
    int GetNumberOfItemsToCollect() const;
    /// Completed or collected.
    int GetNumberOfCompletedItems() const;
    int GetNumberOfVisibleItems() const;
    void SetManager(ObjectiveManager* manager);
    /// Keeps one objective of each id: the furthest on, and of those the least progressed.
    void RemoveDuplicates();

    // Each goes to every objective in turn. A snapshot is walked, since an objective that
    // completes saves, and saving may reorder this list or replace it.
    void OnMatchEnded(HockeyBase::Match* match) override;
    void OnSeasonEnded(FranchiseLeague* championship) override;
    void OnTeamChanged(Club::Franchise* franchise) override;
    void OnStorePurchase(const std::string& itemId) override;
    void OnItemDelivered(const std::string& itemId) override;
    void OnPackOpened(const Economy::Pack& pack, Online::Metrics::PackSource source) override;
    void OnPackUnlockStarted(int slot) override;
    void OnObjectiveCompleted(Objective& objective) override;
    void OnPlayerTraded(const Club::PlayerCard& player) override;

private:
    template <class... Parameters, class... Arguments>
    void ToEach(void (Objective::*event)(Parameters...), Arguments&&... arguments) {
        const std::vector<std::shared_ptr<Objective>> snapshot = *this;
        for (const auto& objective : snapshot) {
            if (objective) ((*objective).*event)(arguments...);
        }
    }
};

}  // namespace Championship
