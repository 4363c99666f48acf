/*
 * Plays timelines as part of the frame. Enabled players sit in a per-application list, and a frame
 * system advances each by the time passed. `Play` builds a graph of fresh behaviours and mixers if
 * there is none, and `Advance` moves the time and takes the graph's clips through one frame. Clip
 * code may stop or rebuild the player at any point of this, so the passes work on a graph they
 * hold themselves and end once it is marked as dropped.
 */
#include "engine/timeline/timeline_player.h"

#include <algorithm>

#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/running_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {

ENGINE_TYPE(TimelinePlayer, Component).Field("asset", &TimelinePlayer::asset);

namespace {

RunningList<TimelinePlayer>& Players() {
    return PerApplication<RunningList<TimelinePlayer>>();
}

const FrameSystem kAdvance(FramePhase::Timelines, [] {
    Players().ForEach([](TimelinePlayer& player) { player.Advance(Time::Delta()); });
});

bool Covers(const TimelineClip& clip, double time) {
    // The end is exclusive: a clip from 1 lasting 2.5 covers 1 up to but not including 3.5, so one
    // that starts at 3.5 does not overlap it.
    return time >= clip.start && time < clip.start + clip.duration;
}

}  // namespace

struct TimelinePlayer::Graph {
    struct Track {
        const TimelineTrack* source;
        std::unique_ptr<TrackMixer> mixer;
        std::vector<MixerInput> inputs;  ///< one for each clip
    };

    template <class Visit>
    void ForEachClip(Visit visit) {
        for (Track& track : tracks) {
            // The flag is read again before each clip, since the visit to the last one may have
            // dropped the graph.
            for (std::size_t i = 0; i < track.inputs.size() && !isDropped; ++i) {
                visit(*track.source, *track.source->clips[i], track.inputs[i]);
            }
        }
    }

    /// Pauses come first, so that a clip can take over from the one before it.
    void GiveNotices(double time) {
        ForEachClip([time](const TimelineTrack&, const TimelineClip& clip, MixerInput& input) {
            // A weight above 0 is the only record that a clip is playing. It is cleared before the
            // notice, so a nested call from `OnPause` does not pause the same clip twice.
            if (!Covers(clip, time) && std::exchange(input.weight, 0) > 0)
                input.behaviour->OnPause();
        });
        ForEachClip(
            [time](const TimelineTrack& track, const TimelineClip& clip, MixerInput& input) {
                if (!Covers(clip, time)) return;
                // The clip counts itself, so the divisor is at least 1; two overlapping clips get
                // 0.5 each.
                const auto sharing = std::ranges::count_if(
                    track.clips, [time](const auto& other) { return Covers(*other, time); });
                if (std::exchange(input.weight, 1.0f / sharing) == 0) input.behaviour->OnPlay();
            });
    }

    // Keeps the asset alive for the plain `source` pointers when the player is given another one.
    std::shared_ptr<PlayableAsset> asset;
    double duration = 0;
    std::vector<Track> tracks;
    bool isDropped = false;  ///< a clip stopped or rebuilt the timeline in the middle of a frame
};

void TimelinePlayer::Bind(const TimelineTrack& track, Component* binding) {
    std::erase_if(_bindings, [&track](const auto& entry) { return entry.first == &track; });
    if (binding) _bindings.emplace_back(&track, binding);
}

Component* TimelinePlayer::BindingOf(const TimelineTrack& track) const {
    const auto entry = std::ranges::find_if(
        _bindings, [&track](const auto& known) { return known.first == &track; });
    return entry == _bindings.end() ? nullptr : entry->second.Get();
}

void TimelinePlayer::SetReference(std::string name, SceneObject* object) {
    _references[std::move(name)] = object;
}

SceneObject* TimelinePlayer::Resolve(std::string_view name) const {
    if (const auto entry = _references.find(name); entry != _references.end()) return entry->second;
    return name.empty() ? nullptr : Object().Find(name);
}

void TimelinePlayer::RebuildGraph() {
    // Must come before the old graph is dropped, because a dropped graph gives no more notices.
    PauseClips();
    if (_graph) _graph->isDropped = true;
    _graph = std::make_shared<Graph>(asset, Duration());
    if (!asset) return;
    for (const auto& source : asset->tracks) {
        Graph::Track& track = _graph->tracks.emplace_back(source.get(), source->CreateTrackMixer());
        for (const auto& clip : source->clips)
            track.inputs.push_back({clip->CreatePlayable(*this)});
    }
}

void TimelinePlayer::Play() {
    if (!_graph) RebuildGraph();
    // Holding the time makes the first frame show the present time itself, not that plus a frame's
    // delta.
    _isPlaying = _holdsTime = true;
}

void TimelinePlayer::Pause() {
    _isPlaying = false;
    PauseClips();
}

void TimelinePlayer::Stop() {
    if (!_graph) return;
    Pause();
    // Tested again because the pause notices may have run a nested `Stop`.
    if (_graph) _graph->isDropped = true;
    _graph.reset();
    _time = 0;
    OnStopped();
}

void TimelinePlayer::PauseClips() {
    // Loading requires starts of at least 0, so no clip covers -1 and all that play are paused.
    // The local pointer keeps the graph alive if a notice resets `_graph`.
    if (const std::shared_ptr<Graph> graph = _graph) graph->GiveNotices(-1);
}

void TimelinePlayer::SetTime(double seconds) {
    _time = seconds;
    _holdsTime = true;
}

void TimelinePlayer::Advance(double seconds) {
    if (!_isPlaying) return;
    if (!std::exchange(_holdsTime, false)) _time += seconds;
    const std::shared_ptr<Graph> graph = _graph;
    const double time = _time;
    // The duration was taken when the graph was built. Without an asset it is 0, so the first
    // frame already stops the player.
    if (time >= graph->duration) {
        Stop();
        return;
    }

    graph->GiveNotices(time);
    graph->ForEachClip([time](const TimelineTrack&, const TimelineClip& clip, MixerInput& input) {
        if (input.weight > 0) input.behaviour->PrepareFrame({time - clip.start, clip.duration});
    });
    graph->ForEachClip([this](const TimelineTrack& track, const TimelineClip&, MixerInput& input) {
        if (input.weight > 0) input.behaviour->ProcessFrame(BindingOf(track));
    });
    for (const Graph::Track& track : graph->tracks) {
        // Mixers can drop the graph too, hence the test before each one.
        if (!graph->isDropped) track.mixer->ProcessFrame(track.inputs, BindingOf(*track.source));
    }
}

void TimelinePlayer::OnEnable() {
    Players().Add(*this);
}

void TimelinePlayer::OnDisable() {
    Players().Remove(*this);
    Stop();
}

}  // namespace Engine
