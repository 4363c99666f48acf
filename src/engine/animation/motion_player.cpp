/*
 * Keeps the time of one layer's current motion and of up to three that fade out, and turns them
 * into weighted clip samples. To change states, BeginFade must come before Start, as it copies the
 * current motion that Start overwrites. Advance then mixes the clips anew and moves the times on;
 * Turned and CollectEvents look at the span between the previous time and the present one, so they
 * belong after it and before the next.
 */
#include "engine/animation/motion_player.h"

#include <algorithm>

namespace Engine {

MotionPlayer::MotionPlayer(const GraphLayer& layer) {
    std::size_t mostClips = 0;
    for (const GraphState& state : layer.states)
        mostClips = std::max(mostClips, state.motion.ClipCount());
    _current.clips.reserve(mostClips);
    for (Playing& playing : _fading) playing.clips.reserve(mostClips);
    // Room for the current motion and all the fading ones at their largest, so that playing need
    // not allocate.
    _samples.reserve(mostClips * (_fading.size() + 1));
}

void MotionPlayer::Clear() {
    _current.owner = nullptr;
    _current.time = 0;
    _current.clips.clear();
    _fadeProgress = 1;
}

void MotionPlayer::BeginFade(float seconds) {
    if (seconds <= 0 || !_current.owner) {
        _fadeProgress = 1;
        return;
    }
    const float fadedIn = FadedIn();
    // The shares keep their sum: at a quarter faded in, the old ones shrink to three quarters of
    // theirs and the current motion joins with 0.25. After a finished fade they all drop to 0.
    for (Playing& playing : _fading) playing.share *= 1 - fadedIn;
    // With no room left, the faintest of the old motions gives its share to the newest.
    Playing& faintest = *std::ranges::min_element(_fading, {}, &Playing::share);
    // A motion that had not begun to show is dropped instead of taking a place.
    if (fadedIn > 0) {
        const float share = faintest.share + fadedIn;
        faintest = _current;
        faintest.share = share;
    }
    _fadeProgress = 0;
    _fadeSeconds = seconds;
}

void MotionPlayer::Start(const GraphState& owner, float normalizedTime,
                         std::span<const float> values) {
    _current.owner = &owner;
    _current.time = _current.previousTime = normalizedTime;
    _isAtStart = normalizedTime == 0;
    _leftStart = false;
    Remix(values);
}

void MotionPlayer::Remix(std::span<const float> values) {
    const GraphState& owner = *_current.owner;
    const float mixLength = owner.motion.IsEmpty() ? 0 : owner.motion.Mix(values, _current.clips);
    if (owner.motion.IsEmpty()) _current.clips.clear();
    // Still poses have no length of their own, and Advance divides by this one.
    _current.length = owner.length.value_or(mixLength > 0 ? mixLength : 1);
    _current.rate = owner.speed * (owner.speedParameter < 0 ? 1 : values[owner.speedParameter]);
    // One step at such a rate would spoil the time for good.
    if (!std::isfinite(_current.rate)) _current.rate = 0;
}

void MotionPlayer::Advance(float seconds, std::span<const float> values) {
    if (!_current.owner) return;
    Remix(values);
    _current.previousTime = _current.time;
    // Time counts passes of the motion: half a second at rate 2 adds 0.25 to a motion of 4
    // seconds.
    _current.time += seconds * _current.rate / _current.length;
    // True for one advance only, so that an event at time 0 is still due although it is not later
    // than the previous time.
    _leftStart = _isAtStart && _current.time > 0;
    _isAtStart &= !_leftStart;

    if (_fadeProgress >= 1) return;
    _fadeProgress = std::min(_fadeProgress + seconds / _fadeSeconds, 1.0f);
    // Fading motions keep the mix, rate and length that they had when the fade began.
    for (Playing& playing : _fading) playing.time += seconds * playing.rate / playing.length;
}

float MotionPlayer::Turned() const {
    if (!_current.owner || _current.owner->turn == 0) return 0;
    const float turn = _current.owner->turn;
    // Differences of one eased curve add up to the same turn however the time is cut into
    // advances.
    return SmoothStep(0, turn, _current.time) - SmoothStep(0, turn, _current.previousTime);
}

void MotionPlayer::CollectEvents(std::vector<const ClipEvent*>& events) const {
    if (_current.clips.empty()) return;
    const AnimationClip& clip =
        *std::ranges::max_element(_current.clips, {}, &ClipSample::weight)->clip;
    for (const ClipEvent& event : clip.events) {
        const float phase = clip.length > 0 ? event.time / clip.length : 0;
        // The latest pass in which the event's time has come: at time 2.5, an event at phase 0.25
        // was last due at 2.25, and counts if the previous time was before that. An advance over
        // several passes reports it once.
        const float lap =
            _current.owner->loop ? std::max(std::floor(_current.time - phase), 0.0f) : 0;
        const float due = lap + phase;
        if (due <= _current.time && (due > _current.previousTime || _leftStart))
            events.push_back(&event);
    }
}

void MotionPlayer::AppendSamples(const Playing& playing, float weight) {
    if (weight <= 0 || playing.clips.empty()) return;
    const float phase = playing.owner->loop ? Fraction(playing.time) : Clamp01(playing.time);
    for (const ClipSample& sample : playing.clips)
        _samples.push_back({sample.clip, sample.weight * weight, phase});
}

std::span<const ClipSample> MotionPlayer::Samples() {
    _samples.clear();
    const float fadedIn = FadedIn();
    AppendSamples(_current, fadedIn);
    // At a quarter faded in, shares of 0.6 and 0.4 weigh 0.45 and 0.3, which with the current 0.25
    // make 1.
    for (const Playing& playing : _fading) AppendSamples(playing, playing.share * (1 - fadedIn));
    return _samples;
}

}  // namespace Engine
