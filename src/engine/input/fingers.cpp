/*
 * Gives each contact a finger id of its own and queues its events until the frame begins. Press,
 * Move, Lift and CancelAll work on _contacts and _reported; Sample then takes the queue over and
 * replays it through Apply into _events and _touches. The lists that readers see therefore change
 * only in Sample.
 */
#include "engine/input/fingers.h"

#include <algorithm>

namespace Engine {

void Fingers::Press(std::int64_t contact, Vector2 position) {
    // A contact pressed again without a lift ends its old finger before the new one begins.
    Lift(contact);
    _contacts.push_back({contact, {_nextFingerId++, TouchPhase::Began, position}});
    _reported.push_back(_contacts.back().Latest);
}

void Fingers::Move(std::int64_t contact, Vector2 position) {
    const auto found = std::ranges::find(_contacts, contact, &Contact::Number);
    if (found == _contacts.end() || found->Latest.Position == position) return;
    found->Latest.Position = position;
    _reported.push_back({found->Latest.FingerId, TouchPhase::Moved, position});
}

void Fingers::Lift(std::int64_t contact) {
    const auto found = std::ranges::find(_contacts, contact, &Contact::Number);
    if (found == _contacts.end()) return;
    _reported.push_back({found->Latest.FingerId, TouchPhase::Ended, found->Latest.Position});
    _contacts.erase(found);
}

void Fingers::CancelAll() {
    for (const auto& [number, latest] : _contacts) {
        _reported.push_back({latest.FingerId, TouchPhase::Cancelled, latest.Position});
    }
    _contacts.clear();
}

void Fingers::Sample() {
    _allEvents.swap(_reported);
    _reported.clear();
    _events.clear();
    // A finger that ended stays listed for the frame of its end and goes here, at the start of the
    // next.
    std::erase_if(_touches, [](const Touch& touch) { return touch.HasEnded(); });
    for (Touch& touch : _touches) touch.Phase = TouchPhase::Stationary;
    for (const Touch& event : _allEvents) Apply(event);
}

void Fingers::Apply(const Touch& event) {
    if (event.Phase == TouchPhase::Began) {
        // A finger turned away here stays out until it lifts, since its later events find no touch
        // to update.
        if (!MultiTouch && !std::ranges::all_of(_touches, &Touch::HasEnded)) return;
        _touches.push_back(event);
    } else {
        const auto touch = std::ranges::find(_touches, event.FingerId, &Touch::FingerId);
        if (touch == _touches.end()) return;
        touch->Position = event.Position;
        // A finger that goes down and moves within one frame still reads Began, but an end always
        // shows.
        if (event.HasEnded() || touch->Phase != TouchPhase::Began) touch->Phase = event.Phase;
    }
    _events.push_back(event);
}

}  // namespace Engine
