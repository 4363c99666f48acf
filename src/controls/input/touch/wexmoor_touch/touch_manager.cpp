/*
 * Collects raw touch records in one shared list until a caller reads and clears them. A poll
 * appends to the list, either by copying the touch library's block or by translating the engine's
 * touches, and the accessors look at that same list. Both setters finish by switching the
 * library's capture, so that it runs only while the library is the source being polled.
 */
#include "controls/input/touch/wexmoor_touch/touch_manager.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/touch_library.h"

namespace WexmoorTouch {
namespace {

constexpr std::size_t kTouchUpdateSize = sizeof(TouchUpdate);
// FetchNative copies records byte for byte, so a change of size in either struct has to stop the
// build here.
static_assert(kTouchUpdateSize == sizeof(Engine::TouchRecord));
constexpr std::size_t kInitialCapacity = 256;

struct Source {
    Source() {
        Updates.reserve(kInitialCapacity);
        if (const int error = Engine::WexmoorTouch_Setup()) {
            Engine::Log::Warning("Failed to configure WexmoorTouch; returned error {}.", error);
        }
    }

    std::vector<TouchUpdate> Updates;
    bool IsEnabled = true;
    bool IsLegacy = false;
};

Source& TheSource() {
    return Engine::PerApplication<Source>();
}

// Reads both flags, so a setter must store its flag before calling this.
void SwitchCapture() {
    Engine::WexmoorTouch_SetEnable(TouchManager::Enabled() && !TouchManager::UseLegacyTouch());
}

void FetchNative(std::vector<TouchUpdate>& updates) {
    std::uint32_t count = 0;
    const void* records = Engine::WexmoorTouch_GetTouchUpdates(&count);
    if (!records || count == 0) return;
    // New records go after those not yet cleared: with 3 held and 2 fetched, the list grows to 5
    // and the copy starts at index 3.
    const std::size_t first = updates.size();
    updates.resize(first + count);
    std::memcpy(&updates[first], records, count * kTouchUpdateSize);
}

std::int32_t RecordPhase(Engine::TouchPhase phase) {
    switch (phase) {
        case Engine::TouchPhase::Began: return kTouchDown;
        case Engine::TouchPhase::Moved: return kTouchMove;
        case Engine::TouchPhase::Stationary: return kTouchStationary;
        case Engine::TouchPhase::Ended: return kTouchUp;
        case Engine::TouchPhase::Cancelled: return kTouchCancel;
    }
    return kTouchInvalid;
}

void FetchLegacy(std::vector<TouchUpdate>& updates) {
    // The clock counts seconds, so 1.5 becomes 1500; all touches of one poll share this time.
    const auto time = static_cast<std::int64_t>(Engine::Time::Now() * 1000.0f);
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        updates.push_back(
            {time, touch.FingerId, RecordPhase(touch.Phase), touch.Position.x, touch.Position.y});
    }
}

}  // namespace

void TouchManager::PollForTouches() {
    if (!Enabled()) return;
    (UseLegacyTouch() ? FetchLegacy : FetchNative)(TheSource().Updates);
}

// The span views the list itself, so a later poll or Clear leaves it stale.
std::span<const TouchUpdate> TouchManager::TouchUpdates() {
    return TheSource().Updates;
}

int TouchManager::TouchUpdateCount() {
    return static_cast<int>(TouchUpdates().size());
}

TouchUpdate TouchManager::GetTouchUpdate(int touchIndex) {
    // A negative index turns into a huge unsigned one, so at() throws for it just as for one past
    // the end.
    return TheSource().Updates.at(static_cast<std::size_t>(touchIndex));
}

void TouchManager::Clear() {
    TheSource().Updates.clear();
}

bool TouchManager::Enabled() {
    return TheSource().IsEnabled;
}

void TouchManager::SetEnabled(bool enabled) {
    TheSource().IsEnabled = enabled;
    SwitchCapture();
}

bool TouchManager::UseLegacyTouch() {
    return TheSource().IsLegacy;
}

void TouchManager::SetUseLegacyTouch(bool legacy) {
    TheSource().IsLegacy = legacy;
    SwitchCapture();
}

}  // namespace WexmoorTouch
