#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/timeline/playable_asset.h"

namespace Engine {

/// Plays a timeline once, in game time, on the things that its tracks are bound to.
class TimelinePlayer : public Component {
public:
    /// A change takes effect when the graph is next built.
    std::shared_ptr<PlayableAsset> asset;
    /// At the end, or on `Stop`.
    Event<> OnStopped;

    void Bind(const TimelineTrack& track, Component* binding);
    Component* BindingOf(const TimelineTrack& track) const;

    void SetReference(std::string name, SceneObject* object);
    /// From the reference table, or else a path below this object. Null for "" and the unknown.
    SceneObject* Resolve(std::string_view name) const;

    /// Makes every clip's behaviour anew, after pausing the old ones.
    void RebuildGraph();
    /// From the present time; also goes on after a pause.
    void Play();
    void Pause();
    /// Rewinds, and drops the graph.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    double Duration() const { return asset ? asset->Duration() : 0; }
    double Time() const { return _time; }
    /// The next frame shows exactly this time. A clip that is jumped over whole never plays.
    void SetTime(double seconds);
    void Advance(double seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Graph;

    void PauseClips();

    std::shared_ptr<Graph> _graph;
    std::vector<std::pair<const TimelineTrack*, Ref<Component>>> _bindings;
    std::map<std::string, Ref<SceneObject>, std::less<>> _references;
    double _time = 0;
    bool _isPlaying = false, _holdsTime = false;
};

}  // namespace Engine
