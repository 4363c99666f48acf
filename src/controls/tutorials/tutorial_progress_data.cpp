/*
 * Keeps the log free of duplicates as long as names go in through AddEvent, which asks
 * HasEventFired first.
 */
#include "controls/tutorials/tutorial_progress_data.h"

#include "engine/core/type_table.h"

namespace WexmoorGameControls {

// Saves name it without the namespace, which it came into later.
ENGINE_TYPE(TutorialProgressData)
    .StoredAs("TutorialProgressData")
    .Field("EventLog", &TutorialProgressData::EventLog);

bool TutorialProgressData::HasEventFired(std::string_view eventName) const {
    return std::ranges::find(EventLog, eventName) != EventLog.end();
}

bool TutorialProgressData::AddEvent(std::string_view eventName) {
    if (HasEventFired(eventName)) return false;
    EventLog.emplace_back(eventName);
    return true;
}

bool TutorialProgressData::RemoveEvent(std::string_view eventName) {
    // Erases every equal entry and reports whether there was one; a log loaded with repeats is
    // cleared of them too.
    return std::erase(EventLog, eventName) > 0;
}

}  // namespace WexmoorGameControls
