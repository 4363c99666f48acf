/*
 * Counts the objectives in a list, removes duplicates and passes events on to the members. The
 * counting methods share one template, which leaves out null entries. The times and flags
 * registered here are only stored with the list; acting on them is left to the manager.
 */
#include "competitions/objectives/objective_list.h"

#include <algorithm>

#include "engine/core/stable_sort.h"
#include "engine/core/type_table.h"

namespace Championship {

// Saves name it without the namespace, which it came into later.
ENGINE_TYPE(ObjectiveList, std::vector<std::shared_ptr<Objective>>)
    .StoredAs("ObjectiveList")
    .Field("CreatedTimeStamp", &ObjectiveList::CreatedTimeStamp)
    .Field("ExpiryTime", &ObjectiveList::ExpiryTime)
    .Field("Expired", &ObjectiveList::Expired)
    .Field("HasNewItems", &ObjectiveList::HasNewItems);

namespace {

// Null entries never reach the test, so a test can take its objective by reference.
template <class Test>
int CountOf(const ObjectiveList& list, Test test) {
    return static_cast<int>(std::ranges::count_if(
        list, [&](const auto& objective) { return objective && test(*objective); }));
}

}  // namespace

bool ObjectiveList::HasItemsToComplete() const {
    return CountOf(*this, [](const Objective& objective) {
               return objective.Status == Objective::ObjectiveStatus::Unstarted ||
                      objective.IsInProgress();
           }) > 0;
}

// Completed means finished but not yet claimed; once its status is Collected, an objective no
// longer counts here.
int ObjectiveList::GetNumberOfItemsToCollect() const {
    return CountOf(*this, [](const Objective& objective) {
        return objective.Status == Objective::ObjectiveStatus::Completed;
    });
}

int ObjectiveList::GetNumberOfCompletedItems() const {
    return CountOf(*this, [](const Objective& objective) { return objective.IsCompleted(); });
}

int ObjectiveList::GetNumberOfVisibleItems() const {
    return CountOf(*this, [](const Objective& objective) { return !objective.IsHidden(); });
}

void ObjectiveList::SetManager(ObjectiveManager* manager) {
    for (const auto& objective : *this) {
        if (objective) objective->SetManager(manager);
    }
}

// The sort puts equal ids together with the one to keep in front, and unique keeps the first of
// each run. Two entries with the same id and status and with progress 3 and 5 leave the 3. The
// list ends up in descending order of id.
void ObjectiveList::RemoveDuplicates() {
    // Nulls go first, since the comparison and the id projection dereference every entry.
    std::erase(*this, nullptr);
    Engine::StableSort(*this, [](const auto& a, const auto& b) {
        if (a->Id != b->Id) return a->Id > b->Id;
        if (a->Status != b->Status) return a->Status > b->Status;
        return a->Progress < b->Progress;
    });
    const auto [first, last] = std::ranges::unique(*this, {}, &Objective::Id);
    erase(first, last);
}

void ObjectiveList::Deliver(const std::function<void(IObjectiveEventHandler&)>& event) {
    const std::vector<std::shared_ptr<Objective>> snapshot = *this;
    for (const auto& objective : snapshot) {
        if (objective) event(*objective);
    }
}

}  // namespace Championship
