#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "competitions/objectives/objective.h"

namespace Championship {

/// One of the user's saved lists of objectives, with when it was made and when it runs out.
class ObjectiveList : public std::vector<std::shared_ptr<Objective>>, public ObjectiveEventRelay {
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

private:
    /// To every objective in turn. A snapshot is walked, since an objective that completes saves,
    /// and saving may reorder this list or replace it.
    void Deliver(const std::function<void(IObjectiveEventHandler&)>& event) override;
};

}  // namespace Championship
