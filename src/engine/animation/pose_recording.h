#pragma once

#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Engine {

class Rig;

/// The last so many finished poses of a rig, each with its game time.
class PoseRecording {
public:
    void Restart(std::size_t frameCount, const Rig& rig);
    void Add(float time, const Rig& rig);

    float StartTime() const { return _count ? _times[SlotOf(0)] : 0; }
    float StopTime() const { return _count ? _times[SlotOf(_count - 1)] : 0; }
    /// Blends between the two poses around this time.
    void Show(float time, Rig& rig);

private:
    std::size_t SlotOf(std::size_t frame) const { return (_first + frame) % _times.size(); }
    std::span<BonePose> PosesOf(std::size_t frame) {
        return std::span(_poses).subspan(SlotOf(frame) * _boneCount, _boneCount);
    }

    std::vector<float> _times;
    std::vector<BonePose> _poses;
    std::size_t _boneCount = 0, _first = 0, _count = 0;
};

}  // namespace Engine
