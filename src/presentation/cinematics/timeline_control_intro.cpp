/*
 * Binds the opening timeline once, in Setup. A first pass over the tracks counts the variations,
 * one number is then drawn for the cameras and one for each goalie, and a second pass binds the
 * tracks that fit. The draw has to wait for the whole count, hence two passes.
 */
#include "presentation/cinematics/timeline_control_intro.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "players/player.h"
#include "presentation/cameras/game_camera.h"
#include "presentation/cinematics/camera_playables.h"

namespace HockeyBase {

ENGINE_TYPE(TimelineControlIntro, TimelineControlBase);

namespace {

/// In the order of `PlayerPosition`, which is also that of a team's players on the ice.
constexpr std::array<std::string_view, 6> kPositionWords{"Center",     "LeftWing",    "RightWing",
                                                         "LeftDefend", "RightDefend", "Goalie"};

PlayerPosition GetPlayerPositionType(const Engine::TimelineTrack& track) {
    for (std::size_t i = 0; i < kPositionWords.size(); ++i) {
        // The index of the word is the enum value: a name with "RightWing" gives 2. The first word
        // found wins.
        if (track.name.find(kPositionWords[i]) != std::string::npos)
            return static_cast<PlayerPosition>(i);
    }
    Engine::Log::Error("Player position type name not found in input!");
    return PlayerPosition::None;
}

std::string GetVariationName(int variation) {
    return fmt::format("Variation{}", variation);
}

int DrawVariation(int count) {
    // Numbers start at 1. A count of 0 is raised to 1, which gives the bounds 1 and 2; a count of
    // 3 gives 1 and 4.
    return Engine::Random::Range(1, std::max(count, 1) + 1);
}

}  // namespace

void TimelineControlIntro::Setup(Match* match,
                                 std::shared_ptr<Engine::PlayableAsset> overridePlayable) {
    TimelineControlBase::Setup(match, std::move(overridePlayable));

    int cameraVariationCount = 0, goalieVariationCount = 0;
    for (const auto& track : Tracks()) {
        // Each matching track counts as one variation, so the names must run from 1 to the count
        // without gaps, or a number may be drawn that no track has.
        cameraVariationCount += Names(*track, CameraTrackName);
        // Only home goalie tracks are counted, and the result serves both teams, so the away side
        // needs as many.
        goalieVariationCount += Names(*track, PlayerTrackName) &&
                                Names(*track, TeamWord(Match::TeamType::Home)) &&
                                GetPlayerPositionType(*track) == PlayerPosition::Goalie;
    }
    const int cameraVariation = DrawVariation(cameraVariationCount);
    const int homeGoalieVariation = DrawVariation(goalieVariationCount);
    const int awayGoalieVariation = DrawVariation(goalieVariationCount);

    for (const auto& track : Tracks()) {
        SetupSkips(*track);
        SetupUIEvents(*track);
        SetupCameras(*track, cameraVariation);
        SetupPlayer(*track, Match::TeamType::Home, homeGoalieVariation);
        SetupPlayer(*track, Match::TeamType::Away, awayGoalieVariation);
    }
}

void TimelineControlIntro::SetupCameras(const Engine::TimelineTrack& track, int variation) {
    if (!Names(track, CameraTrackName)) return;
    for (const auto& clip : track.clips) {
        if (const auto* shot = dynamic_cast<const CameraPlayableClip*>(clip.get())) {
            Timeline()->SetReference(shot->Match, &GetMatch()->Object());
        }
    }
    if (Names(track, GetVariationName(variation))) Timeline()->Bind(track, Camera);
}

void TimelineControlIntro::SetupPlayer(const Engine::TimelineTrack& track, Match::TeamType team,
                                       int goalieVariation) {
    if (!Names(track, PlayerTrackName) || !Names(track, TeamWord(team))) return;
    const PlayerPosition position = GetPlayerPositionType(track);
    if (position == PlayerPosition::Goalie && !Names(track, GetVariationName(goalieVariation)))
        return;
    const auto& players = GetActiveRinkPlayers(team);
    const int index = static_cast<int>(position);
    // Skips a position with no player on the ice: a goalie track has index 5, out of range when
    // five are active.
    if (index >= 0 && index < std::ssize(players)) BindPlayer(track, *players[index]);
}

}  // namespace HockeyBase
