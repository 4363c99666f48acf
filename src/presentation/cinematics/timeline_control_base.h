#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/timeline/timeline_player.h"
#include "match/match.h"
#include "players/motion/animation_state.h"

namespace HockeyBase {

class PlayableGameCamera;
class Player;

/// Plays one cinematic in a match. A timeline cannot know the match, so its tracks are bound by
/// the words in their names.
class TimelineControlBase : public Engine::Component {
public:
    struct SkipPlayerData {
        Engine::Vector2 Position;
        float HeadingAngle = 0, ForwardVelocity = 0, RightVelocity = 0, TurnFactor = 0;
        AnimationState State = AnimationState::Skate;
    };
    /// How the players would be moving at a skip point: a record for each bound player track.
    struct SkipEntry {
        std::string SkipName;
        std::vector<SkipPlayerData> SkipData;
    };

    Engine::Ref<PlayableGameCamera> Camera;
    std::string CameraTrackName, PlayerTrackName;  ///< words in the names of those tracks
    std::string SkipTrackName, UIEventTrackName;   ///< whole names
    std::vector<SkipEntry> SkipEntries;
    bool RecordingSkips = false;  ///< for authoring: set-up empties the entries

    Engine::TimelinePlayer* Timeline() const { return _timeline; }
    Match* GetMatch() const { return _match; }
    bool Playing() const { return _playing; }

    /// Once for each match. The timeline is replaced if another is given.
    virtual void Setup(Match* match,
                       std::shared_ptr<Engine::PlayableAsset> overridePlayable = nullptr);
    /// From the beginning, with the mixer cut to its camera.
    virtual void Play();
    void Pause();
    void Resume();
    void Stop();

    /// After the last skip point it does nothing.
    void SkipNext();
    void Skip(const std::string& skipName);
    static void RecordSkipForPlayer(const Player& player, SkipEntry& entry);
    static void DoSkipForPlayer(Player& player, const SkipPlayerData& data);

    void OnCreate() override;

protected:
    static bool Names(const Engine::TimelineTrack& track, std::string_view word);
    static std::string_view TeamWord(Match::TeamType team);

    const std::vector<std::shared_ptr<Engine::TimelineTrack>>& Tracks() const {
        return _timeline->asset->tracks;
    }
    const std::vector<Engine::Ref<Player>>& GetActiveRinkPlayers(Match::TeamType team) const;
    void UnbindTracks();
    void SetupSkips(const Engine::TimelineTrack& track);
    void SetupUIEvents(const Engine::TimelineTrack& track);
    void BindPlayer(const Engine::TimelineTrack& track, Player& player);
    bool IsBound(const Player& player) const;

private:
    template <class>
    friend struct TypeTable;

    Engine::Ref<Engine::TimelinePlayer> _timeline;
    Engine::Ref<Match> _match;
    bool _playing = false;
    std::vector<const Engine::TimelineTrack*> _playerTracks;
    std::map<std::string, double> _skipTimes;
};

}  // namespace HockeyBase
