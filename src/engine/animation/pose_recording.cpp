/*
 * Keeps the latest poses of a rig in a ring of fixed size and shows any moment between them.
 * Restart sets the size, Add overwrites the oldest frame once the ring is full, and Show blends
 * two neighbours. Times must be added in rising order, because Show searches them by halves.
 */
#include "engine/animation/pose_recording.h"

#include <algorithm>
#include <ranges>

#include "engine/animation/rig.h"

namespace Engine {

void PoseRecording::Restart(std::size_t frameCount, const Rig& rig) {
    _boneCount = rig.BoneCount();
    _times.resize(frameCount);
    _poses.resize(frameCount * _boneCount);
    _first = _count = 0;
}

void PoseRecording::Add(float time, const Rig& rig) {
    if (_times.empty()) return;
    // Frames lie one after another, each as wide as the bone count, so old ones cannot be kept
    // when it changes.
    if (rig.BoneCount() != _boneCount) Restart(_times.size(), rig);
    if (_count < _times.size()) {
        ++_count;
    } else {
        // The second oldest frame becomes the first, which makes the oldest one's slot the last.
        _first = SlotOf(1);
    }
    _times[SlotOf(_count - 1)] = time;
    rig.ReadBones(PosesOf(_count - 1));
}

void PoseRecording::Show(float time, Rig& rig) {
    if (_count == 0 || rig.BoneCount() != _boneCount) return;
    const auto timeOf = [this](std::size_t frame) { return _times[SlotOf(frame)]; };
    const auto frames = std::views::iota(std::size_t{0}, _count);
    const std::size_t after = std::ranges::upper_bound(frames, time, {}, timeOf) - frames.begin();
    // Outside the recorded span both are the same end frame.
    const std::size_t from = after > 0 ? after - 1 : 0, to = std::min(after, _count - 1);
    rig.WriteBones(PosesOf(from), PosesOf(to), InverseLerp(timeOf(from), timeOf(to), time));
}

}  // namespace Engine
