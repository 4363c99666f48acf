/*
 * Runs one timeline for a match: it binds tracks, plays, and jumps to named points. Setup comes
 * first, since Play and several helpers use _match. Derived classes go through the tracks and call
 * the protected helpers, which fill _skipTimes and _playerTracks. SkipNext chooses a point from
 * _skipTimes by time, and Skip moves the clock there and gives the bound players their recorded
 * motion.
 */
#include "presentation/cinematics/timeline_control_base.h"

#include <algorithm>

#include "engine/core/type_table.h"
#include "match/teams/team.h"
#include "players/motion/hockey_player_motion.h"
#include "players/player.h"
#include "presentation/cameras/game_camera.h"
#include "presentation/cameras/game_camera_mixer.h"
#include "presentation/cinematics/skip_playables.h"
#include "presentation/match_presenter.h"

namespace HockeyBase {

using SkipPlayerData = TimelineControlBase::SkipPlayerData;
using SkipEntry = TimelineControlBase::SkipEntry;

ENGINE_TYPE(SkipPlayerData)
    .Field("Position", &SkipPlayerData::Position)
    .Field("HeadingAngle", &SkipPlayerData::HeadingAngle)
    .Field("ForwardVelocity", &SkipPlayerData::ForwardVelocity)
    .Field("RightVelocity", &SkipPlayerData::RightVelocity)
    .Field("TurnFactor", &SkipPlayerData::TurnFactor)
    .Field("State", &SkipPlayerData::State);

ENGINE_TYPE(SkipEntry)
    .Field("SkipName", &SkipEntry::SkipName)
    .Field("SkipData", &SkipEntry::SkipData);

ENGINE_TYPE(TimelineControlBase, Engine::Component)
    .Field("Timeline", &TimelineControlBase::_timeline, Engine::kRequired)
    .Field("Camera", &TimelineControlBase::Camera, Engine::kRequired)
    .Field("CameraTrackName", &TimelineControlBase::CameraTrackName)
    .Field("SkipTrackName", &TimelineControlBase::SkipTrackName)
    .Field("UIEventTrackName", &TimelineControlBase::UIEventTrackName)
    .Field("PlayerTrackName", &TimelineControlBase::PlayerTrackName)
    .Field("SkipEntries", &TimelineControlBase::SkipEntries)
    .Field("RecordingSkips", &TimelineControlBase::RecordingSkips);

void TimelineControlBase::OnCreate() {
    // Covers a stop that did not come through Stop, so that SkipNext sees the timeline as not
    // playing.
    _timeline->OnStopped.Add(this, [this] { _playing = false; });
}

void TimelineControlBase::Setup(Match* match,
                                std::shared_ptr<Engine::PlayableAsset> overridePlayable) {
    _match = match;
    // Goes first, while the old asset is still held: it clears that asset's bindings and the raw
    // track pointers in _playerTracks.
    UnbindTracks();
    if (overridePlayable) _timeline->asset = std::move(overridePlayable);
    if (RecordingSkips) SkipEntries.clear();
}

void TimelineControlBase::Play() {
    _timeline->SetTime(0);
    _timeline->RebuildGraph();
    Resume();
    // Shown at once, since it may begin under a transition after this frame's timelines have run.
    _timeline->Advance(0);
    PresenterOf(*_match).Mixer->CutToCamera(Camera);
}

void TimelineControlBase::Pause() {
    _timeline->Pause();
    _playing = false;
}

void TimelineControlBase::Resume() {
    _timeline->Play();
    _playing = true;
}

void TimelineControlBase::Stop() {
    _timeline->Stop();
    _playing = false;
}

void TimelineControlBase::SkipNext() {
    // Finds the earliest point strictly after the current time. The map is sorted by name, so it
    // is searched to the end: at time 5, with A at 9, B at 4 and C at 7, A is taken first and C
    // then replaces it.
    const std::pair<const std::string, double>* next = nullptr;
    for (const auto& point : _skipTimes) {
        if (point.second > _timeline->Time() && (!next || point.second < next->second))
            next = &point;
    }
    // A timeline that has ended is rewound, and has nothing left to skip.
    if (next && _playing) Skip(next->first);
}

void TimelineControlBase::Skip(const std::string& skipName) {
    const auto point = _skipTimes.find(skipName);
    if (point == _skipTimes.end()) return;
    _timeline->SetTime(point->second);
    for (const SkipEntry& entry : SkipEntries) {
        if (entry.SkipName != skipName) continue;
        // Records match tracks by index, in the order of the BindPlayer calls, so a recording must
        // append them in that order. The shorter list sets the limit: with 12 tracks and 10
        // records, the last two players keep their state.
        for (std::size_t i = 0; i < std::min(_playerTracks.size(), entry.SkipData.size()); ++i) {
            auto* player = dynamic_cast<Player*>(_timeline->BindingOf(*_playerTracks[i]));
            if (player) DoSkipForPlayer(*player, entry.SkipData[i]);
        }
    }
}

void TimelineControlBase::RecordSkipForPlayer(const Player& player, SkipEntry& entry) {
    const HockeyPlayerMotion& motion = player.Motion();
    // The values follow the declared order of SkipPlayerData; four floats stand together, so a
    // swap among them would still compile.
    entry.SkipData.push_back({player.RinkPosition(), motion.CurrentHeadingAngle(),
                              motion.CurrentForwardVelocity(), motion.CurrentRightVelocity(),
                              motion.CurrentTurnFactor(), motion.CurrentAnimationState()});
}

void TimelineControlBase::DoSkipForPlayer(Player& player, const SkipPlayerData& data) {
    player.SetRinkPosition(data.Position);
    player.Motion().ForceCurrentState(data.HeadingAngle, data.ForwardVelocity, data.RightVelocity,
                                      data.TurnFactor, data.State);
}

// A substring test that heeds case. An empty word is found in every name.
bool TimelineControlBase::Names(const Engine::TimelineTrack& track, std::string_view word) {
    return track.name.find(word) != std::string::npos;
}

std::string_view TimelineControlBase::TeamWord(Match::TeamType team) {
    return team == Match::TeamType::Home ? "Home" : "Away";
}

const std::vector<Engine::Ref<Player>>& TimelineControlBase::GetActiveRinkPlayers(
    Match::TeamType team) const {
    // Teams must be in the order of the Match::TeamType values.
    return _match->Teams[static_cast<int>(team)]->ActiveRinkPlayers();
}

void TimelineControlBase::UnbindTracks() {
    _playerTracks.clear();
    // Tracks() reads through the asset, so there must be one.
    if (!_timeline->asset) return;
    for (const auto& track : Tracks()) _timeline->Bind(*track, nullptr);
}

void TimelineControlBase::SetupSkips(const Engine::TimelineTrack& track) {
    if (track.name != SkipTrackName) return;
    for (const auto& clip : track.clips) {
        // If two clips share a name, the later one in the track sets the time.
        if (const auto* skip = dynamic_cast<const SkipPlayableClip*>(clip.get()))
            _skipTimes[skip->SkipName] = skip->start;
    }
}

void TimelineControlBase::SetupUIEvents(const Engine::TimelineTrack& track) {
    if (track.name == UIEventTrackName) _timeline->Bind(track, &PresenterOf(*_match));
}

void TimelineControlBase::BindPlayer(const Engine::TimelineTrack& track, Player& player) {
    _playerTracks.push_back(&track);
    _timeline->Bind(track, &player);
}

bool TimelineControlBase::IsBound(const Player& player) const {
    return std::ranges::any_of(
        _playerTracks, [&](const auto* track) { return _timeline->BindingOf(*track) == &player; });
}

}  // namespace HockeyBase
