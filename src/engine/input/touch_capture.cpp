/*
 * Keeps touch events for a caller that may fetch them or not, and makes sure that each press it
 * hands out is followed by an end. BeginFrame refills _queue, and Fetch hands it over while noting
 * in _fingersDown which presses are still open. That list decides which later events are queued
 * and which ends outlive their frame.
 */
#include "engine/input/touch_capture.h"

#include <algorithm>

#include "engine/core/per_application.h"

namespace Engine {
namespace {

std::int32_t RecordPhase(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return TouchRecord::kDown;
        case TouchPhase::Ended: return TouchRecord::kUp;
        case TouchPhase::Cancelled: return TouchRecord::kCancel;
        default: return TouchRecord::kMove;
    }
}

bool IsEnd(const TouchRecord& record) {
    return record.Phase == TouchRecord::kUp || record.Phase == TouchRecord::kCancel;
}

bool Mentions(const std::vector<TouchRecord>& records, int pointer) {
    return std::ranges::find(records, pointer, &TouchRecord::PointerID) != records.end();
}

}  // namespace

void TouchCapture::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (enabled) return;
    // Whatever was waiting is replaced by a cancel for each open finger, which carries the time
    // and position of its press. Fetch still delivers these while capture is off.
    _queue = _fingersDown;
    for (TouchRecord& record : _queue) record.Phase = TouchRecord::kCancel;
}

void TouchCapture::BeginFrame(std::span<const Touch> events, double seconds) {
    DropUnfetched();
    // The time moves on even while capture is off, so the first events after enabling are not
    // spread back over the whole pause.
    const double start = std::exchange(_frameTime, seconds);
    if (!_enabled) return;

    for (std::size_t i = 0; i < events.size(); ++i) {
        const Touch& touch = events[i];
        // A finger whose press was dropped unfetched is passed over until it lifts.
        if (touch.Phase != TouchPhase::Began && !IsFollowed(touch.FingerId)) continue;
        // Two events in a frame from 1.0 to 1.5 seconds are stamped 1250 and 1500 ms. Skipped
        // events use up their share too.
        const double share = static_cast<double>(i + 1) / static_cast<double>(events.size());
        _queue.push_back({static_cast<std::int64_t>(1000.0 * std::lerp(start, seconds, share)),
                          touch.FingerId, RecordPhase(touch.Phase), touch.Position.x,
                          touch.Position.y});
    }
}

std::span<const TouchRecord> TouchCapture::Fetch() {
    // The caller reads _fetched, so a later BeginFrame can change _queue without touching the
    // records handed out.
    _fetched.swap(_queue);
    _queue.clear();
    for (const TouchRecord& record : _fetched) {
        if (record.Phase == TouchRecord::kDown) _fingersDown.push_back(record);
        if (!IsEnd(record)) continue;
        std::erase_if(_fingersDown,
                      [&](const TouchRecord& down) { return down.PointerID == record.PointerID; });
    }
    return _fetched;
}

// Keeps only the ends of fingers whose press was fetched; without them the caller would see those
// fingers down for good.
void TouchCapture::DropUnfetched() {
    std::erase_if(_queue, [this](const TouchRecord& record) {
        return !IsEnd(record) || !Mentions(_fingersDown, record.PointerID);
    });
}

bool TouchCapture::IsFollowed(int pointer) const {
    return Mentions(_fingersDown, pointer) || Mentions(_queue, pointer);
}

extern "C" {

std::int32_t WexmoorTouch_Setup() {
    PerApplication<TouchCapture>().SetEnabled(true);
    return 0;
}

void WexmoorTouch_SetEnable(std::int32_t enabled) {
    PerApplication<TouchCapture>().SetEnabled(enabled != 0);
}

const void* WexmoorTouch_GetTouchUpdates(std::uint32_t* touchUpdateCount) {
    const auto records = PerApplication<TouchCapture>().Fetch();
    *touchUpdateCount = static_cast<std::uint32_t>(records.size());
    return records.data();
}

}  // extern "C"

}  // namespace Engine
