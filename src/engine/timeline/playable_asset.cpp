/*
 * Registers the fields of the timeline types, measures a timeline and checks it once loaded.
 * `OnLoaded` throws on null tracks and clips, which `Duration` dereferences without a test.
 */
#include "engine/timeline/playable_asset.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_table.h"

namespace Engine {

ENGINE_TYPE(TimelineClip)
    .Field("start", &TimelineClip::start)
    .Field("duration", &TimelineClip::duration);
ENGINE_TYPE(TimelineTrack)
    .Field("name", &TimelineTrack::name)
    .Field("clips", &TimelineTrack::clips);
ENGINE_TYPE(PlayableAsset, Asset).Field("tracks", &PlayableAsset::tracks);

double PlayableAsset::Duration() const {
    double end = 0;
    for (const auto& track : tracks) {
        // Clips may overlap or lie in any order: 0 to 5 and 1 to 3 give 5.
        for (const auto& clip : track->clips) end = std::max(end, clip->start + clip->duration);
    }
    return end;
}

void PlayableAsset::OnLoaded() {
    const auto isSound = [](const auto& clip) {
        // Not-a-number fails these comparisons too, so it is refused as well.
        return clip && clip->start >= 0 && clip->duration > 0;
    };
    for (const auto& track : tracks) {
        if (!track) throw std::runtime_error("a track is empty");
        if (!std::ranges::all_of(track->clips, isSound)) {
            throw std::runtime_error("each clip of '" + track->name +
                                     "' needs a start and a duration");
        }
    }
}

}  // namespace Engine
