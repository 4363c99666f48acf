#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Engine {

class Component;
class TimelinePlayer;

/// A clip's own time and length, in seconds.
struct ClipTime {
    double time;
    double duration;
};

/// What one clip does during one playing of its timeline. In each frame come all the play and
/// pause notices, then every `PrepareFrame`, then every `ProcessFrame`.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    virtual void OnPlay() {}
    /// The clip's time was left, also by a jump, or the timeline paused or stopped.
    virtual void OnPause() {}
    virtual void PrepareFrame(const ClipTime&) {}
    /// `binding` is what the track is bound to, and may be null.
    virtual void ProcessFrame(Component* /*binding*/) {}
};

struct MixerInput {
    std::unique_ptr<PlayableBehaviour> behaviour;
    float weight = 0;  ///< 0 outside the clip; overlapping clips share 1
};

/// Combines a track's clips after they were processed.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;

    virtual void ProcessFrame(std::span<const MixerInput> /*inputs*/, Component* /*binding*/) {}
};

class TimelineClip {
public:
    virtual ~TimelineClip() = default;

    double start = 0, duration = 1;  ///< seconds

    /// A fresh behaviour. The player resolves the names of what the clip needs from the scene.
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(
        const TimelinePlayer& player) const = 0;
};

class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;

    std::string name;
    std::vector<std::shared_ptr<TimelineClip>> clips;

    virtual std::unique_ptr<TrackMixer> CreateTrackMixer() const {
        return std::make_unique<TrackMixer>();
    }
};

/// A timeline.
///
///     type: PlayableAsset
///     tracks:
///       - type: LampTrack
///         name: Spotlight
///         clips: [{type: FlashClip, start: 1, duration: 2.5}]
class PlayableAsset : public Asset {
public:
    std::vector<std::shared_ptr<TimelineTrack>> tracks;

    /// To the end of the last clip.
    double Duration() const;
    void OnLoaded() override;
};

}  // namespace Engine
